// The checker's findings: "file:line: problem", in UTF-8, for content authors.
#pragma once

#include <string>
#include <vector>

namespace datacheck {

struct Problem {
    std::string file;  // relative to the data folder, with forward slashes
    int line = 0;      // 1-based; 0 for the file as a whole
    std::string text;  // UTF-8
    bool warning = false;
};

class Report {
public:
    void error(const std::string& file, int line, const std::string& text);
    void warning(const std::string& file, int line, const std::string& text);
    const std::vector<Problem>& problems() const { return problems_; }
    int errorCount() const;
    int warningCount() const;
    // "file:line: problem" (warnings marked as such), one per line.
    std::string formatted() const;

private:
    std::vector<Problem> problems_;
};

}  // namespace datacheck

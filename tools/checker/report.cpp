#include "report.h"

namespace datacheck {

void Report::error(const std::string& file, int line, const std::string& text) {
    problems_.push_back({file, line, text, false});
}

void Report::warning(const std::string& file, int line, const std::string& text) {
    problems_.push_back({file, line, text, true});
}

int Report::errorCount() const {
    int count = 0;
    for (const Problem& p : problems_) count += p.warning ? 0 : 1;
    return count;
}

int Report::warningCount() const { return static_cast<int>(problems_.size()) - errorCount(); }

std::string Report::formatted() const {
    std::string out;
    for (const Problem& p : problems_) {
        out += p.file + ":" + std::to_string(p.line) + ": " + (p.warning ? "警告: " : "") + p.text + "\n";
    }
    return out;
}

}  // namespace datacheck

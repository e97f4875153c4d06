/*
 * Keeps the content tests' data folders on disk and changes the files inside them. A test builds a
 * folder with buildMinimal, which starts from an emptied scratchFolder path, then breaks it with
 * editLine, which reads the whole file, edits it as a list of lines and writes it back.
 */
#include "content_fixture.h"

#include "content_build.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace contentfixture {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

fs::path scratchFolder(const std::string& name) {
    // Created on the first call and destroyed at program exit, so every folder outlives the test
    // that asked for it. Asking for the same name again deletes what was there.
    static const TempFolder run;
    const fs::path dir = fs::path(run.path()) / name;
    fs::remove_all(dir);
    return dir;
}

fs::path buildMinimal(const std::string& name) {
    const fs::path dir = scratchFolder("content_" + name);
    std::vector<databuild::BuildError> errors;
    EXPECT_TRUE(databuild::buildDataFolder(std::string(MORVAINE_FIXTURES) + "/content/minimal", dir.string(), errors));
    for (const auto& e : errors) ADD_FAILURE() << e.file << ":" << e.line << ": " << e.problem;
    return dir;
}

void editLine(const fs::path& dataDir, const std::string& file, int line, Edit edit, const std::string& sjis) {
    const fs::path path = dataDir / file;
    std::string bytes = readBytes(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final CRLF adds no empty last line: "a\r\nb\r\n" gives two lines.
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    std::vector<std::string> added;
    std::stringstream pieces(sjis);
    std::string piece;
    while (std::getline(pieces, piece)) added.push_back(piece);
    // getline yields nothing for an empty text, so one blank line is added by hand.
    if (sjis.empty()) added.push_back("");
    const std::size_t at = static_cast<std::size_t>(line - 1);
    ASSERT_TRUE(edit == Edit::Append || at < lines.size()) << file << " has no line " << line;
    if (edit == Edit::Replace) lines.erase(lines.begin() + at);
    auto where = edit == Edit::Append ? lines.end() : lines.begin() + at;
    lines.insert(where, added.begin(), added.end());
    writeBytes(path, databuild::joinCrlf(lines));
}

}  // namespace contentfixture

// A small data folder built from tests/fixtures/content/minimal, which the
// content tests break one line at a time.
#pragma once

#include <filesystem>
#include <string>

namespace contentfixture {

// A folder of this test run's own, removed when the run ends: the content
// tests build and author their data folders in it, one per name.
std::filesystem::path scratchFolder(const std::string& name);

// Builds the authored minimal content into a fresh folder named after the test.
std::filesystem::path buildMinimal(const std::string& name);

enum class Edit { Replace, InsertBefore, Append };

// Changes line `line` (1-based) of a built Shift-JIS CRLF file; `sjis` (the
// tests' literals are Shift-JIS, like the game's) may hold several lines
// separated by '\n'. Append ignores `line`.
void editLine(const std::filesystem::path& dataDir, const std::string& file, int line, Edit edit,
              const std::string& sjis);

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace contentfixture

// Reading data files the way the game does: lines end at CR LF, fields split at
// commas, numbers are read from the start of a field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datacheck {

// Longest table or floor line the game reads in one piece; a longer line goes on
// as the next line.
inline constexpr std::size_t kTableLineBytes = 1279;
inline constexpr std::size_t kScriptLineBytes = 499;

// The file's lines as the game's reader returns them; false when it cannot be
// read. A file whose bytes end with CR LF has no empty last line.
bool readDataLines(const std::string& path, std::size_t maxBytes, std::vector<std::string>& lines);

// Every comma ends a field: n commas give n + 1 fields.
std::vector<std::string> splitFields(const std::string& text, char separator);
// Words separated by runs of ASCII spaces (a script line).
std::vector<std::string> splitWords(const std::string& line);
// True when the field begins (after blanks) with a decimal number, which goes to value.
bool readLeadingNumber(const std::string& field, std::int64_t& value);
// Removes leading and trailing ASCII spaces (the floor reader's trim).
std::string trimSpaces(const std::string& text);

// Shift-JIS text to UTF-8 for messages.
std::string shown(const std::string& sjis);
// Byte length in Shift-JIS (the game's measure of a message line).
inline std::size_t sjisBytes(const std::string& sjis) { return sjis.size(); }

}  // namespace datacheck

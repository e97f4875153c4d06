// Reading the fields of a data file's line: splitting, trimming, numbers, and
// the file names a field may give.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Every separator ends a field: n separators give n + 1 fields; no quoting.
std::vector<std::string> splitFields(const std::string& text, char separator);
// A copy without leading and trailing space, tab, vertical tab, CR and LF.
std::string trimBlanks(const std::string& text);
// Removes leading and trailing ASCII spaces in place; returns how many; -1 for no buffer.
int trimSpaces(std::string* text);
// Like readNumber, but false when the field does not begin with a number, and
// then value is left as it was.
bool tryReadNumber(std::string_view field, std::int32_t& value);
// The usual field of a table, one to nine plain digits, read without a call
// (the tables read hundreds of thousands of them); false for any other field.
inline bool readPlainDigits(std::string_view field, std::int32_t& value) {
    if (field.empty() || field.size() > 9) return false;
    std::int32_t digits = 0;
    for (const char c : field) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
        if (digit > 9) return false;
        digits = digits * 10 + static_cast<std::int32_t>(digit);
    }
    value = digits;
    return true;
}
// A decimal integer at the start of a field (leading white space and a sign
// allowed; reading stops at the first other character); 0 when none.
inline std::int32_t readNumber(std::string_view field) {
    std::int32_t value = 0;
    if (!readPlainDigits(field, value)) tryReadNumber(field, value);
    return value;
}
// True for a file name from a data file (a picture, a sound, a piece of music)
// that stays inside its folder: no ".." part, no absolute path, no drive, no
// leading backslash. Shift-JIS aware, since the second byte of a full-width
// character may be a backslash.
bool fileNameStaysInFolder(const std::string& name);

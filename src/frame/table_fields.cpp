// Cutting table lines into fields and reading numbers out of them. The button
// file and the floor reader use the same pieces.
#include "frame/tables.h"

#include <climits>
#include <cstdint>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\r' || c == '\n'; }

// What a number may be preceded by: the C library's white space.
bool isLeadingSpace(char c) { return isBlank(c) || c == '\f'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::vector<std::string> splitFields(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

void splitFieldsInto(std::string_view text, char separator, std::vector<std::string>& fields) {
    // The strings of the last line are written over: after the first few
    // lines a table reads without asking for memory.
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        const std::string_view field =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (count < fields.size())
            fields[count].assign(field);
        else
            fields.emplace_back(field);
        ++count;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    fields.resize(count);
}

std::string trimBlanks(const std::string& text) {
    std::size_t first = 0;
    while (first < text.size() && isBlank(text[first])) ++first;
    std::size_t last = text.size();
    while (last > first && isBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

int trimSpaces(std::string* text) {
    if (text == nullptr) return -1;
    const std::size_t first = text->find_first_not_of(' ');
    if (first == std::string::npos) {
        const int removed = static_cast<int>(text->size());
        text->clear();
        return removed;
    }
    const std::size_t last = text->find_last_not_of(' ');
    const int removed = static_cast<int>(first + (text->size() - 1 - last));
    *text = text->substr(first, last - first + 1);
    return removed;
}

bool tryReadNumber(const std::string& field, std::int32_t& value) {
    std::size_t at = 0;
    while (at < field.size() && isLeadingSpace(field[at])) ++at;
    bool negative = false;
    if (at < field.size() && (field[at] == '+' || field[at] == '-')) {
        negative = field[at] == '-';
        ++at;
    }
    // No number: the target keeps what it held (a floor header's "abc" keeps the music).
    if (at >= field.size() || !isDigit(field[at])) return false;
    // Numbers too long for 32 bits stop at the largest value rather than wrap.
    std::int64_t magnitude = 0;
    for (; at < field.size() && isDigit(field[at]); ++at) {
        magnitude = magnitude * 10 + (field[at] - '0');
        if (magnitude > static_cast<std::int64_t>(INT32_MAX) + 1) magnitude = static_cast<std::int64_t>(INT32_MAX) + 1;
    }
    std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT32_MAX) signedValue = INT32_MAX;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

std::int32_t readNumber(const std::string& field) {
    std::int32_t value = 0;
    tryReadNumber(field, value);
    return value;
}

bool fileNameStaysInFolder(const std::string& name) {
    if (name.empty() || name[0] == '\\' || name[0] == '/') return false;
    std::string part;
    auto partIsParent = [&part] { return part == ".."; };
    for (std::size_t at = 0; at < name.size();) {
        const unsigned char byte = static_cast<unsigned char>(name[at]);
        const bool leadByte = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        if (leadByte && at + 1 < name.size()) {
            part.append(name, at, 2);
            at += 2;
            continue;
        }
        if (byte == ':') return false;  // a drive, or a stream of a file
        if (byte == '\\' || byte == '/') {
            if (partIsParent()) return false;
            part.clear();
        } else {
            part.push_back(static_cast<char>(byte));
        }
        ++at;
    }
    return !partIsParent();
}

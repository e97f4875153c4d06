// Cutting table lines into fields and reading numbers out of them. The button
// file and the floor reader use the same pieces.
#include "shared/table_fields.h"

#include "shared/tables.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>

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

bool tryReadNumber(std::string_view field, std::int32_t& value) {
    if (readPlainDigits(field, value)) return true;
    const char* at = field.data();
    const char* const end = at + field.size();
    while (at != end && isLeadingSpace(*at)) ++at;
    bool negative = false;
    if (at != end && (*at == '+' || *at == '-')) {
        negative = *at == '-';
        ++at;
    }
    // No number: the target keeps what it held (a floor header's "abc" keeps the music).
    if (at == end || !isDigit(*at)) return false;
    // Numbers too long for 32 bits stop at the largest value rather than wrap:
    // once past it, further digits are only skipped.
    constexpr std::uint64_t kPastLargest = std::uint64_t{INT32_MAX} + 1;
    std::uint64_t magnitude = 0;
    for (; at != end; ++at) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(*at)) - '0';
        if (digit > 9) break;
        if (magnitude <= kPastLargest) magnitude = magnitude * 10 + digit;
    }
    if (magnitude > kPastLargest) magnitude = kPastLargest;
    const std::int64_t signedValue =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    value = static_cast<std::int32_t>(std::min<std::int64_t>(signedValue, INT32_MAX));
    return true;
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

#include "data_lines.h"

#include "kit/kit.h"

#include <fstream>
#include <sstream>

namespace datacheck {

bool readDataLines(const std::string& path, std::size_t maxBytes, std::vector<std::string>& lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string bytes = buffer.str();
    lines.clear();
    std::size_t position = 0;
    while (position < bytes.size()) {
        std::string line;
        while (position < bytes.size()) {
            if (bytes[position] == '\r' && position + 1 < bytes.size() && bytes[position + 1] == '\n') {
                position += 2;
                break;
            }
            if (line.size() == maxBytes) break;
            line += bytes[position++];
        }
        lines.push_back(line);
    }
    return true;
}

std::vector<std::string> splitFields(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t position = 0;
    while (position < line.size()) {
        while (position < line.size() && line[position] == ' ') ++position;
        if (position >= line.size()) break;
        std::size_t end = line.find(' ', position);
        if (end == std::string::npos) end = line.size();
        words.push_back(line.substr(position, end - position));
        position = end;
    }
    return words;
}

bool readLeadingNumber(const std::string& field, std::int64_t& value) {
    std::size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t' || field[i] == '\v' || field[i] == '\f' ||
                                field[i] == '\r' || field[i] == '\n'))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    if (i >= field.size() || field[i] < '0' || field[i] > '9') return false;
    std::int64_t number = 0;
    while (i < field.size() && field[i] >= '0' && field[i] <= '9') {
        if (number < 100000000000LL) number = number * 10 + (field[i] - '0');
        ++i;
    }
    value = negative ? -number : number;
    return true;
}

std::string trimSpaces(const std::string& text) {
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return {};
    std::size_t end = text.find_last_not_of(' ');
    return text.substr(begin, end - begin + 1);
}

std::string shown(const std::string& sjis) { return kit::sjisToUtf8(sjis); }

}  // namespace datacheck

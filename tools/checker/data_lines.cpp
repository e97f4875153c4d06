/*
 * Reads a file whole in binary mode, so that CR and LF arrive unchanged, and cuts it into lines at
 * CR LF or at the byte limit.
 */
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
            // With a limit of 4, "abcdef" gives "abcd" and "ef". The CR LF test comes first, so a
            // line of exactly 4 bytes leaves no empty line behind it.
            if (line.size() == maxBytes) break;
            line += bytes[position++];
        }
        lines.push_back(line);
    }
    return true;
}

std::string shown(const std::string& sjis) { return kit::sjisToUtf8(sjis); }

}  // namespace datacheck

// Shift-JIS (CP932) <-> UTF-8 in the browser, whose C library converts no
// CP932: the same conversion as the desktop's iconv, from a table the build
// makes with scripts/cp932-table.py. Bytes that do not convert are replaced,
// never fatal, exactly as on the desktop.
#include "kit/kit.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace kit {
namespace {

#include "cp932_table.inc"

bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

void appendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The next UTF-8 character at text[i], and how many bytes it takes; false for
// a broken sequence (then `width` is what to skip).
bool readUtf8(const std::string& text, std::size_t i, std::uint32_t& c, std::size_t& width) {
    const auto lead = static_cast<unsigned char>(text[i]);
    width = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (lead >= 0x80 && width == 1) return false;
    if (i + width > text.size()) {
        width = 1;
        return false;
    }
    c = width == 1 ? lead : lead & (0x7F >> width);
    for (std::size_t k = 1; k < width; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            width = 1;
            return false;
        }
        c = (c << 6) | (next & 0x3F);
    }
    return true;
}

}  // namespace

std::string sjisToUtf8(const std::string& sjis) {
    std::string out;
    for (std::size_t i = 0; i < sjis.size();) {
        const auto c = static_cast<unsigned char>(sjis[i]);
        std::uint32_t code = 0;
        std::size_t width = 1;
        if (c < 0x80) {
            code = c;
        } else if (isLeadByte(c) && i + 1 < sjis.size()) {
            code = kDoubleByte[(c - 0x81) * 256 + static_cast<unsigned char>(sjis[i + 1])];
            if (code != 0) width = 2;
        } else if (!isLeadByte(c)) {
            code = kSingleByte[c - 0x80];
        }
        // A byte the table does not know becomes the replacement character.
        appendUtf8(out, code == 0 && c != 0 ? 0xFFFDu : code);
        i += width;
    }
    return out;
}

std::string utf8ToSjis(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        std::uint32_t c = 0;
        std::size_t width = 1;
        if (!readUtf8(utf8, i, c, width)) {
            out += '?';
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            const auto* end = std::end(kEncode);
            const auto* found =
                std::lower_bound(std::begin(kEncode), end, c,
                                 [](const std::uint16_t(&pair)[2], std::uint32_t code) { return pair[0] < code; });
            if (found == end || (*found)[0] != c) {
                out += '?';
            } else if ((*found)[1] > 0xFF) {
                out += static_cast<char>((*found)[1] >> 8);
                out += static_cast<char>((*found)[1] & 0xFF);
            } else {
                out += static_cast<char>((*found)[1]);
            }
        }
        i += width;
    }
    return out;
}

}  // namespace kit

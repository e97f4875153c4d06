// Shift-JIS (CP932) <-> UTF-8 through iconv. Bytes that do not convert are
// replaced, never fatal: a broken data file still prints and renders.
// (The browser's C library has no CP932: web/text_encoding.cpp serves it.)
#include "kit/kit.h"

#include <cerrno>
#include <iconv.h>

namespace kit {
namespace {

// How many bytes of input one unconvertible character takes: a UTF-8
// character that has no Shift-JIS form is replaced as a whole.
std::size_t utf8Width(const char* p, std::size_t left) {
    unsigned char c = static_cast<unsigned char>(*p);
    std::size_t width = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (width > left) return 1;
    for (std::size_t i = 1; i < width; ++i)
        if ((static_cast<unsigned char>(p[i]) & 0xC0) != 0x80) return 1;
    return width;
}

// Converts with `cd`, putting `replacement` in place of each character that
// cannot be converted and skipping it.
std::string convert(iconv_t cd, const std::string& input, const char* replacement, bool inputIsUtf8) {
    std::string output;
    if (cd == reinterpret_cast<iconv_t>(-1)) return input;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
        output.append(buffer, static_cast<std::size_t>(out - buffer));
        if (result != static_cast<std::size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        // EILSEQ (an invalid sequence) or EINVAL (cut off at the end).
        std::size_t skip = inputIsUtf8 ? utf8Width(in, inLeft) : 1;
        output += replacement;
        in += skip;
        inLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, &out, &outLeft);
    output.append(buffer, static_cast<std::size_t>(out - buffer));
    return output;
}

}  // namespace

std::string sjisToUtf8(const std::string& sjis) {
    static iconv_t cd = iconv_open("UTF-8", "CP932");
    return convert(cd, sjis, "\xEF\xBF\xBD", false);  // U+FFFD, the replacement character
}

std::string utf8ToSjis(const std::string& utf8) {
    static iconv_t cd = iconv_open("CP932", "UTF-8");
    return convert(cd, utf8, "?", true);
}

}  // namespace kit

// The Gothic face found through fontconfig.
#include "kit/font_lookup.h"

#include <fontconfig/fontconfig.h>

namespace kit::detail {
namespace {

// The best match for `pattern` when it draws kana and kanji; empty otherwise.
std::string matchJapanese(const char* pattern) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!wanted) return {};
    // Both substitutions must run before FcFontMatch; they add the configured rules and fill in
    // what the pattern leaves open.
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, wanted, &result);
    std::string file;
    FcChar8* path = nullptr;
    FcCharSet* chars = nullptr;
    // fontconfig offers its nearest face even if that lacks Japanese, so its character set is
    // checked for one kana and one kanji.
    if (found && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetCharSet(found, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, 0x3042) &&
        FcCharSetHasChar(chars, 0x52C7))  // あ, 勇
        file = reinterpret_cast<const char*>(path);
    // `path` points into this pattern, so `file` had to take its copy first.
    if (found) FcPatternDestroy(found);
    FcPatternDestroy(wanted);
    return file;
}

}  // namespace

std::string findGothicFontFile() {
    if (!FcInit()) return {};
    // In order of preference: the first pattern whose match passes the check wins.
    for (const char* pattern : {"IPAGothic:lang=ja", "monospace:lang=ja", "sans-serif:lang=ja"}) {
        std::string file = matchJapanese(pattern);
        if (!file.empty()) return file;
    }
    return {};
}

}  // namespace kit::detail

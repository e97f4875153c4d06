// The inheritance spell: the hero's name, gold and experience in fifteen
// full-width characters, and the same spell read back.
//
// 90 bits, most significant first, six to a character:
//   bits  0..47  six name codes of 8 bits: the character's cell in the
//                name-entry grid (row * 15 + column), 255 after the last one
//   bits 48..67  gold (at most 999999) exclusive-or kGoldMask
//   bits 68..84  experience (at most 99999)
//   bits 85..89  the check value over bits 0..79
#include "ending/inheritance_spell.h"

#include "front/name_grid.h"
#include "shared/hero.h"

#include <array>

std::string inheritanceSpell;

namespace {

constexpr int kSymbolCount = 15;
constexpr int kSymbolBits = 6;
constexpr int kSpellBits = kSymbolCount * kSymbolBits;
constexpr int kNameCodeCount = 6;
constexpr int kNameCodeBits = 8;
constexpr std::uint32_t kNoCharacter = 255;
constexpr int kGoldBits = 20;
constexpr int kExpBits = 17;
constexpr int kCheckBits = 5;
constexpr int kCheckedBits = 80;  // the lowest five bits of experience are not checked
constexpr std::uint32_t kGoldMask = 0xB7A4D;

// Symbol value v is written as entry v: 44 plain hiragana (without を and ぬ,
// which are easily taken for お and め), five voiced, five half-voiced, and
// the ten full-width digits.
constexpr const char* kSpellAlphabet[64] = {
    "あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ", "さ", "し", "す", "せ", "そ", "た",
    "ち", "つ", "て", "と", "な", "に", "ね", "の", "は", "ひ", "ふ", "へ", "ほ", "ま", "み", "む",
    "め", "も", "や", "ゆ", "よ", "ら", "り", "る", "れ", "ろ", "わ", "ん", "が", "ぎ", "ぐ", "げ",
    "ご", "ぱ", "ぴ", "ぷ", "ぺ", "ぽ", "０", "１", "２", "３", "４", "５", "６", "７", "８", "９",
};
static_assert(sizeof kSpellAlphabet / sizeof kSpellAlphabet[0] == 64);

class SpellBits {
public:
    void put(std::uint32_t value, int width) {
        for (int i = width - 1; i >= 0; --i) bits_[size_++] = (value >> i) & 1u;
    }
    std::uint32_t get(int from, int width) const {
        std::uint32_t value = 0;
        for (int i = 0; i < width; ++i) value = (value << 1) | bits_[from + i];
        return value;
    }
    int size() const { return size_; }

private:
    std::array<std::uint8_t, kSpellBits> bits_{};
    int size_ = 0;
};

// Bits 0..79 as sixteen 5-bit numbers g0..g15; the check value is
// (1*g0 + 3*g1 + 5*g2 + ... + 31*g15) mod 32. Every weight is odd, so a change
// of any single group always changes the check value.
std::uint32_t checkValue(const SpellBits& bits) {
    std::uint32_t sum = 0;
    for (int group = 0; group < kCheckedBits / kCheckBits; ++group) {
        sum += (2 * group + 1) * bits.get(group * kCheckBits, kCheckBits);
    }
    return sum % (1u << kCheckBits);
}

bool isNameCharacterCell(int row, int column) {
    return !isNameGridHole(row, column) && !isDeleteCell(row, column) && !isConfirmCell(row, column);
}

// The cell of one full-width character, searched column by column; -1 when the
// grid does not hold it.
int nameCodeOf(const std::string& character) {
    for (int column = 0; column < kNameGridColumns; ++column) {
        for (int row = 0; row < kNameGridRows; ++row) {
            if (isNameCharacterCell(row, column) && nameGridCell(row, column) == character) {
                return row * kNameGridColumns + column;
            }
        }
    }
    return -1;
}

std::array<std::uint32_t, kNameCodeCount> nameCodes(const std::string& nameSjis) {
    std::array<std::uint32_t, kNameCodeCount> codes;
    codes.fill(kNoCharacter);
    int count = 0;
    for (std::size_t at = 0; at + 1 < nameSjis.size() && count < kNameCodeCount; at += 2) {
        const int code = nameCodeOf(nameSjis.substr(at, 2));
        if (code >= 0) codes[count++] = static_cast<std::uint32_t>(code);
    }
    return codes;
}

int symbolOf(const std::string& character) {
    for (int value = 0; value < 64; ++value) {
        if (character == kSpellAlphabet[value]) return value;
    }
    return -1;
}

bool isShiftJisLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

DecodedSpell refused(const char* problem) {
    DecodedSpell decoded;
    decoded.problem = problem;
    return decoded;
}

}  // namespace

std::string spellFor(const std::string& nameSjis, std::uint32_t gold, std::uint32_t exp) {
    if (gold > kGoldCap) gold = kGoldCap;
    if (exp > kExpCap) exp = kExpCap;
    SpellBits bits;
    for (std::uint32_t code : nameCodes(nameSjis)) bits.put(code, kNameCodeBits);
    bits.put(gold ^ kGoldMask, kGoldBits);
    bits.put(exp, kExpBits);
    bits.put(checkValue(bits), kCheckBits);
    std::string spell;
    for (int symbol = 0; symbol < kSymbolCount; ++symbol) {
        spell += kSpellAlphabet[bits.get(symbol * kSymbolBits, kSymbolBits)];
    }
    return spell;
}

void makeInheritanceSpell() { inheritanceSpell = spellFor(hero.name, hero.gold, hero.exp); }

DecodedSpell readSpell(const std::string& spellSjis) {
    SpellBits bits;
    int symbols = 0;
    for (std::size_t at = 0; at < spellSjis.size();) {
        const unsigned char byte = static_cast<unsigned char>(spellSjis[at]);
        if (byte == ' ') {  // spaces between groups are welcome
            ++at;
            continue;
        }
        int value = -1;
        if (byte >= '0' && byte <= '9') {
            // Digits typed half-width stand for the full-width ones.
            value = symbolOf("０") + (byte - '0');
            ++at;
        } else if (isShiftJisLeadByte(byte) && at + 1 < spellSjis.size()) {
            const std::string character = spellSjis.substr(at, 2);
            at += 2;
            if (character == "　") continue;
            value = symbolOf(character);
        } else {
            ++at;
        }
        if (value < 0) return refused("the spell holds a character that is not one of its 64");
        if (++symbols > kSymbolCount) return refused("the spell is longer than 15 characters");
        bits.put(static_cast<std::uint32_t>(value), kSymbolBits);
    }
    if (symbols < kSymbolCount) return refused("the spell is shorter than 15 characters");
    if (bits.get(kSpellBits - kCheckBits, kCheckBits) != checkValue(bits)) {
        return refused("the check value does not match: a character was probably mistyped");
    }

    DecodedSpell decoded;
    bool nameEnded = false;
    for (int i = 0; i < kNameCodeCount; ++i) {
        const std::uint32_t code = bits.get(i * kNameCodeBits, kNameCodeBits);
        if (code == kNoCharacter) {
            nameEnded = true;
            continue;
        }
        const int row = static_cast<int>(code) / kNameGridColumns;
        const int column = static_cast<int>(code) % kNameGridColumns;
        if (nameEnded || row >= kNameGridRows || !isNameCharacterCell(row, column)) {
            return refused("the name in the spell cannot be read");
        }
        decoded.nameSjis += nameGridCell(row, column);
    }
    decoded.gold = bits.get(kNameCodeCount * kNameCodeBits, kGoldBits) ^ kGoldMask;
    decoded.exp = bits.get(kNameCodeCount * kNameCodeBits + kGoldBits, kExpBits);
    if (decoded.gold > kGoldCap) return refused("the gold in the spell is above 999999");
    if (decoded.exp > kExpCap) return refused("the experience in the spell is above 99999");
    decoded.ok = true;
    return decoded;
}

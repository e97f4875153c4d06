// The inheritance spell: name, gold and experience in fifteen characters.
#pragma once

#include <cstdint>
#include <string>

extern std::string inheritanceSpell;  // Shift-JIS, 30 bytes once made

// Builds inheritanceSpell from the hero.
void makeInheritanceSpell();
std::string spellFor(const std::string& nameSjis, std::uint32_t gold, std::uint32_t exp);

// What a spell carries, read back; ok is false for a spell that does not decode
// or whose check value is wrong.
struct DecodedSpell {
    bool ok = false;
    std::string nameSjis;
    std::uint32_t gold = 0;
    std::uint32_t exp = 0;
    std::string problem;  // UTF-8, for the player
};
DecodedSpell readSpell(const std::string& spellSjis);

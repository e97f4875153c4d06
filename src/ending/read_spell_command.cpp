// The command that reads an inheritance spell back.
#include "ending/read_spell_command.h"

#include "ending/inheritance_spell.h"
#include "kit/kit.h"

#include <cstdio>

// Converts the spell to Shift-JIS, the encoding readSpell works in, and the decoded name back to
// UTF-8 for printing. A refused spell leaves standard output empty, since the numbers are printed
// only after the ok check.
int readSpellCommand(const std::string& spellUtf8) {
    const DecodedSpell decoded = readSpell(kit::utf8ToSjis(spellUtf8));
    if (!decoded.ok) {
        std::fprintf(stderr, "This spell does not read back: %s.\n", decoded.problem.c_str());
        return 1;
    }
    std::printf("name: %s\ngold: %u\nexperience: %u\n", kit::sjisToUtf8(decoded.nameSjis).c_str(),
                static_cast<unsigned>(decoded.gold), static_cast<unsigned>(decoded.exp));
    return 0;
}

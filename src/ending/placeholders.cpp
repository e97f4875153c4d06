// Stand-in for the spell until the name-entry grid it is coded by lands.
#include "ending/inheritance_spell.h"

std::string inheritanceSpell;
void makeInheritanceSpell() {}
std::string spellFor(const std::string&, std::uint32_t, std::uint32_t) { return {}; }
DecodedSpell readSpell(const std::string&) { return {}; }

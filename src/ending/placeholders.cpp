// Stand-ins until the ending lands; its owner removes each entry.
#include "ending/inheritance_spell.h"
#include "frame/scenes.h"

std::string inheritanceSpell;
void makeInheritanceSpell() {}
std::string spellFor(const std::string&, std::uint32_t, std::uint32_t) { return {}; }
DecodedSpell readSpell(const std::string&) { return {}; }

namespace endingText { bool update() { return true; } bool draw() { return true; } }
namespace endingEvent { bool update() { return true; } bool draw() { return true; } }
namespace inheritance { bool update() { return true; } bool draw() { return true; } }

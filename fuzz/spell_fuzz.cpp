// The inheritance spell as a player types it: whatever is typed either reads
// back or is refused with a reason, and what reads back is made again into a
// spell that reads back to the same name, gold and experience.
#include "fuzz_support.h"

#include "ending/inheritance_spell.h"
#include "shared/hero.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const DecodedSpell decoded = readSpell(fuzzing::asString(data, size));
    if (!decoded.ok) {
        if (decoded.problem.empty()) fuzzing::fail("a refused spell without a reason");
        return 0;
    }
    if (decoded.gold > kGoldCap || decoded.exp > kExpCap) fuzzing::fail("gold or experience above the cap");
    const DecodedSpell again = readSpell(spellFor(decoded.nameSjis, decoded.gold, decoded.exp));
    if (!again.ok || again.nameSjis != decoded.nameSjis || again.gold != decoded.gold || again.exp != decoded.exp) {
        fuzzing::fail("a spell that does not survive being made again");
    }
    return 0;
}

// The ending script, run by scene 22 page by page until the spell follows.
#include "fuzz_support.h"

#include "shared/hero.h"
#include "shared/scene_change.h"

namespace {

bool endingStillRuns() { return game.scene == kSceneEndingEvent; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::freshGame(data, size);
    fuzzing::writeDataFile("shinario/ending_event.txt", fuzzing::asString(data, size));
    hero.name = "hero";
    game.scene = kSceneEndingEvent;
    game.activeScene = kSceneEndingEvent;
    game.previousScene = kSceneEndingText;
    game.sceneEntered = true;
    fuzzing::runScenes(1500, endingStillRuns, fuzzing::mostlyDecision());
    return 0;
}

// The button file: whatever it holds, each action ends up with no button or
// exactly one of the ten, and the settings screen can show it.
#include "fuzz_support.h"

#include "shared/input.h"
#include "front/pad_settings.h"
#include "shared/button_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::freshGame(data, size);
    fuzzing::writeSaveFile("zb_config.ini", fuzzing::asString(data, size));
    readButtonConfig();
    for (const std::int32_t mask : {game.decisionButtonMask, game.cancelButtonMask}) {
        if (mask != 0 && !isButtonMask(mask)) fuzzing::fail("a button mask that is no single button");
        buttonName(mask);
    }
    readPadBits();
    padSettings::draw();
    return 0;
}

// The helpers the event scripts and the ending script share: the message
// page, the picture slot.
#include "dungeon/event_commands.h"

#include "dungeon/event_script.h"
#include "frame/game_data.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "frame/tables.h"
#include "kit/kit.h"

void loadScenePicture(const char* folder, const std::string& name) {
    releaseHandle(game.scenePicture);
    if (!fileNameStaysInFolder(name)) return;
    const kit::Handle picture = kit::loadPicture(std::string(folder) + name);
    game.scenePicture = picture > 0 ? picture : 0;
}

bool roomForMessageLine() {
    if (eventScript.messageLine < kMessageLineCount) return true;
    waitForButton(true);
    return false;
}

void waitForButton(bool lock) {
    eventScript.keyWait = true;
    if (lock) lockInput();
}

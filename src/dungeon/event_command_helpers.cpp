// The helpers the event scripts and the ending script share: the message
// page, the picture slot.
#include "dungeon/event_commands.h"

#include "dungeon/event_script.h"
#include "shared/game_data.h"
#include "shared/input.h"
#include "shared/sound.h"
#include "shared/tables.h"
#include "kit/kit.h"
#include "shared/table_fields.h"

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

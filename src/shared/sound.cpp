// Sound effects and music by number.
#include "shared/sound.h"

#include "shared/game_data.h"
#include "shared/tables.h"
#include "shared/table_fields.h"

namespace {

constexpr std::size_t kMusicPathMaxBytes = 999;

bool isTableRow(int number, int rows) { return number >= 0 && number < rows; }

// Every piece replaces the one before it; a missing file leaves the game silent.
void startMusic(int number, bool loop) {
    releaseHandle(game.bgmHandle);
    const BgmDef row = isTableRow(number, kBgmRows) ? bgmDefs[number] : BgmDef{};
    // A name that leaves the music folder is never opened: no piece plays.
    game.bgmHandle =
        fileNameStaysInFolder(row.file) ? kit::loadMusic(("bgm\\" + row.file).substr(0, kMusicPathMaxBytes)) : 0;
    game.bgmNumber = number;
    kit::playHandle(game.bgmHandle, loop);
    // The loop point can only be set once the piece is playing.
    if (row.loopStartMs != 0) kit::setLoopStart(game.bgmHandle, row.loopStartMs);
}

}  // namespace

void playSound(int number) {
    if (!isTableRow(number, kSoundRows)) return;
    const kit::Handle handle = soundDefs[number].handle;
    if (handle > 0) kit::playHandle(handle, false);
}

bool soundPlaying(int number) {
    if (!isTableRow(number, kSoundRows)) return false;
    const kit::Handle handle = soundDefs[number].handle;
    return handle > 0 && kit::isPlaying(handle);
}

void playBgm(int number) { startMusic(number, true); }

void playBgmOnce(int number) { startMusic(number, false); }

void releaseHandle(kit::Handle& handle) {
    if (handle <= 0) return;
    kit::freeHandle(handle);
    handle = 0;
}

void stopBgm() {
    releaseHandle(game.bgmHandle);
    game.bgmNumber = 0;
}

// The helpers the event scripts and the ending script share: arguments, the
// message page, the picture slot.
#include "dungeon/event_commands.h"

#include "dungeon/event_script.h"
#include "frame/game_data.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "frame/tables.h"
#include "kit/kit.h"

bool numberArgument(const std::vector<std::string>& words, std::size_t index, std::int32_t& value) {
    return index < words.size() && tryReadNumber(words[index], value);
}

bool numberArgumentIn(const std::vector<std::string>& words, std::size_t index, std::int32_t lowest,
                      std::int32_t highest, std::int32_t& value) {
    return numberArgument(words, index, value) && value >= lowest && value <= highest;
}

bool pictureNameStaysInFolder(const std::string& name) {
    if (name.empty() || name[0] == '\\' || name[0] == '/') return false;
    std::string part;
    auto partIsParent = [&part] { return part == ".."; };
    for (std::size_t at = 0; at < name.size();) {
        const unsigned char byte = static_cast<unsigned char>(name[at]);
        if (isShiftJisLeadByte(byte) && at + 1 < name.size()) {
            part.append(name, at, 2);
            at += 2;
            continue;
        }
        if (byte == ':') return false;  // a drive, or a stream of a file
        if (byte == '\\' || byte == '/') {
            if (partIsParent()) return false;
            part.clear();
        } else {
            part.push_back(static_cast<char>(byte));
        }
        ++at;
    }
    return !partIsParent();
}

void loadScenePicture(const char* folder, const std::string& name) {
    releaseHandle(game.scenePicture);
    if (!pictureNameStaysInFolder(name)) return;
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

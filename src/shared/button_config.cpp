// "zb_config.ini": which joypad buttons act as decision and cancel.
#include "shared/button_config.h"

#include "shared/input.h"
#include "shared/tables.h"

#include "kit/kit.h"
#include "shared/table_fields.h"

#include <array>
#include <cstdio>

namespace {

const char* const kButtonFile = "zb_config.ini";
const char* const kDecisionKey = "key_decision";
const char* const kCancelKey = "key_cancel";
constexpr std::int32_t kDefaultDecisionMask = 16;  // button 1
constexpr std::int32_t kDefaultCancelMask = 32;    // button 2
// The file is two short lines; anything past this is not a button file.
constexpr std::size_t kButtonFileMaxBytes = 64 * 1024;

}  // namespace

bool isButtonMask(std::int32_t mask) {
    for (int button = 0; button < 10; ++button) {
        if (mask == (16 << button)) return true;
    }
    return false;
}

std::string buttonName(std::int32_t mask) {
    static const std::array<const char*, 10> kNames = {
        "ボタン１", "ボタン２", "ボタン３", "ボタン４", "ボタン５",
        "ボタン６", "ボタン７", "ボタン８", "ボタン９", "ボタン１０",
    };
    for (int button = 0; button < 10; ++button) {
        if (mask == (16 << button)) return kNames[button];
    }
    return "みせってい";
}

void readButtonConfig() {
    std::string bytes;
    // No file, one that cannot be read, or one with nothing in it means the
    // two default buttons.
    if (!kit::saveFileExists(kButtonFile) || !kit::readSaveFile(kButtonFile, bytes, kButtonFileMaxBytes) ||
        trimBlanks(bytes).empty()) {
        game.decisionButtonMask = kDefaultDecisionMask;
        game.cancelButtonMask = kDefaultCancelMask;
        return;
    }

    // A key the file does not mention leaves that action without a pad button.
    game.decisionButtonMask = 0;
    game.cancelButtonMask = 0;
    for (const std::string& line : kit::settingsLines(bytes)) {
        const std::vector<std::string> fields = splitFields(line, ':');
        if (fields.size() < 2) continue;
        const std::string key = trimBlanks(fields[0]);
        if (key.empty()) continue;
        std::int32_t value = 0;
        const bool isNumber = tryReadNumber(trimBlanks(fields[1]), value);
        const bool usable = isNumber && isButtonMask(value);
        if (key == kDecisionKey) {
            game.decisionButtonMask = usable ? value : kDefaultDecisionMask;
        } else if (key == kCancelKey) {
            game.cancelButtonMask = usable ? value : kDefaultCancelMask;
        }
    }
}

bool writeButtonConfig() {
    char text[96];
    std::snprintf(text, sizeof text, "%s:%d\r\n%s:%d\r\n", kDecisionKey, static_cast<int>(game.decisionButtonMask),
                  kCancelKey, static_cast<int>(game.cancelButtonMask));
    return kit::writeSaveFile(kButtonFile, text);
}

// The state dump of headless runs: one JSON object, texts in UTF-8.
#include "program/state_dump.h"

#include "battle/battle_state.h"
#include "dungeon/event_script.h"
#include "dungeon/floor_map.h"
#include "ending/inheritance_spell.h"
#include "shared/game_data.h"
#include "program/game_loop.h"
#include "shared/hero.h"
#include "kit/kit.h"

#include <cstdio>
#include <sstream>

namespace {

// Turns the shared game state into one JSON text by chaining calls on a JsonObject, which gathers
// finished pairs in a string. The typed calls encode their value and hand it to raw, the one place
// that adds to the body. The hero and the enemy are built first as complete objects and then go
// into the outer one through raw as nested values. Game texts pass through jsonString, which
// changes Shift-JIS to UTF-8 before it escapes. The builders only read the globals, so a dump
// shows them as they stand at the moment of the call.
std::string jsonString(const std::string& sjis) {
    // The conversion has to come before the escaping: the second byte of a Shift-JIS character can
    // be 0x5C, the code of the backslash. The character 0x95 0x5C, escaped as raw bytes, would be
    // torn apart.
    const std::string utf8 = kit::sjisToUtf8(sjis);
    std::string out = "\"";
    // Unsigned matters here: as a signed char, a UTF-8 byte from 0x80 up would be negative, pass
    // the test for less than 0x20 and be escaped as a control character.
    for (unsigned char c : utf8) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

// Writes "key": value pairs, commas between them.
class JsonObject {
public:
    // The indent is the column of the closing brace, and the pairs stand two columns further in: 0
    // for the outermost object, 2 for one nested directly in it.
    explicit JsonObject(int indent) : indent_(indent) {}
    template <typename Number>
    JsonObject& number(const char* key, Number value) {
        // Widening to long long gives every field type the same path: bytes come out as numbers
        // rather than characters, and unsigned 32-bit values such as gold keep their full range
        // without turning negative.
        return raw(key, std::to_string(static_cast<long long>(value)));
    }
    JsonObject& boolean(const char* key, bool value) { return raw(key, value ? "true" : "false"); }
    JsonObject& text(const char* key, const std::string& sjis) { return raw(key, jsonString(sjis)); }
    // Empty slots are written too, so a value's place in the list is its index in the container.
    // Slots 3, 0, 7 give [3, 0, 7], and an empty container gives [].
    template <typename Container>
    JsonObject& numbers(const char* key, const Container& values) {
        std::string list = "[";
        bool first = true;
        for (const auto& value : values) {
            list += (first ? "" : ", ") + std::to_string(static_cast<long long>(value));
            first = false;
        }
        return raw(key, list + "]");
    }
    template <typename Container>
    JsonObject& texts(const char* key, const Container& values) {
        std::string list = "[";
        bool first = true;
        for (const std::string& value : values) {
            list += (first ? "" : ", ") + jsonString(value);
            first = false;
        }
        return raw(key, list + "]");
    }
    // Key and value go in unescaped, so the key must be plain text and the value finished JSON. A
    // key used twice would appear twice, as nothing looks for duplicates.
    JsonObject& raw(const char* key, const std::string& json) {
        // An empty body marks the first pair. Later pairs put the comma in front of themselves, so
        // none is left hanging before the closing brace.
        body_ += (body_.empty() ? "" : ",\n") + std::string(indent_ + 2, ' ') + "\"" + key + "\": " + json;
        return *this;
    }
    // The opening brace gets no indent because a nested object starts on the same line as its key;
    // only the closing brace is moved in. The body stays as it is, so more pairs could follow.
    std::string str() const { return "{\n" + body_ + "\n" + std::string(indent_, ' ') + "}"; }

private:
    int indent_;
    std::string body_;
};

std::string heroJson() {
    // Indent 2 fits the one place this object is used, as a value directly inside the outermost
    // object.
    JsonObject o(2);
    o.text("name", hero.name)
        .number("level", hero.level)
        .number("hp", hero.hp)
        .number("maxHp", hero.maxHp)
        .number("mp", hero.mp)
        .number("maxMp", hero.maxMp)
        .number("baseAp", hero.baseAp)
        .number("baseAc", hero.baseAc)
        .number("exp", hero.exp)
        .number("ap", hero.ap)
        .number("ac", hero.ac)
        .number("magicDefense", hero.magicDefense)
        .number("sleepResist", hero.sleepResist)
        .number("sealResist", hero.sealResist)
        .number("attackBoost", hero.attackBoost)
        .number("magicBoost", hero.magicBoost)
        .number("guardBoost", hero.guardBoost)
        .number("sleepTurns", hero.sleepTurns)
        .number("magicSealed", hero.magicSealed)
        .number("weapon", hero.weapon)
        .number("armor", hero.armor)
        .number("shield", hero.shield)
        .number("gold", hero.gold)
        .numbers("spells", hero.spells)
        .numbers("items", hero.items)
        .numbers("reserved", hero.reserved)
        .numbers("valuables", hero.valuables)
        .numbers("flags", hero.flags)
        .number("deepestFloor", hero.deepestFloor);
    return o.str();
}

// Whether a battle is running is not checked, so the enemy object is present in every dump with
// whatever currentEnemy holds.
std::string enemyJson() {
    const BattleEnemy& e = currentEnemy;
    JsonObject o(2);
    o.text("name", e.name)
        .number("level", e.level)
        .number("hp", e.hp)
        .number("maxHp", e.maxHp)
        .number("mp", e.mp)
        .number("maxMp", e.maxMp)
        .number("expReward", e.expReward)
        .number("goldReward", e.goldReward)
        .number("attack", e.attack)
        .number("armorClass", e.armorClass)
        .number("magicDefense", e.magicDefense)
        .number("sleepResist", e.sleepResist)
        .number("sealResist", e.sealResist)
        .numbers("actions", e.actions)
        .numbers("actionChances", e.actionChances)
        .number("dropItem", e.dropItem)
        .number("dropChance", e.dropChance)
        .text("picture", e.picture)
        .number("commonFloor", e.commonFloor)
        .number("weightedFloor", e.weightedFloor)
        .number("encounterWeight", e.encounterWeight)
        .number("attackBoost", e.attackBoost)
        .number("magicBoost", e.magicBoost)
        .number("guardBoost", e.guardBoost)
        .number("sleepTurns", e.sleepTurns)
        .number("magicSealed", e.magicSealed);
    return o.str();
}

}  // namespace

// The keys appear in the order of the calls, which keeps two dumps comparable line by line. Masks
// and prompt states are written as plain numbers, for example yesNoPrompt as 0, 1 or 2.
std::string buildStateDump() {
    JsonObject o(0);
    o.number("frame", framesRun())
        .number("scene", game.scene)
        .number("activeScene", game.activeScene)
        .number("previousScene", game.previousScene)
        .boolean("sceneEntered", game.sceneEntered)
        .number("scenePhase", game.scenePhase)
        .number("cursor", game.cursor)
        .number("listPage", game.listPage)
        .number("yesNoPrompt", game.yesNoPrompt)
        .number("inputLockTime", game.inputLockTime)
        .number("padBits", game.padBits)
        .number("decisionButtonMask", game.decisionButtonMask)
        .number("cancelButtonMask", game.cancelButtonMask)
        .texts("messageLines", game.messageLines)
        .number("bgm", game.bgmNumber)
        .raw("hero", heroJson())
        .number("floor", heroPosition.floor)
        .number("posX", heroPosition.posX)
        .number("posY", heroPosition.posY)
        .number("facing", heroPosition.facing)
        .number("lastSaveSlot", lastSaveSlot)
        .number("encounterCountdown", dungeonState.encounterCountdown)
        .number("cellHandled", dungeonState.cellHandled)
        .number("eventCellX", dungeonState.eventCellX)
        .number("eventCellY", dungeonState.eventCellY)
        .number("eventPictureShown", dungeonState.eventPictureShown)
        .numbers("floorFlags", floorMap.floorFlags)
        .raw("currentEnemy", enemyJson())
        .number("battleTurn", battleState.battleTurn)
        .number("eventLinePos", eventScript.eventLinePos)
        .number("eventLineCount", eventScript.eventLineCount)
        .boolean("keyWait", eventScript.keyWait)
        .text("inheritanceSpell", inheritanceSpell)
        .texts("messageBoxes", kit::messageBoxLog());
    return o.str() + "\n";
}

// The whole text is built before the file is written, and the result is that of the write alone.
bool writeStateDump(const std::string& filePath) { return kit::writeOutputFile(filePath, buildStateDump()); }

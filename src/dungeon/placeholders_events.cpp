// Stand-ins until the event scripts land; their owner removes this file.
#include "dungeon/event_script.h"
#include "dungeon/floor_map.h"
#include "frame/game_data.h"
#include "frame/scenes.h"

EventScriptState eventScript;
std::vector<std::string> splitWords(const std::string&) { return {}; }
void runEventScript() {}
void abandonEventScript() {}
bool loadScriptLines(const std::string&) { return false; }
void resetEventScript() {}
void startEvent() {
    // Until scripts run, an event cell counts as dealt with.
    dungeonState.cellHandled = 1;
    game.scene = kSceneDungeon;
}
void updateEventPhase() {}

// One place that knows every global the game keeps.
#include "frame/state_reset.h"

#include "battle/battle_state.h"
#include "dungeon/encounter_pick.h"
#include "dungeon/event_script.h"
#include "dungeon/floor_map.h"
#include "ending/inheritance_spell.h"
#include "frame/game_data.h"
#include "frame/hero.h"
#include "frame/tables.h"
#include "front/name_grid.h"
#include "town/hideout.h"
#include "town/shop_rules.h"

void resetAllState() {
    resetGameData();
    resetHero();  // the last save slot with it
    clearTables();
    resetDungeon();
    resetEventScript();
    resetBattle();
    encounterEnemy = 0;
    hideoutState = {};
    shopStock.fill(0);
    yesNoCursor = 0;
    nameBuffer.clear();
    inheritanceSpell.clear();
}

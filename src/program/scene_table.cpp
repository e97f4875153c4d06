// The 23 scenes by number, their life cycle and the switch at the end of a frame.
#include "program/scene_table.h"
#include "battle/battle_flow.h"
#include "dungeon/camp_menu.h"
#include "dungeon/cell_scene.h"
#include "dungeon/encounter.h"
#include "dungeon/exploration.h"
#include "dungeon/pass_scenes.h"
#include "ending/ending_event.h"
#include "ending/ending_text.h"
#include "ending/inheritance_scene.h"
#include "front/continue_list.h"
#include "front/name_entry.h"
#include "front/opening.h"
#include "front/pad_settings.h"
#include "front/title.h"
#include "front/title_menu.h"
#include "town/hideout.h"
#include "town/shop_buy.h"
#include "town/shop_counter.h"
#include "town/shop_sell.h"
#include "shared/scene_change.h"

#include "shared/game_data.h"
#include "shared/input.h"

#include <array>

namespace {

// What the frame of arrival runs besides the entry.
enum class EntryFrame {
    EnterOnly,        // the update starts on the next frame
    EnterThenUpdate,  // the update runs at once, unless the entry switched away
};

// Who opens the 160 ms input lock.
enum class LockRelease {
    AfterUpdate,  // the loop, after every update
    SceneOwns,    // the scene itself, or never: the title, the opening and the
                  // ending text time their scrolling on the lock's clock
};

struct SceneFunctions {
    bool (*enter)();
    bool (*update)();
    void (*draw)();  // null: the scene draws nothing
    EntryFrame entryFrame;
    LockRelease lockRelease;
};

using enum EntryFrame;
using enum LockRelease;

// Index 0 is unused: scenes count from 1.
const std::array<SceneFunctions, kSceneCount + 1> kScenes = {{
    {nullptr, nullptr, nullptr, EnterOnly, AfterUpdate},
    {title::enter, title::update, title::draw, EnterThenUpdate, SceneOwns},                         //  1
    {opening::enter, opening::update, opening::draw, EnterThenUpdate, SceneOwns},                   //  2
    {titleMenu::enter, titleMenu::update, titleMenu::draw, EnterOnly, AfterUpdate},                 //  3
    {nameEntry::enter, nameEntry::update, nameEntry::draw, EnterOnly, AfterUpdate},                 //  4
    {continueList::enter, continueList::update, continueList::draw, EnterOnly, AfterUpdate},        //  5
    {padSettings::enter, padSettings::update, padSettings::draw, EnterOnly, AfterUpdate},           //  6
    {assignDecision::enter, assignDecision::update, assignDecision::draw, EnterOnly, AfterUpdate},  //  7
    {assignCancel::enter, assignCancel::update, assignCancel::draw, EnterOnly, AfterUpdate},        //  8
    {hideout::enter, hideout::update, hideout::draw, EnterOnly, AfterUpdate},                       //  9
    {shopCounter::enter, shopCounter::update, shopCounter::draw, EnterOnly, AfterUpdate},           // 10
    {shopBuy::enter, shopBuy::update, shopBuy::draw, EnterOnly, AfterUpdate},                       // 11
    {shopSell::enter, shopSell::update, shopSell::draw, EnterOnly, AfterUpdate},                    // 12
    {dungeon::enter, dungeon::update, dungeon::draw, EnterOnly, AfterUpdate},                       // 13
    {campMenu::enter, campMenu::update, campMenu::draw, EnterOnly, AfterUpdate},                    // 14
    // The はい/いいえ prompt and the script's waits release the lock themselves.
    {cellScene::enter, cellScene::update, cellScene::draw, EnterOnly, SceneOwns},       // 15
    {fullMap::enter, fullMap::update, fullMap::draw, EnterOnly, AfterUpdate},           // 16
    {returnHome::enter, returnHome::update, returnHome::draw, EnterOnly, AfterUpdate},  // 17
    // Its one frame shows what was there.
    {dungeonPass::enter, dungeonPass::update, nullptr, EnterOnly, AfterUpdate},  // 18
    // Input is ignored while the jingle plays; the battle takes a fresh lock.
    {encounter::enter, encounter::update, encounter::draw, EnterOnly, SceneOwns},                // 19
    {battle::enter, battle::update, battle::draw, EnterOnly, AfterUpdate},                       // 20
    {endingText::enter, endingText::update, endingText::draw, EnterThenUpdate, SceneOwns},       // 21
    {endingEvent::enter, endingEvent::update, endingEvent::draw, EnterThenUpdate, AfterUpdate},  // 22
    // No button leads anywhere: the lock stays as the ending script left it.
    {inheritance::enter, inheritance::update, inheritance::draw, EnterOnly, SceneOwns},  // 23
}};

const SceneFunctions* sceneFunctions(int number) {
    if (number < 1 || number > kSceneCount) return nullptr;
    return &kScenes[number];
}

// The two button-assignment scenes read the pad's own bits, so that any of its
// ten buttons can be chosen.
bool readsRawPad(int number) { return number == kSceneAssignDecision || number == kSceneAssignCancel; }

}  // namespace

bool updateScene(int number) {
    const SceneFunctions* scene = sceneFunctions(number);
    if (scene == nullptr) return true;
    if (game.sceneEntered) {
        game.sceneEntered = false;
        if (!scene->enter()) return false;
        if (scene->entryFrame == EnterOnly || game.scene != number) return true;
    }
    if (!scene->update()) return false;
    if (scene->lockRelease == AfterUpdate) releaseInputLock();
    return true;
}

bool updateCurrentScene() {
    game.padBits = readsRawPad(game.scene) ? readRawPadBits() : readPadBits();
    return updateScene(game.scene);
}

void drawCurrentScene() {
    const SceneFunctions* scene = sceneFunctions(game.activeScene);
    if (scene != nullptr && scene->draw != nullptr) scene->draw();
}

void switchSceneIfRequested() {
    // The update that asked for the switch has run, and this frame drew the old
    // scene; the new one starts with its entry on the next frame.
    if (game.activeScene == game.scene) return;
    game.previousScene = game.activeScene;
    game.activeScene = game.scene;
    game.sceneEntered = true;
}

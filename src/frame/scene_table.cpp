// The 23 scenes by number, and the switch at the end of a frame.
#include "frame/scenes.h"

#include "frame/game_data.h"
#include "frame/input.h"

#include <array>

namespace {

struct SceneFunctions {
    bool (*update)();
    bool (*draw)();   // null: the scene draws nothing
};

// Index 0 is unused: scenes count from 1.
const std::array<SceneFunctions, kSceneCount + 1> kScenes = {{
    {nullptr, nullptr},
    {title::update, title::draw},                    //  1
    {opening::update, opening::draw},                //  2
    {titleMenu::update, titleMenu::draw},            //  3
    {nameEntry::update, nameEntry::draw},            //  4
    {continueList::update, continueList::draw},      //  5
    {padSettings::update, padSettings::draw},        //  6
    {assignDecision::update, assignDecision::draw},  //  7
    {assignCancel::update, assignCancel::draw},      //  8
    {hideout::update, hideout::draw},                //  9
    {shopCounter::update, shopCounter::draw},        // 10
    {shopBuy::update, shopBuy::draw},                // 11
    {shopSell::update, shopSell::draw},              // 12
    {dungeon::update, dungeon::draw},                // 13
    {campMenu::update, campMenu::draw},              // 14
    {cellScene::update, cellScene::draw},            // 15
    {fullMap::update, fullMap::draw},                // 16
    {returnHome::update, returnHome::draw},          // 17
    {dungeonPass::update, nullptr},                  // 18: its one frame shows what was there
    {encounter::update, encounter::draw},            // 19
    {battle::update, battle::draw},                  // 20
    {endingText::update, endingText::draw},          // 21
    {endingEvent::update, endingEvent::draw},        // 22
    {inheritance::update, inheritance::draw},        // 23
}};

const SceneFunctions* sceneFunctions(int number) {
    if (number < 1 || number > kSceneCount) return nullptr;
    return &kScenes[number];
}

// The two button-assignment scenes read the pad's own bits, so that any of its
// ten buttons can be chosen.
bool readsRawPad(int number) { return number == kSceneAssignDecision || number == kSceneAssignCancel; }

}  // namespace

bool updateCurrentScene() {
    game.padBits = readsRawPad(game.scene) ? readRawPadBits() : readPadBits();
    const SceneFunctions* scene = sceneFunctions(game.scene);
    return scene == nullptr || scene->update();
}

bool drawCurrentScene() {
    const SceneFunctions* scene = sceneFunctions(game.activeScene);
    return scene == nullptr || scene->draw == nullptr || scene->draw();
}

void switchSceneIfRequested() {
    // The update that asked for the switch has run, and this frame drew the old
    // scene; the new one starts with its entry on the next frame.
    if (game.activeScene == game.scene) return;
    game.previousScene = game.activeScene;
    game.activeScene = game.scene;
    game.sceneEntered = true;
}

// The 23 scenes: each a namespace with an entry, an update and a draw (scene
// 18 has no draw). The scene table in scene_table.cpp runs them: the entry
// once on arrival, the update every frame after it, the draw every frame.
#pragma once

// enter: false ends the game (a file it needs is missing). update: the same.
#define MORVAINE_SCENE(name) \
    namespace name {         \
    bool enter();            \
    bool update();           \
    void draw();             \
    }

MORVAINE_SCENE(title)           //  1 title picture              src/front/title.cpp
MORVAINE_SCENE(opening)         //  2 opening text               src/front/opening.cpp
MORVAINE_SCENE(titleMenu)       //  3 title menu                 src/front/title_menu.cpp
MORVAINE_SCENE(nameEntry)       //  4 naming the hero            src/front/name_entry.cpp
MORVAINE_SCENE(continueList)    //  5 continue: save slots       src/front/continue_list.cpp
MORVAINE_SCENE(padSettings)     //  6 gamepad settings menu      src/frame/pad_settings.cpp
MORVAINE_SCENE(assignDecision)  //  7 assign the decision button src/frame/pad_settings.cpp
MORVAINE_SCENE(assignCancel)    //  8 assign the cancel button   src/frame/pad_settings.cpp
MORVAINE_SCENE(hideout)         //  9 resistance hideout         src/town/hideout.cpp
MORVAINE_SCENE(shopCounter)     // 10 shop menu                  src/town/shop_counter.cpp
MORVAINE_SCENE(shopBuy)         // 11 buying                     src/town/shop_buy.cpp
MORVAINE_SCENE(shopSell)        // 12 selling                    src/town/shop_sell.cpp
MORVAINE_SCENE(dungeon)         // 13 exploration                src/dungeon/exploration.cpp
MORVAINE_SCENE(campMenu)        // 14 camp menu                  src/dungeon/camp_menu.cpp
MORVAINE_SCENE(cellScene)       // 15 stairs, exit and events    src/dungeon/cell_scene.cpp
MORVAINE_SCENE(fullMap)         // 16 floor map                  src/frame/pass_scenes.cpp
MORVAINE_SCENE(returnHome)      // 17 return to the hideout      src/frame/pass_scenes.cpp
MORVAINE_SCENE(dungeonPass)     // 18 one-frame pass (no draw)   src/frame/pass_scenes.cpp
MORVAINE_SCENE(encounter)       // 19 random encounter           src/dungeon/encounter.cpp
MORVAINE_SCENE(battle)          // 20 battle                     src/battle/battle_flow.cpp
MORVAINE_SCENE(endingText)      // 21 ending text                src/ending/ending_text.cpp
MORVAINE_SCENE(endingEvent)     // 22 ending script              src/ending/ending_event.cpp
MORVAINE_SCENE(inheritance)     // 23 inheritance spell          src/ending/inheritance_scene.cpp

#undef MORVAINE_SCENE

// Scene numbers, for the places that request a switch.
enum SceneNumber : int {
    kSceneTitle = 1,
    kSceneOpening = 2,
    kSceneTitleMenu = 3,
    kSceneNameEntry = 4,
    kSceneContinue = 5,
    kScenePadSettings = 6,
    kSceneAssignDecision = 7,
    kSceneAssignCancel = 8,
    kSceneHideout = 9,
    kSceneShopCounter = 10,
    kSceneShopBuy = 11,
    kSceneShopSell = 12,
    kSceneDungeon = 13,
    kSceneCamp = 14,
    kSceneCell = 15,
    kSceneFullMap = 16,
    kSceneReturnHome = 17,
    kScenePass = 18,
    kSceneEncounter = 19,
    kSceneBattle = 20,
    kSceneEndingText = 21,
    kSceneEndingEvent = 22,
    kSceneInheritance = 23,
};

// Asks for `next` from the next frame on; the end of this frame switches.
// The last request of a frame wins.
void requestScene(SceneNumber next);

// One frame's update of scene `number` without reading the input: its entry
// on the first frame after a switch, otherwise its update, then the input
// lock's release where the scene leaves that to the loop. False ends the game.
bool updateScene(int number);
// Reads the input into padBits and runs updateScene on the current scene.
bool updateCurrentScene();
// Runs the draw of `activeScene`.
void drawCurrentScene();
// End of frame: brings activeScene up to scene, with the entry flag.
void switchSceneIfRequested();

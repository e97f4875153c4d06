// Asking for another scene: a scene requests, the loop switches at the end of
// the frame (program/scene_table.h).
#pragma once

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

// GameData: the state every scene shares, one instance for the whole process.
#pragma once

#include "kit/kit.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The buttons of one frame as a bit set.
using PadBits = std::uint32_t;
inline constexpr PadBits kPadDown = 1;
inline constexpr PadBits kPadLeft = 2;
inline constexpr PadBits kPadRight = 4;
inline constexpr PadBits kPadUp = 8;
inline constexpr PadBits kPadDecision = 16;
inline constexpr PadBits kPadCancel = 32;

inline constexpr int kSceneCount = 23;

// GameData.yesNoPrompt: the はい/いいえ prompt of the shops, the stairs and the
// scripts; a script's question is answered for the script to take.
enum YesNoPrompt : int { kPromptNone = 0, kPromptWaiting = 1, kPromptAnswered = 2 };
// The prompt's cursor row.
enum YesNoAnswer : int { kAnswerYes = 0, kAnswerNo = 1 };
inline constexpr int kMessageLineCount = 6;
inline constexpr int kTextStoreLines = 1000;

struct GameData {
    // ---- the scene frame
    std::int32_t scene = 1;          // whose update runs; a new number requests a switch
    std::int32_t activeScene = 1;    // whose draw runs
    std::int32_t previousScene = 0;  // active before the last switch
    bool sceneEntered = true;        // first update of a newly entered scene
    std::int32_t scenePhase = 0;

    // ---- input
    PadBits padBits = 0;
    std::int32_t inputLockTime = 0;  // 0 = input accepted; else when the last press was taken
    std::int32_t decisionButtonMask = 16;
    std::int32_t cancelButtonMask = 32;

    // ---- menus
    std::int32_t cursor = 0;
    std::int32_t listPage = 0;
    std::int32_t yesNoPrompt = kPromptNone;  // YesNoPrompt
    kit::Handle scenePicture = 0;            // the monster or event picture of the current scene
    kit::Handle frontPicture = 0;            // the picture of the current front-end screen

    std::array<std::string, kMessageLineCount> messageLines;

    // ---- music
    kit::Handle bgmHandle = 0;
    std::int32_t bgmNumber = 0;  // the music last started, 0 for none (state dump)

    // ---- the scrolling-text store (opening and ending)
    std::vector<std::string> textLines = std::vector<std::string>(kTextStoreLines);
    std::int32_t textLineCount = 0;
    std::int32_t textScroll = 0;
    bool textDrawn = false;

    // ---- shared pictures and the large font, loaded once at start-up
    kit::Handle cursorPicture = 0;
    kit::Handle framePicture = 0;
    kit::Handle swordIcon = 0;
    kit::Handle armorIcon = 0;
    kit::Handle shieldIcon = 0;
    kit::Handle toolsIcon = 0;
    kit::Handle encounterPicture = 0;
    kit::Handle waitMarker = 0;
    kit::Handle largeFont = 0;
    // Each tool's own picture, by item number ("image\tool\N.png"); 0 or
    // less where a tool has none.
    std::array<kit::Handle, 256> toolPictures{};

    // The picture drawn before an item of the given kind (0..4); 0 for others.
    kit::Handle kindIcon(int kind) const;
    // The picture drawn before item `item` in a list: its kind chooses the
    // icon, and a tool (kind 4) shows its own picture where it has one.
    kit::Handle itemIcon(int item) const;
};

extern GameData game;

// Puts every field back to its start value (tests, and nothing else).
void resetGameData();

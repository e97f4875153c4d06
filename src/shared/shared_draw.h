// The pieces every in-game screen is drawn from: frame, status panel, message
// window, help line, yes/no prompt.
#pragma once

#include "kit/kit.h"

#include <string>

// Screen positions shared by many scenes.
inline constexpr int kMessageX = 16;
inline constexpr int kMessageY = 352;
inline constexpr int kLineHeight = 16;
inline constexpr int kHelpX = 352;
inline constexpr int kHelpY = 448;
inline constexpr int kWaitMarkerX = 320;
inline constexpr int kWaitMarkerY = 448;
inline constexpr int kYesNoX = 384;
inline constexpr int kYesY = 304;
inline constexpr int kNoY = 336;
inline constexpr int kYesNoCursorX = 368;
inline constexpr int kMessageLineBytes = 38;

// printf into `target`, replacing it; returns the bytes written.
int formatText(std::string& target, const char* format, ...) __attribute__((format(printf, 2, 3)));
// printf into a new text.
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
void clearMessageLines();
void drawMessageLines();
void drawHelpLine(const std::string& text);
void drawStatusWindow();
// Frame picture at (0, 0) after clearing the back buffer.
void drawFrame();
// The page mark of a list with more than one page: "1/2" between a left and
// a right triangle, between the frame's divider and the lists' first row (it
// covers nothing the lists, the status panel or the help line draw). Nothing
// for a one-page list.
inline constexpr int kPageMarkX = 560;
inline constexpr int kPageMarkY = 273;
void drawPageMark(int page, int pageCount);
// "はい" / "いいえ" with the cursor on row `choice` (0 yes, 1 no).
void drawYesNoPrompt(int choice);

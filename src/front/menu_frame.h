// The small framed menu of the title menu, the continue list and the gamepad
// settings: one frame picture with rows of text and the cursor at their left.
#pragma once

inline constexpr int kMenuFrameX = 80;
inline constexpr int kMenuFrameY = 112;
inline constexpr int kMenuTextX = 112;
inline constexpr int kMenuCursorX = 96;  // 16 pixels left of the text
inline constexpr int kMenuFirstRowY = 128;
inline constexpr int kMenuRowPitch = 32;

inline constexpr const char* kMenuFramePath = "image\\waku_op1.png";

/*
 * Runs the settings panel: handleKey moves the cursor and edits the caller's settings in place,
 * and draw paints the same state without changing it. The Outcome tells the caller whether a
 * setting changed or the player confirmed quitting; nothing is saved or applied here. While
 * confirmingQuit_ is set, keys go to answerQuit and the cursor stays on the quit row. Row's order
 * ties the parts together: row_ is a Row value, and draw indexes its labels and values by it.
 */
#include "kit/settings_overlay.h"

#include <algorithm>
#include <string>

namespace kit::detail {
namespace {

// Centred in 640x480: 120 + 400 + 120 across and 64 + 352 + 64 down.
constexpr int kPanelX = 120, kPanelY = 64, kPanelW = 400, kPanelH = 352;
constexpr int kLabelX = kPanelX + 40, kValueX = kPanelX + 280, kFirstRowY = kPanelY + 48, kRowStep = 28;
constexpr int kVolumeStep = 10;
constexpr Color kPanelColor{16, 24, 64};
constexpr Color kEdgeColor{255, 255, 255};
constexpr Color kDimText{160, 160, 176};

// The kit is compiled without the game's Shift-JIS flag: its own texts are
// UTF-8 and converted when drawn.
void text(Canvas& canvas, int x, int y, const char* utf8, Color color = kWhite) {
    canvas.drawText(x, y, utf8ToSjis(utf8), color, 0);
}

const char* onOff(bool value) { return value ? "オン" : "オフ"; }

}  // namespace

// With two answers, any arrow key flips the choice. F1 and Escape count as no, and leave the panel
// itself open.
SettingsOverlay::Outcome SettingsOverlay::answerQuit(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
        case SDLK_RIGHT:
        case SDLK_UP:
        case SDLK_DOWN: quitYes_ = !quitYes_; return Outcome::Nothing;
        case SDLK_RETURN:
        case SDLK_SPACE: confirmingQuit_ = false; return quitYes_ ? Outcome::Quit : Outcome::Nothing;
        case SDLK_F1:
        case SDLK_ESCAPE: confirmingQuit_ = false; return Outcome::Nothing;
        default: return Outcome::Nothing;
    }
}

SettingsOverlay::Outcome SettingsOverlay::handleKey(SDL_Keycode key, WindowSettings& s, int largestScale) {
    if (confirmingQuit_) return answerQuit(key);
    const int rows = static_cast<int>(Row::Count);
    int step = 0;
    switch (key) {
        case SDLK_F1:
        case SDLK_ESCAPE: close(); return Outcome::Nothing;
        // Adding rows first keeps the remainder from going negative: from row 0, (0 + 9 - 1) % 9
        // is 8, the close row.
        case SDLK_UP: row_ = (row_ + rows - 1) % rows; return Outcome::Nothing;
        case SDLK_DOWN: row_ = (row_ + 1) % rows; return Outcome::Nothing;
        case SDLK_LEFT: step = -1; break;
        case SDLK_RIGHT: step = 1; break;
        case SDLK_RETURN:
        case SDLK_SPACE:
            if (static_cast<Row>(row_) == Row::Close) {
                close();
                return Outcome::Nothing;
            }
            if (static_cast<Row>(row_) == Row::Quit) {
                confirmingQuit_ = true;
                // open() does not reset this, so it is set back to no each time the question is
                // asked.
                quitYes_ = false;
                return Outcome::Nothing;
            }
            // Return and Space act like Right on a setting.
            step = 1;
            break;
        default: return Outcome::Nothing;
    }
    // Lets a step that hits a limit report Nothing, such as volume 100 plus 10 clamped back to
    // 100.
    const WindowSettings before = s;
    switch (static_cast<Row>(row_)) {
        case Row::MusicVolume: s.musicVolume = std::clamp(s.musicVolume + step * kVolumeStep, 0, 100); break;
        case Row::SoundVolume: s.soundVolume = std::clamp(s.soundVolume + step * kVolumeStep, 0, 100); break;
        // 0, automatic, lies one step left of 1. A stored 16 with a largest scale of 3 drops to 3
        // on either key. max keeps the upper bound valid for clamp.
        case Row::Scale: s.scale = std::clamp(s.scale + step, 0, std::max(largestScale, 1)); break;
        case Row::Fullscreen: s.fullscreen = !s.fullscreen; break;
        case Row::FrameRate: s.showFrameRate = !s.showFrameRate; break;
        case Row::PauseWhenUnfocused: s.pauseWhenUnfocused = !s.pauseWhenUnfocused; break;
        case Row::FastForward: s.fastForward = !s.fastForward; break;
        case Row::Quit:
        case Row::Close:
        case Row::Count: break;
    }
    return before == s ? Outcome::Nothing : Outcome::SettingsChanged;
}

void SettingsOverlay::draw(Canvas& canvas, const WindowSettings& s, int shownScale) const {
    canvas.fillRect(kPanelX, kPanelY, kPanelW, kPanelH, kPanelColor);
    canvas.drawBox(kPanelX, kPanelY, kPanelX + kPanelW - 1, kPanelY + kPanelH - 1, kEdgeColor);
    text(canvas, kPanelX + 16, kPanelY + 14, "設定（ゲームは止まっています）");

    const std::string scale =
        s.scale == 0 ? "自動（" + std::to_string(shownScale) + "倍）" : std::to_string(s.scale) + "倍";
    // One entry per Row, in its order, here and in labels; the last two rows have no value.
    const std::string values[] = {std::to_string(s.musicVolume),
                                  std::to_string(s.soundVolume),
                                  scale,
                                  onOff(s.fullscreen),
                                  onOff(s.showFrameRate),
                                  onOff(s.pauseWhenUnfocused),
                                  onOff(s.fastForward),
                                  "",
                                  ""};
    const char* const labels[] = {"音楽の音量",   "効果音の音量",       "画面の倍率",
                                  "全画面表示",   "フレームレート表示", "非アクティブ時は一時停止",
                                  "Tab で早送り", "ゲームを終了する",   "閉じる"};
    for (int i = 0; i < static_cast<int>(Row::Count); ++i) {
        const int y = kFirstRowY + kRowStep * i;
        const Color color = i == row_ && !confirmingQuit_ ? kYellow : kWhite;
        if (i == row_) text(canvas, kLabelX - 20, y, "→", color);
        text(canvas, kLabelX, y, labels[i], color);
        text(canvas, kValueX, y, values[i].c_str(), color);
    }
    if (confirmingQuit_) {
        // The question stands on the quit row, where the player's eyes are.
        const int y = kFirstRowY + kRowStep * static_cast<int>(Row::Quit);
        // Drawn after the rows because it covers three of them: the quit row is at y 308, so the
        // box spans 278 to 353 and hides the rows at 280, 308 and 336.
        canvas.fillRect(kPanelX + 8, y - 30, kPanelW - 16, 76, kPanelColor);
        canvas.drawBox(kPanelX + 8, y - 30, kPanelX + kPanelW - 9, y + 45, kYellow);
        text(canvas, kLabelX - 20, y - 20, "ゲームを終了しますか？（セーブはしません）");
        text(canvas, kLabelX + 40, y + 14, "はい", quitYes_ ? kYellow : kWhite);
        text(canvas, kLabelX + 160, y + 14, "いいえ", quitYes_ ? kWhite : kYellow);
        // The arrow stands 20 left of the chosen answer: 40 - 20 or 160 - 20.
        text(canvas, kLabelX + (quitYes_ ? 20 : 140), y + 14, "→", kYellow);
    }
    text(canvas, kPanelX + 16, kPanelY + kPanelH - 28, "↑↓ 選ぶ　←→ 変える　F1 閉じる", kDimText);
}

}  // namespace kit::detail

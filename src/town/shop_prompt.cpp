// The はい/いいえ prompt of the shops.
#include "town/shop_prompt.h"

#include "town/shop_rules.h"
#include "frame/game_data.h"
#include "frame/input.h"
#include "frame/sound.h"

namespace {

constexpr int kYes = 0;
constexpr int kNo = 1;

}  // namespace

bool shopPromptAnsweredYes() {
    moveCursorUpDown(yesNoCursor, 2);
    if (pressed(kPadDecision)) {
        playSound(kSoundDecision);
        lockInput();
        if (yesNoCursor == kYes) {
            // The trade's own chime on top of the button's.
            playSound(kSoundDecision);
            return true;
        }
        playSound(kSoundCancel);
        game.yesNoPrompt = 0;
    }
    if (pressed(kPadCancel)) {
        playSound(kSoundCancel);
        game.yesNoPrompt = 0;
        lockInput();
    }
    return false;
}

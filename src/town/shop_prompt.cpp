// The はい/いいえ prompt of the shops.
#include "town/shop_prompt.h"

#include "town/shop_rules.h"
#include "shared/game_data.h"
#include "shared/input.h"
#include "shared/sound.h"

bool shopPromptAnsweredYes() {
    moveCursorUpDown(yesNoCursor, 2);
    if (pressed(kPadDecision)) {
        playSound(kSoundDecision);
        lockInput();
        if (yesNoCursor == kAnswerYes) {
            // The trade's own chime on top of the button's.
            playSound(kSoundDecision);
            return true;
        }
        playSound(kSoundCancel);
        game.yesNoPrompt = kPromptNone;
    }
    if (pressed(kPadCancel)) {
        playSound(kSoundCancel);
        game.yesNoPrompt = kPromptNone;
        lockInput();
    }
    return false;
}

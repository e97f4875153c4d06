// The hero's and the monster's deeds in the battle scene: the usability checks
// of the lists and the two turns, applied to the hero, the current enemy and the
// message window. The formulas themselves live in action_rules.h.
#pragma once

// The hero picked the item in inventory slot `slot` (0..9) in the item list.
void tryUseItem(int slot);
// The hero picked `action` in the spell list.
void tryCastSpell(int action);
// The hero's deed (phase 4).
void heroAct(int action);
// The monster's turn (phase 5).
void monsterAct();

#!/usr/bin/env bash
# A new hero walks into the castle, meets a slime behind the third door, casts
# a boost, takes the slime's blow, strikes it down, gains a level and picks up
# what it carried. The dump after the victory must show the hero back in the
# dungeon with the rewards, the new level and spell, the found item, the blow's
# damage and the spell's price, and the floor music playing again.
# Run as: bash slime_battle.sh MORVAINE_BINARY FIXTURES_DIR BUILT_DATA_DIR
set -euo pipefail

binary="$1"
fixtures="$2"
data="$fixtures/battle/slime_data"

source "$(dirname "$0")/lib.sh"

# A press lasts one frame; 14 idle frames let the next scene or phase enter and
# the 160 ms input lock open again.
keys_into_the_castle > "$work/keys.txt"
cat >> "$work/keys.txt" <<'KEYS'
1 up            # through the first door: ten steps
14 -
1 up            # the second: twenty
14 -
1 up            # the third: at least thirty, a monster
60 -            # the half-second jingle, then the battle's entry
1 down          # 魔法
14 -
1 return        # the spell list
14 -
1 return        # ちからため
14 -
1 return        # the slime's turn: its blow
14 -
1 return        # the next turn's commands, cursor back on 攻撃
14 -
1 return        # 攻撃: the slime falls
14 -
1 return        # the victory: experience and gold
14 -
1 return        # the level-up
14 -
1 return        # the slime's item
14 -
1 return        # back to the dungeon
20 -
KEYS

"$binary" --headless --frames 500 --seed 7 --data "$data" --save-dir "$work/saves" \
    --input "$work/keys.txt" --dump-state "$work/state.json" --screenshot "$work/after.png" \
    2> "$work/stderr.txt"

read_state "$work/state.json"
expect "back in the dungeon" '"scene": *13[,}]'
expect "came back from the battle" '"previousScene": *20[,}]'
expect "behind the third door" '"posX": *7[,}]'
expect "level 2 after 150 experience" '"level": *2[,}]'
expect "the experience" '"exp": *150[,}]'
expect "300 gold and the slime's 20" '"gold": *320[,}]'
expect "the slime's blow of 3 + 1 die" '"hp": *26[,}]'
expect "the spell's price paid" '"mp": *8[,}]'
expect "a new maximum" '"maxHp": *35[,}]'
expect "the known spell and the new one" '"spells": *\[ *40 *, *41 *, *0'
expect "the slime's item" '"items": *\[ *3 *, *0 *,'
expect "the slime at 0 HP" '"currentEnemy": *\{[^}]*"hp": *0[,}]'
expect "one turn for the monster" '"battleTurn": *2[,}]'
expect "the floor music again" '"bgm": *10[,}]'
expect "no message box" '"messageBoxes": *\[ *\]'

finish "the slime was beaten"

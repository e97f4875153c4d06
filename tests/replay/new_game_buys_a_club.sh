#!/usr/bin/env bash
# From the title through the name entry to the hideout, then into the weapon
# shop to buy a club: the dump must show the hero, the gold paid and the item.
# Run as: bash new_game_buys_a_club.sh MORVAINE_BINARY FIXTURES_DIR BUILT_DATA_DIR
set -euo pipefail

binary="$1"
fixtures="$2"
data="$fixtures/town/shop_data"

source "$(dirname "$0")/lib.sh"

keys_to_the_hideout > "$work/keys.txt"
cat >> "$work/keys.txt" <<'KEYS'
1 return        # the weapon shop
14 -
1 return        # buy
14 -
1 return        # the club: its price is asked
14 -
1 return        # はい
14 -
KEYS

"$binary" --headless --frames 200 --data "$data" --save-dir "$work/saves" \
    --input "$work/keys.txt" --dump-state "$work/state.json" --screenshot "$work/shop.png" \
    2> "$work/stderr.txt"

read_state "$work/state.json"
expect "back at the weapon shop's counter" '"scene": *10[,}]'
expect "the weapon shop" '"scenePhase": *1[,}]'
expect "the hero's name" '"name": *"あ"'
expect "a new game's level" '"level": *1[,}]'
expect "300 gold less the club's 40" '"gold": *260[,}]'
expect "the club in the first slot" '"items": *\[ *1 *, *0 *,'
expect "the keeper's thanks" '"まいどあり。他に何か用はあるかい？"'
expect "the hideout's music plays on" '"bgm": *3[,}]'
expect "no message box" '"messageBoxes": *\[ *\]'

finish "a new hero bought a club"

#!/usr/bin/env bash
# From the title through the name entry to the hideout, then into the weapon
# shop to buy a club: the dump must show the hero, the gold paid and the item.
# Run as: bash new_game_buys_a_club.sh MORVAINE_BINARY FIXTURES_DIR BUILT_DATA_DIR
set -euo pipefail

binary="$1"
fixtures="$2"
data="$fixtures/town/shop_data"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A press lasts one frame; 14 idle frames let the next scene enter and its
# 160 ms input lock open again.
cat > "$work/keys.txt" <<'KEYS'
5 -
1 return        # title: any button opens the title menu
14 -
1 return        # title menu: start from the beginning
14 -
1 return        # name entry: "あ"
14 -
1 up            # up from "あ" wraps to "バ"
14 -
1 left          # left from "バ" wraps to "決定"
14 -
1 return        # confirm the name: the hideout
14 -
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

state="$(tr -d '\n' < "$work/state.json")"
fail=0
expect() {
    local what="$1" pattern="$2"
    if ! grep -Eq -- "$pattern" <<< "$state"; then
        echo "FAIL: $what (no match for $pattern)"
        fail=1
    fi
}

expect "back at the weapon shop's counter" '"scene": *10[,}]'
expect "the weapon shop" '"scenePhase": *1[,}]'
expect "the hero's name" '"name": *"あ"'
expect "a new game's level" '"level": *1[,}]'
expect "300 gold less the club's 40" '"gold": *260[,}]'
expect "the club in the first slot" '"items": *\[ *1 *, *0 *,'
expect "the keeper's thanks" '"まいどあり。他に何か用はあるかい？"'
expect "the hideout's music plays on" '"bgm": *3[,}]'
expect "no message box" '"messageBoxes": *\[ *\]'

if [ "$fail" -ne 0 ]; then
    echo "--- state"; cat "$work/state.json"
    echo "--- stderr"; cat "$work/stderr.txt"
    exit 1
fi
echo "ok: a new hero bought a club"

#!/usr/bin/env bash
# From the hideout into the castle: two steps east onto the stairs, climb to
# floor 2, open the camp menu and save to the first handbook. The dump must
# show the hero on floor 2 on the same cell, the save page, the saved message
# and the slot remembered; the save file must hold the new floor.
# Run as: bash castle_stairs_and_save.sh MORVAINE_BINARY FIXTURES_DIR BUILT_DATA_DIR
set -euo pipefail

binary="$1"
fixtures="$2"
data="$fixtures/dungeon/castle_data"

source "$(dirname "$0")/lib.sh"

keys_into_the_castle > "$work/keys.txt"
cat >> "$work/keys.txt" <<'KEYS'
1 up            # (2, 14)
14 -
1 up            # (3, 14): stairs up, the question comes
14 -
1 return        # はい: through the pass scene onto floor 2
20 -
1 escape        # the camp menu
14 -
1 down
14 -
1 down          # セーブ
14 -
1 return        # the save page, on handbook 1
14 -
1 return        # save
14 -
KEYS

"$binary" --headless --frames 400 --data "$data" --save-dir "$work/saves" \
    --input "$work/keys.txt" --dump-state "$work/state.json" --screenshot "$work/camp.png" \
    2> "$work/stderr.txt"

read_state "$work/state.json"
expect "in the camp menu" '"scene": *14[,}]'
expect "on the save page" '"scenePhase": *4[,}]'
expect "on floor 2" '"floor": *2[,}]'
expect "on the stairs' cell" '"posX": *3[,}]'
expect "on the stairs' row" '"posY": *14[,}]'
expect "still facing east" '"facing": *1[,}]'
expect "the deepest floor raised" '"deepestFloor": *2 *[,}]'
expect "the stairs not asking again" '"cellHandled": *1[,}]'
expect "the slot remembered" '"lastSaveSlot": *1[,}]'
expect "the saved message" '"messageLines": *\[ *"セーブしました"'
expect "no error box" '"messageBoxes": *\[ *\]'

save="$work/saves/mv_save_1.dat"
if [[ ! -f "$save" ]] || [[ "$(stat -c %s "$save")" != 216 ]]; then
    echo "FAIL: the save file is missing or not 216 bytes"
    fail=1
else
    # floor at offset 196, posX 200, posY 204, facing 208 (little-endian).
    fields="$(od -An -t d4 -j 196 -N 16 "$save" | tr -s ' ')"
    if [[ "$fields" != " 2 3 14 1" ]]; then
        echo "FAIL: the save file holds floor, x, y, facing =$fields"
        fail=1
    fi
fi

finish "up the stairs to floor 2 and saved in handbook 1"

#!/usr/bin/env bash
# A new hero named "あ" steps from the castle gate onto an event: the script
# shows a line, starts a battle that cannot be fled, goes on after the victory
# (a story flag, an important thing, two lines) and runs `ending`. The ending
# text rolls up, the ending script shows its page, and the last screen shows
# the inheritance spell of a hero with 350 gold and 7 experience. The spell is
# read back with --read-spell.
# Run as: bash script_battle_to_the_spell.sh MORVAINE_BINARY FIXTURES_DIR BUILT_DATA_DIR
set -euo pipefail

binary="$1"
fixtures="$2"
data="$fixtures/events/ending_data"

source "$(dirname "$0")/lib.sh"

{
    keys_into_the_castle
    cat <<'KEYS'
1 up            # (2, 14): the event
14 -
KEYS
    # Then only the decision button: the script's pages, the attack, the
    # battle's reports, the ending text's end and the ending script's page.
    for _ in $(seq 60); do printf '1 return\n14 -\n'; done
} > "$work/keys.txt"

"$binary" --headless --frames 1200 --seed 7 --data "$data" --save-dir "$work/saves" \
    --input "$work/keys.txt" --dump-state "$work/state.json" --screenshot "$work/spell.png" \
    2> "$work/stderr.txt"

read_state "$work/state.json"
expect "on the last screen" '"scene": *23[,}]'
expect "the battle's gold" '"gold": *350[,}]'
expect "the battle's experience" '"exp": *7[,}]'
expect "the flag set after the victory" '"flags": *\[( *0,){12} *1,'
expect "the important thing" '"valuables": *\[ *1,'
expect "the script ended" '"eventLineCount": *0[,}]'
expect "the spell" '"inheritanceSpell": *"あた９９９９９９ぎ５おごあえご"'
expect "no error box" '"messageBoxes": *\[ *\]'

spell="$(grep -o '"inheritanceSpell": *"[^"]*"' "$work/state.json" | sed 's/.*: *"\(.*\)"/\1/')"
read_back="$("$binary" --read-spell "$spell" | tr '\n' ' ')"
if [[ "$read_back" != "name: あ gold: 350 experience: 7 " ]]; then
    echo "FAIL: the spell reads back as: $read_back"
    fail=1
fi

finish "the scripted battle led to the spell"

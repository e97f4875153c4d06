#!/usr/bin/env bash
# Keys read live from standard input (--input -), as the story bot plays: each
# "state" line answers with the state dump and an empty line, after the frames
# sent before it; the end of the input ends the run; a bad line stops it with
# its line number and status 2, as the same line in an input file does.
# Run as: bash live_input_answers_state.sh MORVAINE_BINARY FIXTURES_DIR BUILT_DATA_DIR
set -euo pipefail

binary="$1"
data="$3"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

printf 'state\n5 -\nstate\n1 return   # the title: the title menu\n14 -\nstate\n' |
    "$binary" --headless --no-paint --input - --data "$data" --save-dir "$work/save" --seed 1 \
        > "$work/out.txt" 2> "$work/err.txt"

python3 - "$work/out.txt" <<'PY'
import json, sys
text = open(sys.argv[1], encoding="utf-8").read()
dumps = [json.loads(block) for block in text.split("\n\n") if block.strip()]
assert [d["frame"] for d in dumps] == [0, 5, 20], [d["frame"] for d in dumps]
assert [d["scene"] for d in dumps] == [1, 1, 3], [d["scene"] for d in dumps]
PY
if [ -s "$work/err.txt" ]; then
    echo "unexpected standard error:"; cat "$work/err.txt"; exit 1
fi

status=0
printf '3 -\n2 jump\nstate\n' |
    "$binary" --headless --no-paint --input - --data "$data" --save-dir "$work/save" --seed 1 \
        > "$work/out.txt" 2> "$work/err.txt" || status=$?
[ "$status" = 2 ]
grep -q "standard input line 2: unknown name 'jump'" "$work/err.txt"
[ ! -s "$work/out.txt" ]
echo "live input: ok"

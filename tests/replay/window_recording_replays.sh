#!/usr/bin/env bash
# A player's windowed session, recorded with --record, plays back headless to
# the same state and the same screen. Keys are pressed in a virtual display;
# the test is skipped where xvfb-run, python3 or the XTest library is missing.
# Run as: bash window_recording_replays.sh MORVAINE_BINARY FIXTURES_DIR BUILT_DATA_DIR
set -euo pipefail

binary="$1"
fixtures="$2"
data="$3"

source "$(dirname "$0")/lib.sh"
skip_without_virtual_display

mkdir -p "$work/window" "$work/headless"

cat > "$work/play.sh" <<PLAY
ASAN_OPTIONS="$window_asan" "$binary" --data "$data" --save-dir "$work/window" --frames 300 --seed 77 --scale 1 \
  --record "$work/session.txt" --dump-state "$work/window.json" --screenshot "$work/window.png" 2>/dev/null &
game=\$!
python3 "$fixtures/kit/press_keys.py" sleep:1.2 key:Return sleep:0.6 key:Down sleep:0.3 key:Up sleep:0.3 key:Return \
  sleep:0.6 key:Right key:Return
wait \$game
PLAY
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/play.sh"

"$binary" --headless --data "$data" --save-dir "$work/headless" --frames 300 --seed 77 \
  --input "$work/session.txt" --dump-state "$work/headless.json" --screenshot "$work/headless.png"

grep -q '^[0-9]* return$' "$work/session.txt" || { echo "no key press was recorded"; cat "$work/session.txt"; exit 1; }
diff "$work/window.json" "$work/headless.json"
cmp "$work/window.png" "$work/headless.png"
echo "the recorded session replays to the same state and screen"

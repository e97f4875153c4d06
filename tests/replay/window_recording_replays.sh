#!/usr/bin/env bash
# A player's windowed session, recorded with --record, plays back headless to
# the same state and the same screen. Keys are pressed in a virtual display;
# the test is skipped where xvfb-run, python3 or the XTest library is missing.
# Run as: bash window_recording_replays.sh MORVAINE_BINARY FIXTURES_DIR BUILT_DATA_DIR
set -euo pipefail

binary="$1"
fixtures="$2"
data="$3"

if ! command -v xvfb-run >/dev/null || ! command -v python3 >/dev/null ||
   ! python3 -c 'import ctypes; ctypes.CDLL("libXtst.so.6")' 2>/dev/null; then
  echo "skipped: needs xvfb-run, python3 and libXtst"
  exit 0
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/window" "$work/headless"

# Under the sanitizers the windowed run is not checked for leaks: the X11, GL
# and D-Bus libraries that SDL loads for a window (and unloads again) keep
# allocations to the end that cannot be told apart from ours. Leaks in the
# game's own code are caught by the headless runs and the soak.
window_asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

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

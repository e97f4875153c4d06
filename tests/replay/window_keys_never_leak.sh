#!/usr/bin/env bash
# Keys in a real window (a virtual display): a tap shorter than a frame is
# recorded for exactly one frame; Alt+Enter and the keys that work the F1
# settings never reach the game; the settings' quit entry ends the game after
# its question. The recording replays headless to the same state.
# Skipped where xvfb-run, python3 or the XTest library is missing.
# Run as: bash window_keys_never_leak.sh MORVAINE_BINARY FIXTURES_DIR BUILT_DATA_DIR
set -euo pipefail

binary="$1"
fixtures="$2"
data="$3"

source "$(dirname "$0")/lib.sh"
skip_without_virtual_display

mkdir -p "$work/window" "$work/headless"
fail() { echo "FAIL: $*" >&2; cat "$work/session.txt" >&2 || true; exit 1; }

# The title, a tap of Return into the title menu; Alt+Enter twice (fullscreen
# and back); the settings opened and closed with Escape, then with Return on
# "close"; the settings' quit answered "no" (the panel stays: Escape closes it),
# and last the quit answered "yes".
cat > "$work/play.sh" <<PLAY
ASAN_OPTIONS="$window_asan" "$binary" --data "$data" --save-dir "$work/window" --frames 3000 --seed 5 --scale 1 \
  --record "$work/session.txt" --dump-state "$work/window.json" 2>/dev/null &
game=\$!
python3 "$fixtures/kit/press_keys.py" sleep:4 tap:Return sleep:0.8 \
  down:Alt_L key:Return up:Alt_L sleep:0.5 down:Alt_L key:Return up:Alt_L sleep:0.5 \
  key:F1 sleep:0.2 key:Escape sleep:0.4 \
  key:F1 sleep:0.2 key:Up sleep:0.1 key:Return sleep:0.4 \
  key:F1 sleep:0.2 key:Up key:Up key:Return key:Return key:Escape sleep:0.3 \
  key:F1 sleep:0.2 key:Up key:Up key:Return key:Left key:Return
wait \$game
PLAY
timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/play.sh"

grep -q '^1 return$' "$work/session.txt" || fail "the tap was not recorded for exactly one frame"
[ "$(grep -c 'return' "$work/session.txt")" = 1 ] || fail "a Return of the desktop layer reached the game"
! grep -q 'escape' "$work/session.txt" || fail "the Escape that closed the settings reached the game"
grep -q '"scene": 3,' "$work/window.json" || fail "not on the title menu: $(grep '"scene"' "$work/window.json")"
frames=$(sed -n 's/^  "frame": \([0-9]*\),$/\1/p' "$work/window.json")
[ "$frames" -lt 3000 ] || fail "the settings' quit did not end the game"

"$binary" --headless --data "$data" --save-dir "$work/headless" --frames "$frames" --seed 5 \
  --input "$work/session.txt" --dump-state "$work/headless.json"
diff "$work/window.json" "$work/headless.json" || fail "the recording does not replay to the same state"
echo "window_keys_never_leak: ok"

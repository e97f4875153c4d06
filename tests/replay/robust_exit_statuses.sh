#!/usr/bin/env bash
# Every failure exits non-zero, the same way in every mode: --version, --help
# and --read-spell that cannot write their answer (a full disk) end with
# status 1; a window without a display to show it says so and ends with 1
# instead of running unseen; a window told to stop by SIGTERM ends, like a
# headless run, after the frame under way with its dump and 128 + the signal.
# Without a home folder the game refuses to start rather than save in the
# folder it was started in.
# The window part is skipped where there is no virtual display to run it in.
# Run as: bash robust_exit_statuses.sh MORVAINE_BINARY FIXTURES_DIR BUILT_DATA_DIR
set -uo pipefail
# Absolute: some runs below start in another folder.
binary=$(realpath "$1")
data=$(realpath "$3")

source "$(dirname "$0")/lib.sh"
expect_exit() {   # what expected-status expected-message-part command...
  local what=$1 expected=$2 message=$3 status=0
  shift 3
  "$@" > "$work/stdout.txt" 2> "$work/stderr.txt" || status=$?
  [ "$status" = "$expected" ] || { echo "FAIL: $what: exit status $status, not $expected"; fail=1; }
  grep -qF -- "$message" "$work/stderr.txt" || { echo "FAIL: $what: said \"$(cat "$work/stderr.txt")\""; fail=1; }
}

# ---- an answer that cannot be written ------------------------------------------------
if [ -w /dev/full ]; then
  full="morvaine: cannot write to standard output: No space left on device"
  expect_exit "--version" 1 "$full" bash -c '"$0" --version > /dev/full' "$binary"
  expect_exit "--help" 1 "$full" bash -c '"$0" --help > /dev/full' "$binary"
  expect_exit "--read-spell" 1 "$full" bash -c '"$0" --read-spell こちけしすた９９ぎ８るごがのほ > /dev/full' "$binary"
fi

# ---- a window with no display ------------------------------------------------------------
# timeout: a window running unseen would never end by itself.
expect_exit "a window without a display" 1 "morvaine: no display to open the window on" \
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 120 \
  "$binary" --data "$data" --save-dir "$work/saves" --frames 100000

# ---- where the saves go ---------------------------------------------------------------------
# A relative XDG_DATA_HOME is ignored: the saves go under the home folder, not
# under the folder the game was started in.
(cd "$work" && HOME="$work/home" XDG_DATA_HOME=relative "$binary" --headless --frames 5 --data "$data" 2> /dev/null)
[ -d "$work/home/.local/share/Morvaine" ] && [ ! -e "$work/relative" ] ||
  { echo "FAIL: a relative XDG_DATA_HOME was used"; fail=1; }
# No home at all (HOME unset, an account the system does not know): the game
# says so instead of saving wherever it was started. Only root can be nobody.
if [ "$(id -u)" = 0 ] && ! getent passwd 54321 > /dev/null; then
  expect_exit "no home at all" 1 "morvaine: there is no home folder to keep the saves in" \
    env -u HOME -u XDG_DATA_HOME -C "$work" python3 -c \
    'import os, sys; os.setgid(54321); os.setuid(54321); os.execv(sys.argv[1], sys.argv[1:])' \
    "$binary" --headless --frames 5 --data "$data"
  [ -z "$(ls "$work" | grep -i morvaine)" ] || { echo "FAIL: saves were put where the game started"; fail=1; }
fi

# ---- a window stopped by a signal ----------------------------------------------------------
if command -v xvfb-run > /dev/null; then
  mkdir -p "$work/window"
  cat > "$work/play.sh" <<PLAY
ASAN_OPTIONS="$window_asan" "$binary" --data "$data" --save-dir "$work/window" --frames 2000000000 --scale 1 \
  --dump-state "$work/window.json" 2> "$work/window.err" &
game=\$!
$(declare -f catches)
for _ in \$(seq 3000); do catches \$game 15 && break; sleep 0.05; done
sleep 1   # into the frames, most likely
kill -TERM \$game
status=0
wait \$game || status=\$?
echo \$status > "$work/window.status"
PLAY
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/play.sh"
  status=$(cat "$work/window.status" 2> /dev/null)
  [ "$status" = 143 ] || { echo "FAIL: a window stopped by SIGTERM: exit status $status, not 143"; fail=1; }
  grep -q '"frame": [0-9]' "$work/window.json" 2> /dev/null ||
    { echo "FAIL: a window stopped by SIGTERM: no state dump"; cat "$work/window.err"; fail=1; }
else
  echo "skipped the window's signal: needs xvfb-run"
fi

[ "$fail" -eq 0 ] && echo "ok: every failure exits non-zero, in every mode"
exit "$fail"

#!/usr/bin/env bash
# How a headless run ends when it is told to stop or cannot do what it was
# asked: SIGINT, SIGTERM, SIGHUP and SIGQUIT end it after the frame under way
# with its dump and screenshot written; a replay file that cannot be read, an
# option without its value and a screenshot or dump that cannot be written
# (no folder, or a FIFO or a link at the name, which are never replaced) each
# exit non-zero with one message naming the cause, and leave no broken file.
# Run as: bash robust_run_endings.sh MORVAINE_BINARY FIXTURES_DIR BUILT_DATA_DIR
set -uo pipefail
binary=$1
data=$2/frame/tiny_data
shipped=$3
source "$(dirname "$0")/lib.sh"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# ---- stopped by a signal ---------------------------------------------------------
# The run's own handler must be in place before the signal is sent (catches).
for case in "INT 2" "TERM 15" "HUP 1" "QUIT 3"; do
  set -- $case
  name=$1 number=$2
  mkdir -p "$work/$name"
  # A run started with SIGHUP ignored (nohup) keeps ignoring it; the test may
  # itself run so, and starts the game with the signal back at its default.
  python3 -c 'import os, signal, sys; signal.signal(signal.SIGHUP, signal.SIG_DFL); os.execv(sys.argv[1], sys.argv[1:])' \
    "$binary" --headless --frames 2000000000 --data "$shipped" --save-dir "$work/$name" \
    --screenshot "$work/$name/shot.png" --dump-state "$work/$name/state.json" 2> "$work/$name/stderr.txt" &
  pid=$!
  # A loaded machine may take long to start; a signal sent before the handler
  # is in place would be ignored (a background job ignores SIGINT) and hang the test.
  caught=no
  for _ in $(seq 3000); do catches "$pid" "$number" && { caught=yes; break; }; sleep 0.05; done
  if [ "$caught" = no ]; then
    kill -9 "$pid"; wait "$pid" 2> /dev/null
    fail "SIG$name: the run never caught the signal"
    continue
  fi
  sleep 1   # into the frames, most likely
  kill -s "$name" "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" = $((128 + number)) ] || fail "SIG$name: exit status $status, not $((128 + number))"
  grep -q '"frame": [0-9]' "$work/$name/state.json" 2> /dev/null || fail "SIG$name: no state dump of the frames run"
  [ "$(head -c 4 "$work/$name/shot.png" 2> /dev/null | od -An -c | tr -d ' ')" = 211PNG ] ||
    fail "SIG$name: no screenshot"
  [ ! -s "$work/$name/stderr.txt" ] || fail "SIG$name: said $(cat "$work/$name/stderr.txt")"
done

# ---- refused with one message -------------------------------------------------------
mkdir -p "$work/saves" "$work/input_folder"
mkfifo "$work/fifo.png"
echo precious > "$work/victim.json"
ln -s "$work/victim.json" "$work/link.json"
# name | expected status | the message's telling part | arguments
refusals=(
  "missing input|2|cannot read the input file $work/none.txt: No such file or directory|--headless --frames 5 --input $work/none.txt"
  "input is a folder|2|cannot read the input file $work/input_folder: not a plain file|--headless --frames 5 --input $work/input_folder"
  "read-spell without its value|2|--read-spell needs a value|--read-spell"
  "screenshot that cannot be written|1|could not write the screenshot $work/no_folder/shot.png|--headless --frames 5 --screenshot $work/no_folder/shot.png"
  "screenshot at a FIFO|1|could not write the screenshot $work/fifo.png: it is a FIFO, not a plain file|--headless --frames 5 --screenshot $work/fifo.png"
  "state dump at a link|1|could not write the state dump $work/link.json: it is a link, not a plain file|--headless --frames 5 --dump-state $work/link.json"
)
for refusal in "${refusals[@]}"; do
  IFS='|' read -r name expected message arguments <<< "$refusal"
  status=0
  # shellcheck disable=SC2086
  "$binary" --data "$data" --save-dir "$work/saves" $arguments > "$work/stdout.txt" 2> "$work/stderr.txt" || status=$?
  [ "$status" = "$expected" ] || fail "$name: exit status $status, not $expected"
  first=$(head -1 "$work/stderr.txt")
  [ "$first" = "morvaine: $message" ] || fail "$name: said \"$first\""
  ! grep -q 'ウィンドウ生成\|unknown option' "$work/stderr.txt" || fail "$name: a second, wrong reason: $(cat "$work/stderr.txt")"
done
[ ! -e "$work/no_folder" ] || fail "a folder was made for the screenshot"
[ -p "$work/fifo.png" ] || fail "the FIFO was replaced"
[ -L "$work/link.json" ] && [ "$(cat "$work/victim.json")" = precious ] || fail "the link was replaced or followed"

[ "$failures" -eq 0 ] && echo "robust_run_endings: ok"
exit "$failures"

#!/usr/bin/env bash
# How a headless run ends when it is told to stop or cannot do what it was
# asked: SIGINT and SIGTERM end it after the frame under way with its dump and
# screenshot written; a replay file that cannot be read, an option without its
# value and a screenshot that cannot be written each exit non-zero with one
# message naming the cause, and leave no broken file.
# Run as: bash robust_run_endings.sh MORVAINE_BINARY FIXTURES_DIR BUILT_DATA_DIR
set -uo pipefail
binary=$1
data=$2/frame/tiny_data
shipped=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# ---- stopped by a signal ---------------------------------------------------------
# The run's own handler must be in place before the signal is sent: the
# process says so in /proc (SigCgt, one bit per signal caught).
catches() {   # pid signal-number
  local mask
  mask=$(awk '/^SigCgt/ { print $2 }' "/proc/$1/status" 2> /dev/null) || return 1
  [ -n "$mask" ] && (( (16#$mask >> ($2 - 1)) & 1 ))
}
for case in "INT 2" "TERM 15"; do
  set -- $case
  name=$1 number=$2
  mkdir -p "$work/$name"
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
# name | expected status | the message's telling part | arguments
refusals=(
  "missing input|2|cannot read the input file $work/none.txt: No such file or directory|--headless --frames 5 --input $work/none.txt"
  "input is a folder|2|cannot read the input file $work/input_folder: not a plain file|--headless --frames 5 --input $work/input_folder"
  "read-spell without its value|2|--read-spell needs a value|--read-spell"
  "screenshot that cannot be written|1|could not write the screenshot $work/no_folder/shot.png|--headless --frames 5 --screenshot $work/no_folder/shot.png"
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

[ "$failures" -eq 0 ] && echo "robust_run_endings: ok"
exit "$failures"

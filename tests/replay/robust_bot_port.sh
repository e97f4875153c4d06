#!/usr/bin/env bash
# The bot port (--input -) on hostile input: a line without an end (a stream
# from /dev/zero) and a bad line each stop the run with one message and status
# 2, as a bad line in an input file does; a key number too large for any
# integer is such a bad line; a stop signal ends a run that waits for its next
# line; a program that stops reading the answers ends the run with its dump
# and status 1. None of them may take the memory a runaway line would.
# Run as: bash robust_bot_port.sh MORVAINE_BINARY FIXTURES_DIR BUILT_DATA_DIR
set -uo pipefail
binary=$1
data=$2/frame/tiny_data

source "$(dirname "$0")/lib.sh"
game() { "$binary" --headless --no-paint --data "$data" --save-dir "$work/saves" --seed 1 "$@"; }

# ---- refused lines: name | expected message | how the input is made --------------
refusals=(
  "endless line|standard input line 1: longer than 4096 bytes, the longest line the input may have|head -c 100000000 /dev/zero"
  "long line after good ones|standard input line 3: longer than 4096 bytes, the longest line the input may have|printf '2 -\nstate\n'; printf '%5000s\n' '' | tr ' ' x"
  "unknown name|standard input line 2: unknown name 'jump'|printf '3 -\n2 jump\nstate\n'"
  "huge pad number|standard input line 1: unknown name 'pad99999999999'|printf '1 pad99999999999\n'"
  "pad past 32 bits|standard input line 1: unknown name 'pad4294967297'|printf '1 pad4294967297\n'"
)
for refusal in "${refusals[@]}"; do
  IFS='|' read -r name message feed <<< "$refusal"
  status=0
  bash -c "$feed" 2> /dev/null | game --input - --dump-state "$work/state.json" > "$work/out.txt" 2> "$work/stderr.txt" ||
    status=$?
  [ "$status" = 2 ] || { echo "FAIL: $name: exit status $status, not 2"; fail=1; }
  [ "$(cat "$work/stderr.txt")" = "morvaine: $message" ] ||
    { echo "FAIL: $name: said \"$(head -c 300 "$work/stderr.txt")\""; fail=1; }
  [ -s "$work/state.json" ] || { echo "FAIL: $name: no state dump"; fail=1; }
  rm -f "$work/state.json"
done

# The same key in an input file: the same reason, the same status.
printf '1 pad99999999999\n' > "$work/keys.txt"
status=0
game --frames 5 --input "$work/keys.txt" 2> "$work/stderr.txt" || status=$?
[ "$status" = 2 ] || { echo "FAIL: huge pad number in a file: exit status $status, not 2"; fail=1; }
grep -q "keys.txt: line 1: unknown name 'pad99999999999'" "$work/stderr.txt" ||
  { echo "FAIL: huge pad number in a file: said \"$(cat "$work/stderr.txt")\""; fail=1; }

# ---- a reader that went away, a signal while waiting -----------------------------------
python3 - "$binary" "$data" "$work" <<'PY' || fail=1
import os, signal, subprocess, sys, time
binary, data, work = sys.argv[1:4]
def start(name):
    return subprocess.Popen([binary, "--headless", "--no-paint", "--data", data, "--save-dir", work + "/saves",
                             "--seed", "1", "--input", "-", "--dump-state", f"{work}/{name}.json"],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
failed = False
def check(what, ok):
    global failed
    if not ok:
        print("FAIL:", what)
        failed = True

# Nobody reads the answer: the run ends with its dump, not killed by SIGPIPE.
game = start("gone")
game.stdout.close()
_, err = game.communicate(b"5 -\nstate\n5 -\n", timeout=120)
check(f"closed reader: exit status {game.returncode}, not 1", game.returncode == 1)
check(f"closed reader: said {err!r}", b"cannot answer \"state\" on standard output" in err)
check("closed reader: no state dump", os.path.getsize(f"{work}/gone.json") > 0)

# A stop signal while the game waits for its next line ends the run at once.
game = start("waiting")
game.stdin.write(b"5 -\nstate\n")
game.stdin.flush()
answer = b""
while not answer.endswith(b"\n\n"):
    answer += game.stdout.read1(65536)
game.send_signal(signal.SIGTERM)
try:
    game.wait(timeout=60)
except subprocess.TimeoutExpired:
    game.kill()
    check("SIGTERM while waiting: the run did not stop", False)
check(f"SIGTERM while waiting: exit status {game.returncode}, not 143", game.returncode == 143)
check("SIGTERM while waiting: no state dump", os.path.getsize(f"{work}/waiting.json") > 0)
sys.exit(1 if failed else 0)
PY

[ "$fail" -eq 0 ] && echo "ok: the bot port refuses bad lines and ends cleanly"
exit "$fail"

#!/usr/bin/env bash
# The soak: the shipped game, headless, under AddressSanitizer and
# UndefinedBehaviorSanitizer, played by a monkey for FRAMES frames of random
# but seeded presses (scripts/monkey-input.py). It fails on a crash, any
# sanitizer report, a leak at exit, or memory that keeps growing: the resident
# size is sampled every second while the game runs its frames (not while it
# exits: the state dump, written when the last frame is over, ends the
# sampling, so the leak check at exit does not pass for growth), and the last
# quarter of the run may not hold more than 16 MB above the highest sample of
# its second quarter.
#
#   bash scripts/soak.sh [FRAMES] [SEED]     (default 200000 frames, seed 1)
#
# Uses the sanitizer build in build-asan/ (bash scripts/sanitize.sh makes it;
# this script builds it when it is missing). SOAK_GAME names another binary
# and SOAK_SAMPLE_SECONDS another sampling period (the soak's own test uses both).
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-200000}
seed=${2:-1}
game_binary=${SOAK_GAME:-build-asan/morvaine}
sample_seconds=${SOAK_SAMPLE_SECONDS:-1}

if [ -z "${SOAK_GAME:-}" ] && { [ ! -x build-asan/morvaine ] || [ ! -d build-asan/data/common_data ]; }; then
  bash scripts/install-deps.sh
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVAINE_SANITIZE=ON > /dev/null
  cmake --build build-asan -j"$(nproc)" --target morvaine content_data artgen > /dev/null
fi
source scripts/sanitizer-env.sh
# A small quarantine (2 MB), so that freed memory held back for the
# use-after-free checks does not pass for growth.
export ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=2:malloc_context_size=8"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 scripts/monkey-input.py "$frames" "$seed" > "$work/keys.txt"
mkdir -p "$work/saves"

echo "soak: $frames frames, seed $seed, under the sanitizers"
start=$(date +%s)
"$game_binary" --headless --frames "$frames" --data build-asan/data --save-dir "$work/saves" \
  --seed "$seed" --input "$work/keys.txt" --dump-state "$work/state.json" \
  > "$work/stdout.txt" 2> "$work/stderr.txt" &
game=$!
: > "$work/rss.txt"
while kill -0 "$game" 2> /dev/null && [ ! -e "$work/state.json" ]; do
  rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$game/status" 2> /dev/null || true)
  # A sample read after the dump appeared may already hold the exit's memory;
  # one read before it cannot, so the dump is looked for again afterwards.
  [ -e "$work/state.json" ] && break
  [ -n "$rss" ] && echo "$rss" >> "$work/rss.txt"
  sleep "$sample_seconds"
done
status=0
wait "$game" || status=$?
seconds=$(( $(date +%s) - start ))

fail=0
if [ "$status" -ne 0 ]; then
  echo "FAIL: the game exited with status $status"
  fail=1
fi
# The game reports nothing with shipped data; a sanitizer report is never allowed.
if grep -qE 'ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|エラー!' "$work/stderr.txt"; then
  echo "FAIL: reports on standard error:"
  head -40 "$work/stderr.txt"
  fail=1
fi
ran=$(tr -d '\n ' < "$work/state.json" 2> /dev/null | grep -o '"frame":[0-9]*' | grep -o '[0-9]*' || echo 0)
scene=$(tr -d '\n ' < "$work/state.json" 2> /dev/null | grep -o '"scene":[0-9]*' | grep -o '[0-9]*' || echo '?')
level=$(tr -d '\n ' < "$work/state.json" 2> /dev/null | grep -o '"level":[0-9]*' | head -1 | grep -o '[0-9]*' || echo '?')
read -r growth verdict < <(awk '
  { rss[NR] = $1 }
  END {
    if (NR < 8) { print "0 too-short"; exit }
    q = int(NR / 4)
    for (i = q + 1; i <= 2 * q; i++) if (rss[i] > early) early = rss[i]
    for (i = 3 * q + 1; i <= NR; i++) if (rss[i] > late) late = rss[i]
    growth = (late - early) / 1024
    printf "%.1f %s\n", growth, (growth > 16 ? "growing" : "flat")
  }' "$work/rss.txt")
peak=$(sort -n "$work/rss.txt" | tail -1)
echo "ran $ran frames in ${seconds} s; ended in scene $scene with the hero at level $level"
echo "resident memory: peak $(( ${peak:-0} / 1024 )) MB, second to last quarter ${growth} MB ($verdict)"
if [ "$verdict" = growing ]; then
  echo "FAIL: memory keeps growing"
  fail=1
fi
[ "$fail" -eq 0 ] && echo "soak clean"
exit "$fail"

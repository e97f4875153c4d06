#!/usr/bin/env bash
# Prints the game's speed figures: start-up (button file, every table, every
# sound effect, the shared pictures) and the cost of a frame of the real game,
# headless; then the kit's own figures (text cache, idle CPU of the window).
# Measured, not tested: nothing here fails on a slow machine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j"$(nproc)" > /dev/null

data=build/data
[ -d "$data/common_data" ] || data=tests/fixtures/frame/tiny_data
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT

echo "== the game, headless, on $data"
# The title screen and its menu, with a few presses so that scenes change.
cat > "$saves/keys.txt" <<'KEYS'
200 -
4 return
100 -
4 down
292 -
KEYS
for run in 1 2 3; do
  build/morvaine --headless --frames 600 --bench --data "$data" --save-dir "$saves" --input "$saves/keys.txt"
done

if [ -x build/tools/kitbench/kitbench ]; then
  echo "== the kit"
  if command -v xvfb-run > /dev/null && [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a build/tools/kitbench/kitbench --window 5
  else
    build/tools/kitbench/kitbench
  fi
fi

#!/usr/bin/env bash
# The browser build tested in a real browser: builds the page (scripts/web.sh),
# lets the desktop game play the same new game headless, then drives Debian's
# Chromium through puppeteer-core (tests/web/browser_test.js) and compares.
#
#   bash scripts/web-test.sh
#
# MORVAINE_WEB_CASTLE_SECONDS (60) is how long the frame-rate check idles in the castle.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/web.sh --build
cmake --build build -j2 --target morvaine > /dev/null

# The browser (Debian's; never a downloaded one) and its driver from npm, kept
# beside the web libraries so that a fresh clone installs it only once.
browser_packages=(chromium)
# Any npm serves (a machine with its own node has its own npm).
command -v npm > /dev/null || browser_packages+=(npm)
bash scripts/install-deps.sh "${browser_packages[@]}"
driver_version=24.43.1
npm_dir=${MORVAINE_WEB_CACHE:-$HOME/.cache/morvaine-web}/npm-puppeteer-core-$driver_version
if [ ! -f "$npm_dir/done" ]; then
  mkdir -p "$npm_dir"
  PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix "$npm_dir" --no-audit --no-fund --silent \
    "puppeteer-core@$driver_version"
  touch "$npm_dir/done"
fi

# What the desktop game makes of the same data and seed.
expect=build-web/expect
rm -rf "$expect" && mkdir -p "$expect"
cp tests/web/new_game_keys.txt "$expect/keys.txt"
export MORVAINE_WEB_TITLE_FRAMES=1
build/morvaine --headless --frames $MORVAINE_WEB_TITLE_FRAMES --data build/data --save-dir "$expect/title-saves" --seed 1 \
  --screenshot "$expect/title.png"
build/morvaine --headless --frames 500 --data build/data --save-dir "$expect/saves" --seed 1 \
  --input "$expect/keys.txt" --dump-state "$expect/state.json"
cp "$expect/saves/mv_save_1.dat" "$expect/mv_save_1.dat"
# The page's face is cut down to the game's characters; it must draw every text
# as the whole face does. The desktop game plays the same new game with each,
# compared at the name grid, the hideout's menu and the castle's first talk.
subset_data=$expect/subset-data
mkdir -p "$subset_data/font"
for d in build/data/*; do [ "$(basename "$d")" = font ] || ln -s "$PWD/$d" "$subset_data/"; done
cp build-web/build/ipag-subset.ttf "$subset_data/font/ipag.ttf"
for frames in 53 101 233; do
  for face in whole subset; do
    data=build/data
    [ $face = subset ] && data=$subset_data
    build/morvaine --headless --frames $frames --data "$data" --save-dir "$expect/face-saves-$face-$frames" --seed 1 \
      --input "$expect/keys.txt" --screenshot "$expect/face-$face-$frames.png"
  done
  if ! cmp -s "$expect/face-whole-$frames.png" "$expect/face-subset-$frames.png"; then
    echo "FAIL the page's cut-down face draws frame $frames unlike the whole face ($expect/face-*-$frames.png)"
    exit 1
  fi
done
echo "ok   the page's cut-down face draws the name grid, the hideout and the castle's talk as the whole face"
# The desktop's cost of a frame standing in the castle: continue from that save
# and idle for a minute of frames.
cp tests/web/continue_keys.txt "$expect/continue.txt"
cp -r "$expect/saves" "$expect/bench-saves"
native_ms=$(build/morvaine --headless --bench --frames 3700 --data build/data --save-dir "$expect/bench-saves" \
  --seed 1 --input "$expect/continue.txt" | sed -n 's/^per frame: \([0-9.]*\) ms$/\1/p')
echo "figure: desktop per-frame ms ${native_ms} (headless, the same castle)"
export MORVAINE_NATIVE_FRAME_MS=$native_ms

NODE_PATH="$npm_dir/node_modules" node tests/web/browser_test.js build-web/site "$expect"

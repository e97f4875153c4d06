#!/usr/bin/env bash
# Builds the game for a browser into build-web/ and serves it on this machine.
#
#   bash scripts/web.sh [PORT]       build, then serve on http://127.0.0.1:PORT (8000)
#   bash scripts/web.sh --build      build only
#
# The first run installs Debian's emscripten and builds the libraries once
# (scripts/web-deps.sh, a few minutes); later runs rebuild only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
serve=1
port=8000
case "${1:-}" in
  --build) serve=0 ;;
  "") ;;
  *) port=$1 ;;
esac

# The desktop build's packages (its data folder is the page's), then the web's.
bash scripts/install-deps.sh emscripten python3 python3-fonttools

# The data folder: pictures, sounds and tables, as the desktop build writes them.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j2 --target content_data artgen > /dev/null

# emcc's JavaScript tools need Debian's node modules (acorn), which a node
# from outside Debian does not look for by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
out=build-web
mkdir -p "$out"
bash scripts/web-deps.sh "$out/deps"
# CI sets MORVAINE_WERROR=ON: a warning fails this build too.
emcmake cmake -S web -B "$out/build" -DCMAKE_BUILD_TYPE=Release -DMORVAINE_WERROR="${MORVAINE_WERROR:-OFF}" \
  -DMORVAINE_WEB_DEPS="$PWD/$out/deps" -DMORVAINE_DATA_DIR="$PWD/build/data" > /dev/null
cmake --build "$out/build" -j2 > "$out/build.log" 2>&1 || { tail -40 "$out/build.log"; exit 1; }

# The page's five files, side by side.
mkdir -p "$out/site"
for f in index.html morvaine.js morvaine.wasm morvaine-data.js morvaine.data; do
  cp -p "$out/build/$f" "$out/site/$f"
done
echo "web: built into $out/site"

[ $serve -eq 1 ] || exit 0
exec python3 scripts/web-serve.py "$out/site" "$port"

#!/usr/bin/env bash
# Prints the game's speed figures: CPU time and instructions per frame for
# each kind of screen against a bare SDL program's frame, headless and in a
# window (under Xvfb where there is no display), start-up and peak memory
# against the bare program's, a large table read; then the kit's own figures
# (text cache, idle CPU of the window).
# Measured, not tested: nothing here fails on a slow machine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j2 > /dev/null
cmake --build build --target bench

if [ -x build/tools/kitbench/kitbench ]; then
  echo "== the kit"
  if command -v xvfb-run > /dev/null && [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a build/tools/kitbench/kitbench --window 5
  else
    build/tools/kitbench/kitbench
  fi
fi

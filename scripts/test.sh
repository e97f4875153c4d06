#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# CI sets MORVAINE_WERROR=ON: a warning fails its build.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVAINE_WERROR="${MORVAINE_WERROR:-OFF}" > /dev/null
cmake --build build -j"$(nproc)"
# The story test plays the whole game and has a CI stage of its own.
ctest --test-dir build --output-on-failure -j"$(nproc)" -LE story

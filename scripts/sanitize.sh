#!/usr/bin/env bash
# Builds the game, its tools and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-asan/) and runs the whole test suite
# under them. Any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVAINE_SANITIZE=ON > /dev/null
cmake --build build-asan -j"$(nproc)"
source scripts/sanitizer-env.sh
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -LE story

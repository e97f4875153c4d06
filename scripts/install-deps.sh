#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, when any is missing,
# and the further packages named as arguments (the web build's, for one).
#   bash scripts/install-deps.sh [PACKAGE ...]
set -euo pipefail

packages=(
  cmake g++ make pkg-config libgtest-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  fontconfig libfontconfig-dev fonts-ipafont-gothic
  libpng-dev zlib1g-dev libvorbis-dev libogg-dev
  xvfb xauth python3 libxtst6   # the windowed game's replay test presses keys in a virtual display
  clang libclang-rt-dev valgrind   # fuzzing, and profiling the benchmark
  clang-format                     # scripts/format.sh
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"

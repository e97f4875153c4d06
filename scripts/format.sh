#!/usr/bin/env bash
# The C++ sources in the code's own style (.clang-format).
#   scripts/format.sh          rewrites every file that differs
#   scripts/format.sh --check  changes nothing; lists the files that differ and fails
set -euo pipefail
cd "$(dirname "$0")/.."

formatter="${CLANG_FORMAT:-clang-format}"
if ! command -v "$formatter" > /dev/null; then
  echo "format.sh: $formatter not found (install clang-format)" >&2
  exit 2
fi

mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h' \
                                     'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')

case "${1:-}" in
  --check)
    differing=()
    for file in "${files[@]}"; do
      "$formatter" --style=file "$file" | cmp -s - "$file" || differing+=("$file")
    done
    if [ ${#differing[@]} -gt 0 ]; then
      printf 'not formatted: %s\n' "${differing[@]}" >&2
      echo "format.sh: ${#differing[@]} of ${#files[@]} files differ; run scripts/format.sh" >&2
      exit 1
    fi
    echo "format.sh: ${#files[@]} files formatted"
    ;;
  "")
    "$formatter" --style=file -i "${files[@]}"
    ;;
  *)
    echo "usage: scripts/format.sh [--check]" >&2
    exit 2
    ;;
esac

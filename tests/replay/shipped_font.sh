#!/usr/bin/env bash
# The font ships with the game: on a machine without any font of its own the
# shipped face draws every text exactly as it does elsewhere; a broken shipped
# face gives way to the machine's own; with no usable face at all the game says
# so and ends like any other missing data. A folder that is not the game's data
# folder is named in the message, with the way to point elsewhere.
# Run as: bash shipped_font.sh MORVAINE_BINARY FIXTURES_DIR BUILT_DATA_DIR
set -euo pipefail
binary=$1
built=$(cd "$3" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -s "$built/font/ipag.ttf" ] || fail "the data folder lacks font/ipag.ttf"
[ -s "$built/font/IPA_Font_License_Agreement_v1.0.txt" ] || fail "the font's licence is not beside it"

# A fontconfig that knows no font at all: a machine without Japanese fonts.
mkdir -p "$work/fc-cache"
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n' "$work/fc-cache" > "$work/no-fonts.conf"

# The built data folder with its own font folder, so the face can be swapped.
data_with_font() {   # folder, font file (empty: none)
  mkdir -p "$1/font"
  for entry in "$built"/*; do [ "$(basename "$entry")" = font ] || ln -s "$entry" "$1/"; done
  [ -z "$2" ] || cp "$2" "$1/font/ipag.ttf"
}
printf '5 -\n1 return\n30 -\n' > "$work/keys.txt"   # the title menu's texts
run() {   # name, data folder, expected exit code [environment...]
  local name=$1 data=$2 expected=$3 status=0
  shift 3
  env "$@" "$binary" --headless --frames 40 --data "$data" --save-dir "$work/save_$name" --input "$work/keys.txt" \
    --screenshot "$work/$name.png" --dump-state "$work/$name.json" 2> "$work/$name.err" || status=$?
  [ "$status" -eq "$expected" ] || fail "$name: exit code $status, not $expected"
}

run usual "$built" 0
run bare_machine "$built" 0 FONTCONFIG_FILE="$work/no-fonts.conf"
grep -q '"messageBoxes": \[\]' "$work/bare_machine.json" || fail "bare machine: $(cat "$work/bare_machine.err")"
cmp -s "$work/usual.png" "$work/bare_machine.png" || fail "the shipped face does not draw the title menu as usual"

printf 'not a font' > "$work/broken.ttf"
data_with_font "$work/broken_font" "$work/broken.ttf"
run broken_font "$work/broken_font" 0
grep -q '"messageBoxes": \[\]' "$work/broken_font.json" || fail "broken font: $(cat "$work/broken_font.err")"
grep -q '"scene": 3,' "$work/broken_font.json" || fail "broken font: the game did not reach the title menu"

data_with_font "$work/no_font" ""
run no_font "$work/no_font" 1 FONTCONFIG_FILE="$work/no-fonts.conf"
grep -qF 'エラー!: フォント（font\ipag.ttf）の読み込みに失敗しました。' "$work/no_font.err" ||
  fail "no font: $(cat "$work/no_font.err")"
grep -q '"frame": 0,' "$work/no_font.json" || fail "no font: the game ran on"

mkdir -p "$work/not_data"
run wrong_folder "$work/not_data" 1
grep -qF "エラー!: データフォルダの読み込みに失敗しました。" "$work/wrong_folder.err" || fail "wrong folder: $(cat "$work/wrong_folder.err")"
grep -qxF "$work/not_data にゲームのデータがありません。" "$work/wrong_folder.err" || fail "wrong folder: the folder is not named"
grep -qF -- "--data" "$work/wrong_folder.err" || fail "wrong folder: --data is not named"
echo "shipped_font: ok"

#!/usr/bin/env bash
# The real game on broken files: pictures and sounds that are not pictures or
# sounds, a table and a floor cut in the middle of a line, a save folder that
# cannot be a folder. The game says what failed in its own words, ends with
# status 1 where it must, plays on where it can, and never touches an existing save.
# Run as: bash robust_broken_files.sh MORVAINE_BINARY FIXTURES_DIR BUILT_DATA_DIR
set -euo pipefail

binary="$1"
fixtures="$2"
built="$3"
castle="$fixtures/dungeon/castle_data"

source "$(dirname "$0")/lib.sh"
check() {
  local what="$1"
  shift
  if ! "$@"; then
    echo "FAIL: $what"
    fail=1
  fi
}

# From the title to the first cell of floor 1 and two steps on.
keys_into_the_castle > "$work/keys.txt"
cat >> "$work/keys.txt" <<'KEYS'
1 up
14 -
1 right
14 -
KEYS

# run NAME DATA [more arguments]: exit status, stderr and dump in $work/NAME.*
run() {
  local name="$1" data="$2"
  shift 2
  local status=0
  "$binary" --headless --frames 400 --data "$data" --input "$work/keys.txt" \
      --dump-state "$work/$name.json" "$@" 2> "$work/$name.err" || status=$?
  echo "$status" > "$work/$name.status"
}
exitedCleanly() { [ "$(cat "$work/$1.status")" = 0 ]; }
# A data file the game cannot do without ends the run with status 1.
exitedFailing() { [ "$(cat "$work/$1.status")" = 1 ]; }
saidOnly() { [ "$(cat "$work/$1.err")" = "エラー!: $2" ]; }
saidNothing() { [ ! -s "$work/$1.err" ]; }
# Walking floor 1, or on an event cell there (the shipped castle greets the hero).
inCastle() { tr -d '\n ' < "$work/$1.json" | grep -Eq '"scene":1[35],.*"floor":1,'; }
stoppedEarly() { ! tr -d '\n ' < "$work/$1.json" | grep -q '"frame":400,'; }

# A save of a level 5 hero on floor 1, cell (1, 14), facing east, which the
# cases that end the game must leave as it was. (With a save there, the title
# menu offers to continue first.)
mkdir -p "$work/saves"
{
  printf 'TESTHERO\0\0\0\0\0\x05'
  head -c 182 /dev/zero
  printf '\x01\0\0\0\x01\0\0\0\x0e\0\0\0\x01\0\0\0\x3f\x42\x0f\x00'
} > "$work/saves/mv_save_1.dat"
[ "$(stat -c %s "$work/saves/mv_save_1.dat")" = 216 ] || { echo "FAIL: the test's save is not 216 bytes"; exit 1; }
cp "$work/saves/mv_save_1.dat" "$work/save_before.dat"
saveKept() { cmp -s "$work/saves/mv_save_1.dat" "$work/save_before.dat"; }

# 1. Every picture, sound and piece of music replaced by text: nothing is
#    drawn or played for them, nothing is reported, and the game plays on.
if [ -d "$built/image" ]; then
  cp -r "$built" "$work/junk_media"
else
  cp -r "$castle" "$work/junk_media"
  mkdir -p "$work/junk_media/image" "$work/junk_media/sound" "$work/junk_media/bgm"
  for f in image/title.png image/waku_base.png image/cursor.png image/floor1/wall_0_1.png sound/decision.wav bgm/title.ogg; do
    : > "$work/junk_media/$f"
  done
fi
find "$work/junk_media" -type f \( -name '*.png' -o -name '*.bmp' -o -name '*.ogg' -o -name '*.wav' \) \
  -exec sh -c 'for f; do echo "not what its name says" > "$f"; done' _ {} +
run media "$work/junk_media" --save-dir "$work/fresh_saves" --screenshot "$work/media.png"
check "junk media: a clean exit" exitedCleanly media
check "junk media: nothing reported" saidNothing media
check "junk media: walking in the castle" inCastle media
check "junk media: a screenshot" test -s "$work/media.png"

# 2. A table cut in the middle of its last line: start-up stops with its message.
cp -r "$castle" "$work/cut_table"
item="$work/cut_table/common_data/item.csv"
head -c "$(( $(stat -c %s "$item") - 40 ))" "$item" > "$work/item.cut" && mv "$work/item.cut" "$item"
run table "$work/cut_table" --save-dir "$work/saves"
check "cut table: exit status 1" exitedFailing table
check "cut table: the item table's message" saidOnly table "アイテム定義初期化に失敗しました。"
check "cut table: the save kept" saveKept

# 3. The first floor cut in the middle of a row: entering the castle (here by
#    continuing the save) ends the game with the map's message.
cp -r "$castle" "$work/cut_floor"
floor="$work/cut_floor/dungeon_map/floor1.csv"
head -c 300 "$floor" > "$work/floor.cut" && mv "$work/floor.cut" "$floor"
run floor "$work/cut_floor" --save-dir "$work/saves"
check "cut floor: exit status 1" exitedFailing floor
check "cut floor: the map's message" saidOnly floor "ダンジョンマップ読み込みに失敗しました。"
check "cut floor: the game ended there" stoppedEarly floor
check "cut floor: the save kept" saveKept

# 4. A save folder that is a file: nothing can be kept, but the game plays.
echo "a file, not a folder" > "$work/not_a_folder"
run nofolder "$castle" --save-dir "$work/not_a_folder"
check "save folder is a file: a clean exit" exitedCleanly nofolder
check "save folder is a file: walking in the castle" inCastle nofolder
check "save folder is a file: the file kept" test "$(cat "$work/not_a_folder")" = "a file, not a folder"

if [ "$fail" -ne 0 ]; then
  for f in "$work"/*.err; do echo "--- $f"; cat "$f"; done
fi
exit "$fail"

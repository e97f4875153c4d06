#!/usr/bin/env bash
# The real game, headless, on a tiny data folder: the input file reaches
# padBits through the button file's masks, the state dump carries every key,
# the screenshot is a 640x480 PNG; and a broken table ends the game with its
# message on standard error and exit code 1.
# Run as: bash frame_headless_run.sh MORVAINE_BINARY FIXTURES_DIR BUILT_DATA_DIR
set -euo pipefail
binary=$1
data=$2/frame/tiny_data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
expect_line() {   # file, exact line of the dump (one key per line)
  grep -qxF -- "$2" "$1" || fail "$1 lacks: $2"
}

# ---- a good run ------------------------------------------------------------------
mkdir -p "$work/save"
printf 'key_decision:64\r\nkey_cancel:128\r\n' > "$work/save/zb_config.ini"
cat > "$work/keys.txt" <<'KEYS'
# wait on the title, then hold the pad's button 3, the hat right and Down past the end
20 -
20 pad3+hatright+down
KEYS
"$binary" --headless --frames 30 --data "$data" --save-dir "$work/save" --seed 7 \
  --input "$work/keys.txt" --screenshot "$work/shot.png" --dump-state "$work/state.json" \
  2> "$work/stderr.txt" || fail "exit code $?"

dump=$work/state.json
expect_line "$dump" '  "frame": 30,'
expect_line "$dump" '  "padBits": 21,'                 # decision (button 3), right, down
expect_line "$dump" '  "decisionButtonMask": 64,'
expect_line "$dump" '  "cancelButtonMask": 128,'
expect_line "$dump" '  "messageBoxes": []'
for key in frame scene activeScene previousScene scenePhase cursor listPage yesNoPrompt \
           inputLockTime padBits decisionButtonMask cancelButtonMask messageLines bgm hero \
           floor posX posY facing lastSaveSlot encounterCountdown cellHandled \
           eventPictureShown floorFlags currentEnemy battleTurn eventLinePos \
           eventLineCount keyWait inheritanceSpell messageBoxes; do
  grep -q "^  \"$key\": " "$dump" || fail "the dump lacks the key $key"
done
for field in name level hp maxHp exp gold spells items valuables flags deepestFloor; do
  grep -q "^    \"$field\": " "$dump" || fail "the dump's hero lacks $field"
done
flags=$(grep '^  "floorFlags": ' "$dump" | sed 's/.*\[//; s/\].*//' | tr -cd ',' | wc -c)
[ "$flags" -eq 49 ] || fail "floorFlags has $((flags + 1)) entries, not 50"
lines=$(grep '^  "messageLines": ' "$dump" | sed 's/.*\[//; s/\].*//' | tr -cd ',' | wc -c)
[ "$lines" -eq 5 ] || fail "messageLines has $((lines + 1)) entries, not 6"
[ ! -s "$work/stderr.txt" ] || fail "unexpected output: $(cat "$work/stderr.txt")"

# The PNG header: signature, then the IHDR width and height as big-endian words.
[ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "no PNG"
size=$(od -An -j16 -N8 -tu1 "$work/shot.png" | tr -s ' ' | sed 's/^ //')
[ "$size" = "0 0 2 128 0 0 1 224" ] || fail "screenshot is not 640x480 ($size)"

# ---- a broken table ------------------------------------------------------------------
cp -r "$data" "$work/broken"
printf '\r\n' >> "$work/broken/common_data/action.csv"   # a blank last line
status=0
"$binary" --headless --frames 30 --data "$work/broken" --save-dir "$work/save" \
  --dump-state "$work/broken.json" 2> "$work/broken_stderr.txt" || status=$?
[ "$status" = 1 ] || fail "broken run: exit code $status, not 1"
grep -qxF 'エラー!: 行動定義初期化に失敗しました。' "$work/broken_stderr.txt" ||
  fail "no error line: $(cat "$work/broken_stderr.txt")"
expect_line "$work/broken.json" '  "frame": 0,'
expect_line "$work/broken.json" '  "messageBoxes": ["行動定義初期化に失敗しました。"]'
echo "frame_headless_run: ok"

#!/usr/bin/env bash
# The soak's memory check judges the run, not its exit: a stand-in game that
# stays flat while it runs its frames, writes its state dump, and only then
# takes 64 MB on its way out (as the leak check at exit does) must pass; one
# that grows while it runs must fail.
# Run as: bash soak_memory_check.sh MORVAINE_BINARY FIXTURES_DIR BUILT_DATA_DIR
set -uo pipefail
soak="$2/../../scripts/soak.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The stand-in: GROWS_WHILE_RUNNING=1 takes its memory before the dump.
cat > "$work/game" <<'GAME'
#!/usr/bin/env python3
import os, sys, time
dump = sys.argv[sys.argv.index("--dump-state") + 1]
held = []
# Forty steps of a tenth of a second: enough samples for the quarters even
# when a loaded machine lets the sampler run only now and then.
for step in range(40):
    if os.environ.get("GROWS_WHILE_RUNNING") == "1" and step >= 20:
        held.append(bytearray(4 * 1024 * 1024))
    time.sleep(0.1)
with open(dump, "w") as out:
    out.write('{\n  "frame": 100,\n  "scene": 13\n}\n')
held.append(bytearray(64 * 1024 * 1024))
time.sleep(1)
GAME
chmod +x "$work/game"

failures=0
if ! SOAK_GAME="$work/game" SOAK_SAMPLE_SECONDS=0.05 bash "$soak" 100 1 > "$work/flat.txt" 2>&1; then
  echo "FAIL: memory taken only on the way out counted as growth:"; cat "$work/flat.txt"
  failures=$((failures + 1))
fi
if GROWS_WHILE_RUNNING=1 SOAK_GAME="$work/game" SOAK_SAMPLE_SECONDS=0.05 bash "$soak" 100 1 > "$work/growing.txt" 2>&1; then
  echo "FAIL: memory growing while the game ran passed:"; cat "$work/growing.txt"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "soak_memory_check: ok"
exit "$failures"

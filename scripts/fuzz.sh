#!/usr/bin/env bash
# Fuzzes every reader of outside input with libFuzzer (clang, AddressSanitizer,
# UndefinedBehaviorSanitizer) for a bounded time each.
#
#   bash scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
#
# Targets: tables floor event_script ending_script save button_file spell
# replay_input sound_header (all when none is named; 45 s each by default). Each starts from its seed
# corpus in fuzz/corpus/NAME and the kept inputs in fuzz/regressions/NAME; what
# it learns stays in build-fuzz/corpus/NAME for the next run. A crash, hang or
# sanitizer report leaves its input in build-fuzz/artifacts/NAME/ and makes the
# script fail: fix the fault, then copy the input into fuzz/regressions/NAME/
# so that every build's CTest replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-45}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(tables floor event_script ending_script save button_file spell replay_input sound_header)

bash scripts/install-deps.sh
out=build-fuzz
# CI sets MORVAINE_WERROR=ON: a warning fails this build too.
CC=clang CXX=clang++ cmake -S fuzz/libfuzzer -B "$out/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMORVAINE_WERROR="${MORVAINE_WERROR:-OFF}" > /dev/null
cmake --build "$out/build" -j"$(nproc)" --target "${targets[@]/%/_fuzz}" > "$out/build.log" 2>&1 ||
  { tail -40 "$out/build.log"; exit 1; }

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=()
for name in "${targets[@]}"; do
  corpus="$out/corpus/$name"
  artifacts="$out/artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  seeds=(fuzz/corpus/"$name")
  [ -d "fuzz/regressions/$name" ] && seeds+=("fuzz/regressions/$name")
  dictionary=()
  # The words a reader knows, where a target has a list of them.
  [ -f "fuzz/$name.dict" ] && dictionary=(-dict="fuzz/$name.dict")
  log="$out/$name.log"
  printf '%-14s %3d s ... ' "$name" "$seconds"
  # Inputs above 64 KiB add nothing a reader has not met at 64 KiB; a run
  # that takes more than 10 s on one input is a hang.
  if "$out/build/${name}_fuzz" "$corpus" "${seeds[@]}" -max_total_time="$seconds" -timeout=10 \
      -max_len=65536 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" "${dictionary[@]}" \
      > "$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    cover=$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)
    echo "clean ($runs runs, $cover)"
  else
    echo "FAILED: see $log and $artifacts"
    grep -E 'ERROR:|runtime error|SUMMARY|fuzz check failed' "$log" | head -5 || true
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]}"
  exit 1
fi
echo "every fuzz target ran clean"

#!/usr/bin/env bash
# Sets up the machine, builds the fuzz targets (clang, libFuzzer with AddressSanitizer and UBSan)
# and runs them side by side, one process (one core) each, for the given number of seconds
# (default 60) on a fresh work corpus and the checked-in seeds. Fails when any target finds a
# crash, leak, timeout or broken expectation; the input that caused it is kept in
# build/fuzz/findings/. Prints each target's number of executed inputs.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build="$root/build/fuzz"
CC=clang CXX=clang++ OBJCXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANTA_FUZZ=ON -DKORVANTA_TESTS=OFF
targets=(fuzz_file_layer fuzz_keystone fuzz_reminders fuzz_server_time fuzz_shape fuzz_byte_stream fuzz_package
         fuzz_attribute)
cmake --build "$build" --target "${targets[@]}"

# Leak checking covers every object; only the Objective-C runtime's own tables are suppressed.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
findings="$build/findings"
mkdir -p "$findings"
work=$(mktemp -d)
# Stops the targets still running when the script ends early.
trap 'kill $(jobs -pr) 2>/dev/null || true; rm -rf "$work"' EXIT
pids=()
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$findings/$name-")
  [ -f "$root/fuzz/$name.dict" ] && options+=(-dict="$root/fuzz/$name.dict")
  # A keystone value is cut at 2047 characters: inputs must be able to pass that (4 KB and more).
  [ "$name" = keystone ] && options+=(-max_len=16384)
  mkdir -p "$work/$name"
  "$build/fuzz/$target" "${options[@]}" "$work/$name" "$root/fuzz/corpus/$name" > "$work/$name.log" 2>&1 &
  pids+=($!)
done
echo "== ${#targets[@]} targets side by side: $seconds s"
failed=()
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  name=${target#fuzz_}
  echo "== $target"
  if ! wait "${pids[$i]}"; then
    tail -n 60 "$work/$name.log"
    failed+=("$target")
  fi
  grep -E "^stat::number_of_executed_units|^Done" "$work/$name.log" || true
done
echo "fuzz targets without findings: $(( ${#targets[@]} - ${#failed[@]} )) of ${#targets[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "Faults found by: ${failed[*]} (the inputs are in $findings)"
  exit 1
fi

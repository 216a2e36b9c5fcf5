#!/usr/bin/env bash
# Sets up the machine, builds the benchmarks in release mode and runs them in rounds, printing each
# operation's median ratio ours / reference with its spread; --rounds=N sets the rounds, other
# arguments go to Google Benchmark (for example --benchmark_filter=product). Pass --build-only to
# build and stop.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build="$root/build/bench"
CC=clang CXX=clang++ OBJCXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DKORVANTA_BENCH=ON -DKORVANTA_TESTS=OFF
cmake --build "$build" --target korvanta_bench
[ "${1:-}" = "--build-only" ] && exit 0
"$build/bench/korvanta_bench" "$@"

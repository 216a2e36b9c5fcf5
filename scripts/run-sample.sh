#!/usr/bin/env bash
# Sets up the machine, builds the sample host program and runs it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build="$root/build/release"
CC=clang CXX=clang++ OBJCXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANTA_SANITIZE=OFF -DKORVANTA_TESTS=OFF
cmake --build "$build" --target korvanta_sample
"$build/examples/korvanta_sample" "$build/sample-data"

#!/usr/bin/env bash
# Builds the SDK in release mode, installs it into a scratch prefix and builds the sample host
# program against the installed SDK alone, twice, as a game would: as a CMake project of its own
# (find_package(Korvanta)) and with a plain compiler call (pkg-config korvanta). Runs both.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build="$root/build/release"
prefix="$root/build/installed"
CC=clang CXX=clang++ OBJCXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANTA_SANITIZE=OFF -DKORVANTA_TESTS=OFF
cmake --build "$build"
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== the sample as a CMake project of its own"
CC=clang CXX=clang++ OBJCXX=clang++ cmake -S "$root/examples" -B "$work/cmake" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_PREFIX_PATH="$prefix"
cmake --build "$work/cmake"
"$work/cmake/korvanta_sample" "$work/data-cmake" > "$work/cmake.out" 2>&1
tail -n 3 "$work/cmake.out"

echo "== the sample from a plain compiler call with pkg-config"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
# shellcheck disable=SC2046 # the flags are words of their own
clang++ -std=c++17 "$root"/examples/*.mm -o "$work/korvanta_sample" \
  $(pkg-config --cflags --libs korvanta) -Wl,-rpath,"$prefix/lib"
"$work/korvanta_sample" "$work/data-pkgconfig" > "$work/pkgconfig.out" 2>&1
tail -n 3 "$work/pkgconfig.out"

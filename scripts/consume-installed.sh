#!/usr/bin/env bash
# Builds the SDK in release mode with the default options and runs its tests, installs it into a
# scratch prefix and builds programs against the installed SDK alone, as games would: the sample
# (Objective-C++ sources alone) as a CMake project of its own, the sample again with the README's
# pkg-config command as written there, a C++ game linked by g++, and Objective-C++ that includes
# the compiler's <immintrin.h> through the CMake package. Runs each of them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build="$root/build/default-release"
prefix="$root/build/installed"
# Every program below must find the SDK's libraries by itself.
unset LD_LIBRARY_PATH
CC=clang CXX=clang++ OBJCXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"

echo "== the sample, Objective-C++ alone, as a CMake project of its own"
OBJCXX=clang++ cmake -S "$root/examples" -B "$work/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix"
cmake --build "$work/cmake"
"$work/cmake/korvanta_sample" "$work/data-cmake" > "$work/cmake.out" 2>&1
tail -n 3 "$work/cmake.out"

echo "== the sample built with the README's pkg-config command"
# shellcheck disable=SC2016 # the README's $(...) is matched as text
readme_command=$(sed -n 's/^    \(clang++ .*\$(pkg-config .*korvanta)\).*$/\1/p' "$root/README.md")
[ "$(printf '%s\n' "$readme_command" | grep -c .)" -eq 1 ] || { echo "README: not one pkg-config command"; exit 1; }
echo "$readme_command"
mkdir "$work/pkgconfig"
cp "$root/examples/main.mm" "$work/pkgconfig/game.mm"
(cd "$work/pkgconfig" && eval "$readme_command")
"$work/pkgconfig/a.out" "$work/data-pkgconfig" > "$work/pkgconfig.out" 2>&1
tail -n 3 "$work/pkgconfig.out"

echo "== a C++ game calling the SDK alone, linked by g++"
# shellcheck disable=SC2046 # the flags are words of their own
clang++ -std=c++17 -Wno-unused-command-line-argument -c "$root/tests/install/sdk-only-game.cpp" \
  -o "$work/sdk-only-game.o" $(pkg-config --cflags korvanta)
# g++ links with --as-needed on Debian; said here so that the game names libKorvanta alone anywhere.
# shellcheck disable=SC2046
g++ -Wl,--as-needed "$work/sdk-only-game.o" -o "$work/sdk-only-game" $(pkg-config --libs korvanta)
"$work/sdk-only-game"

echo "== Objective-C++ including <immintrin.h> through the CMake package"
OBJCXX=clang++ cmake -S "$root/tests/install/intrinsics" -B "$work/intrinsics" -G Ninja \
  -DCMAKE_PREFIX_PATH="$prefix"
cmake --build "$work/intrinsics"
"$work/intrinsics/intrinsics"

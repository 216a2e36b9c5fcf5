#!/usr/bin/env bash
# Installs the SDK built in the given folder into a scratch prefix, then checks what a game gets:
# every installed header compiles on its own (as C++, or as Objective-C++ where it holds
# Objective-C, or as both where it has a branch for each) with nothing but the flags of the
# installed korvanta.pc, and no internal header was installed.
# Usage: check-installed-headers.sh <build folder> <clang++>
set -euo pipefail
build=$1
export COMPILER=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
FLAGS=$(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags korvanta)
export FLAGS
export INCLUDE="$prefix/include/Korvanta"
cd "$INCLUDE"

status=0
for internal in sdk/KorvantaSDKCore.h sdk/KorvantaKeystone.h sdk/ads/AdsNotificationManager.h \
                sdk/services/FuseIOS.h sdk/services/FuseAd.h sdk/services/MoPubIOS.h \
                sdk/services/CKorvantaReachabilityAppleCommon.h engine/io/tarv_file_ios.h \
                engine/ios/ApplicationServicesIOS.h; do
  if [ -e "$internal" ]; then
    echo "internal header installed: $internal"
    status=1
  fi
done

check() {
  local header=$1 languages=c++ language
  grep -qE '^[[:space:]]*(@interface|@protocol|@class|#import)' "$INCLUDE/$header" && languages=objective-c++
  # A header with a branch for each language (#ifdef __OBJC__) compiles as both.
  grep -q '__OBJC__' "$INCLUDE/$header" && languages="c++ objective-c++"
  for language in $languages; do
    # Included from a file of its own by the name a game uses: the simulated platform's headers
    # by their framework names (<UIKit/UIKit.h>), the others by their path (<sdk/KorvantaSDK.h>).
    if ! output=$(printf '#include <%s>\n' "${header#platform/}" |
                  (cd / && "$COMPILER" -std=c++17 -fsyntax-only -Wall -Wextra -Werror -Wno-unused-command-line-argument \
                    $FLAGS -x "$language" - 2>&1)); then
      printf '%s (%s) does not compile on its own:\n%s\n' "$header" "$language" "$output"
      return 1
    fi
  done
}
export -f check
headers=$(find . -name '*.h' | sed 's|^\./||' | sort)
echo "$(echo "$headers" | wc -l) installed headers"
echo "$headers" | xargs -P "$(nproc)" -I{} bash -c 'check "$1"' _ {} || status=1
exit $status

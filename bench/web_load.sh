#!/usr/bin/env bash
# web_load.sh [ROUNDS]
#
# How big Kirvalo's page is and how fast it comes up in a browser: builds the
# page (scripts/web.sh) and a one-label Qt program the same way (bench/web/),
# then bench/web_load.py opens each in headless Chromium, in turn, ROUNDS
# times (11 by default). See docs/performance.md.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
"$root/scripts/install-packages.sh" chromium python3-websocket python3-pil
"$root/scripts/web.sh" kirvalo
qt_prefix=$(sed -n 's|^CMAKE_TOOLCHAIN_FILE:FILEPATH=\(.*\)/lib/cmake/Qt6/qt.toolchain.cmake$|\1|p' \
    "$root/build-web/CMakeCache.txt")
source "$root/scripts/emscripten_environment.sh"
floor=$root/build-web-floor
cmake -S "$root/bench/web" -B "$floor" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$emscripten_toolchain" >/dev/null
cmake --build "$floor" -j"$(nproc)"
/usr/bin/python3 "$root/bench/web_load.py" "$root/build-web" "$floor" "${1:-11}"

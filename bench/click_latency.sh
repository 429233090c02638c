#!/usr/bin/env bash
# Builds bench/click_latency in Release (-O2) in build-bench/ and runs it
# offscreen: the time from a mouse click to the handler's last setting.
#
# usage: bench/click_latency.sh [CLICKS]      (10000 by default)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
"$root/scripts/install-packages.sh" "${build_packages[@]}"
echo "# building click_latency in $root/build-bench (Release, -O2)"
cmake -S "$root/bench" -B "$root/build-bench" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-bench" --target click_latency -j"$(nproc)" >/dev/null
echo "# $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1), $(nproc) cores"
QT_QPA_PLATFORM=offscreen "$root/build-bench/click_latency" "$@" 2> >(grep -v '^QStandardPaths: ' >&2)

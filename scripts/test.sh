#!/usr/bin/env bash
# Builds Kirvalo and its tests in build/ with warnings as errors, and runs the
# whole test suite.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
echo "Building Kirvalo with its tests in $root/build and running them all."
"$root/scripts/install-packages.sh" "${build_packages[@]}" "${test_packages[@]}"
cd "$root"
cmake --preset ci >/dev/null
cmake --build --preset ci -j"$(nproc)"
ctest --preset ci

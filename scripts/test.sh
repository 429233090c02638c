#!/usr/bin/env bash
# Checks that the C++ files follow .clang-format, builds Kirvalo and its tests
# in build/ with warnings as errors, and runs the whole test suite; then does
# the same in build-asan/ under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer; then cross-builds the Windows program and its
# tests (scripts/windows.sh) and runs them under Wine; then builds the program
# for web browsers (scripts/web.sh), runs its logic tests under Node.js and
# uses its page in headless Chromium; last, once those builds exist, builds
# the packages twice and compares them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
echo "Building Kirvalo with its tests in $root/build and running them all."
"$root/scripts/install-packages.sh" "${build_packages[@]}" "${test_packages[@]}"
"$root/scripts/check-format.sh"
cd "$root"
cmake --preset ci >/dev/null
cmake --build --preset ci -j"$(nproc)"
ctest --preset ci
echo "Building Kirvalo with its tests again under the sanitizers in $root/build-asan and running them all."
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$(nproc)"
ctest --preset asan
"$root/scripts/windows.sh"
echo "Running the Windows tests under Wine."
ctest --preset windows
"$root/scripts/web.sh"
echo "Running the web tests: the logic under Node.js, the page in Chromium."
ctest --preset web
echo "Building the packages twice, the second time in another folder, and comparing them."
ctest --preset reproducibility

#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what .clang-format makes of it,
# and names the places; clang-format -i on those files mends them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
echo "Checking the format of ${#files[@]} C++ files against .clang-format."
clang-format --dry-run --Werror "${files[@]}"

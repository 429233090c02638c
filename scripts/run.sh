#!/usr/bin/env bash
# Builds Kirvalo in build/ and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
echo "Building Kirvalo in $root/build and starting it."
"$root/scripts/install-packages.sh" "${build_packages[@]}"
cd "$root"
cmake --preset dev >/dev/null
cmake --build --preset dev --target kirvalo -j"$(nproc)" >/dev/null
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
    echo "Kirvalo needs a graphical display and none was found; start it from a desktop session, or under a virtual one with: xvfb-run $root/build/app/kirvalo" >&2
    exit 1
fi
exec "$root/build/app/kirvalo"

#!/usr/bin/env bash
# Builds the Debian package of Kirvalo from a Release build in build-package/,
# then the Windows zip from the Windows build (scripts/windows.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
build=$root/build-package
echo "Building the Debian package of Kirvalo in $build."
"$root/scripts/install-packages.sh" "${build_packages[@]}" "${package_packages[@]}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
rm -f "$build"/kirvalo_*.deb
if ! (cd "$build" && cpack -G DEB >"$build/cpack.log" 2>&1); then
    cat "$build/cpack.log" >&2
    exit 1
fi
echo "Package: $(ls "$build"/kirvalo_*.deb)"

"$root/scripts/windows.sh"
echo "Packing the Windows program into a zip."
rm -f "$root"/build-windows/kirvalo-*-windows-x86_64.zip
if ! (cd "$root/build-windows" && cpack -G ZIP >cpack.log 2>&1); then
    cat "$root/build-windows/cpack.log" >&2
    exit 1
fi
echo "Package: $(ls "$root"/build-windows/kirvalo-*-windows-x86_64.zip)"

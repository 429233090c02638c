#!/usr/bin/env bash
# Builds the Debian package of Kirvalo from a Release build in build-package/,
# then the Windows zip from the Windows build (scripts/windows.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
build=$root/build-package

# Packs build tree $1 with CPack's generator $2 into the file matching $3,
# replacing the one made before; shows CPack's log only when it fails.
pack() {
    local tree=$1 generator=$2 pattern=$3
    rm -f "$tree"/$pattern
    if ! (cd "$tree" && cpack -G "$generator" >cpack.log 2>&1); then
        cat "$tree/cpack.log" >&2
        exit 1
    fi
    echo "Package: $(ls "$tree"/$pattern)"
}

echo "Building the Debian package of Kirvalo in $build."
"$root/scripts/install-packages.sh" "${build_packages[@]}" "${package_packages[@]}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
pack "$build" DEB 'kirvalo_*.deb'

"$root/scripts/windows.sh"
echo "Packing the Windows program into a zip."
pack "$root/build-windows" ZIP 'kirvalo-*-windows-x86_64.zip'

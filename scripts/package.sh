#!/usr/bin/env bash
# Builds the packages of Kirvalo into build-package/: the Debian package, from
# a Release build there, the Windows zip, from the Windows build
# (scripts/windows.sh), and the web zip, from the build for web browsers
# (scripts/web.sh); then SHA256SUMS, their checksums. Built twice from the
# same commit, the packages are the same bytes, whatever the folder, the time,
# the time zone, the locale and the umask (tests/packaging checks it).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
build=$root/build-package

# CPack takes the modes of the folders it packs, and of its own files, from
# the disk: the caller's umask must not reach them.
umask 022
# The one date the packages carry: that of the last commit, as Debian takes
# it from the changelog. Only the packers get it: in the Windows build, Qt's
# resource compiler would write it into kirvalo.exe, where a build tree made
# before the last commit would keep an older one.
if ! source_date=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}; then
    echo "$root is not a git checkout: set SOURCE_DATE_EPOCH to the date the packages carry." >&2
    exit 1
fi

# Packs build tree $1 with CPack's generator $2 into build-package/, where it
# makes the file matching $3 anew; shows CPack's log only when it fails.
pack() {
    local tree=$1 generator=$2 pattern=$3
    rm -f "$build"/$pattern
    if ! SOURCE_DATE_EPOCH=$source_date cpack --config "$tree/CPackConfig.cmake" \
        -G "$generator" -B "$build" >"$build/cpack.log" 2>&1; then
        cat "$build/cpack.log" >&2
        exit 1
    fi
    echo "Package: $(ls "$build"/$pattern)"
}

echo "Building the Debian package of Kirvalo in $build."
"$root/scripts/install-packages.sh" "${build_packages[@]}" "${package_packages[@]}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
pack "$build" DEB 'kirvalo_*.deb'

"$root/scripts/windows.sh" kirvalo
echo "Packing the Windows program into a zip."
pack "$root/build-windows" ZIP 'kirvalo-*-windows-x86_64.zip'

"$root/scripts/web.sh" kirvalo
echo "Packing the site for web browsers into a zip."
pack "$root/build-web" ZIP 'kirvalo-*-web.zip'

# CPack writes the zips' files in the order the file system lists them;
# strip-nondeterminism sorts them by name and gives each the commit's date.
strip-nondeterminism --timestamp "$source_date" "$build"/kirvalo-*-windows-x86_64.zip \
    "$build"/kirvalo-*-web.zip

(cd "$build" && sha256sum kirvalo_*.deb kirvalo-*-windows-x86_64.zip kirvalo-*-web.zip >SHA256SUMS)
echo "Checksums, in $build/SHA256SUMS:"
cat "$build/SHA256SUMS"

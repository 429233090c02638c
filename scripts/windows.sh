#!/usr/bin/env bash
# Cross-builds Kirvalo for 64-bit Windows in build-windows/ (CMake preset
# "windows"): one static kirvalo.exe, and the tests as Windows programs that
# Wine runs; given target names, only those (scripts/package.sh builds
# kirvalo alone). Every program is linked with -static, so that none needs
# MinGW's runtime DLLs, and with --no-insert-timestamp, so that its header
# carries no date of the link. Qt for Windows is built once, from Debian's own
# source of the Qt the machine has, and kept under ~/.cache/kirvalo/; later
# runs reuse it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
"$root/scripts/install-packages.sh" "${build_packages[@]}" "${windows_packages[@]}"

toolchain=$root/packaging/windows/mingw-w64-x86_64.cmake
# The host tools (moc, rcc, uic) come from Debian's Qt, so the Windows Qt is
# built from the source of exactly that version.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
# Qt's base, static, with the static C and C++ runtimes: kirvalo.exe then
# needs no DLL beside it. Left out: what the program does not use, and the
# tablet events, whose Wintab header Debian's source does not carry.
qt_options=(-release -static -static-runtime -opensource -confirm-license
    -xplatform win32-g++ -qt-host-path /usr -nomake examples -nomake tests
    -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz -no-feature-jpeg -no-feature-gif
    -no-icu -no-zstd -no-opengl -no-dbus -no-feature-tabletevent
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml)
# Debian keeps Qt's CMake files under the multiarch folder, where Qt's build
# does not look by itself.
qt_cmake_options=(-G Ninja
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake")
qt_key=$( (
    printf '%s\n' "$qt_version" "${qt_options[@]}" "${qt_cmake_options[@]}"
    cat "$toolchain"
) | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/kirvalo
qt_prefix=$cache/qt-${qt_version//[^0-9A-Za-z.]/_}-mingw-w64-$qt_key

# Fetches Debian's source package of Qt's base through apt, which checks it
# against the signed source index. The deb-src entries are the machine's own
# deb entries, in a private apt state, so the machine's apt configuration and
# its package lists are left as they are.
fetch_qt_source() {
    local into=$1 apt=$1/apt
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
    local list
    for list in /etc/apt/sources.list.d/*.sources; do
        [[ -e $list ]] || continue
        sed 's/^Types:.*/Types: deb-src/' "$list" >"$apt/sources.list.d/$(basename "$list")" || return
    done
    if [[ -f /etc/apt/sources.list ]]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt/sources.list"
    else
        : >"$apt/sources.list"
    fi
    local apt_options=(-o "Dir::Etc::sourcelist=$apt/sources.list"
        -o "Dir::Etc::sourceparts=$apt/sources.list.d" -o "Dir::State::Lists=$apt/lists"
        -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=$(id -un)")
    apt-get "${apt_options[@]}" update -qq &&
        (cd "$into" && apt-get "${apt_options[@]}" source -qq "qt6-base=$qt_version")
}

build_qt() {
    mkdir -p "$cache"
    # What an interrupted build left behind.
    rm -rf "$qt_prefix" "$cache"/qt-build.*/
    local work log started
    work=$(mktemp -d "$cache/qt-build.XXXXXX")
    log=$cache/qt-build.log
    started=$SECONDS
    echo "Building Qt $qt_version for Windows once, into $qt_prefix (about 15 minutes on 2 cores; log: $log)."
    # Each step is chained with && because errexit does not apply inside an if.
    if ! (
        fetch_qt_source "$work" &&
            mkdir -p "$work/build" &&
            cd "$work/build" &&
            "$work"/qt6-base-*/configure -prefix "$qt_prefix" "${qt_options[@]}" -- \
                "${qt_cmake_options[@]}" -DCMAKE_TOOLCHAIN_FILE="$toolchain" &&
            cmake --build . --parallel "$(nproc)" &&
            cmake --install .
    ) >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        rm -rf "$work" "$qt_prefix"
        echo "Building Qt for Windows failed; the whole log is in $log." >&2
        exit 1
    fi
    rm -rf "$work"
    touch "$qt_prefix/.complete"
    echo "Qt for Windows built in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s."
}

[[ -f $qt_prefix/.complete ]] || build_qt

echo "Cross-building Kirvalo for Windows in $root/build-windows against $qt_prefix."
export KIRVALO_WINDOWS_QT=$qt_prefix
cd "$root"
# A build tree made against another Qt is configured afresh.
fresh=()
if [[ -f build-windows/CMakeCache.txt ]] \
    && ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        build-windows/CMakeCache.txt; then
    fresh=(--fresh)
fi
cmake --preset windows "${fresh[@]}" >/dev/null
targets=()
(($# == 0)) || targets=(--target "$@")
cmake --build --preset windows -j"$(nproc)" "${targets[@]}"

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

source "$root/scripts/cross_qt.sh"

cross_name=mingw-w64
cross_title=Windows
cross_minutes=15
# Qt's base, static, with the static C and C++ runtimes: kirvalo.exe then
# needs no DLL beside it. Left out: what the program does not use, and the
# tablet events, whose Wintab header Debian's source does not carry.
cross_qt_options=(-release -static -static-runtime -opensource -confirm-license
    -xplatform win32-g++ -qt-host-path /usr -nomake examples -nomake tests
    -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz -no-feature-jpeg -no-feature-gif
    -no-icu -no-zstd -no-opengl -no-dbus -no-feature-tabletevent
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml)
# Debian keeps Qt's CMake files under the multiarch folder, where Qt's build
# does not look by itself.
cross_cmake_options=(-G Ninja
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake")
cross_toolchain=$root/packaging/windows/mingw-w64-x86_64.cmake
cross_key_files=("$cross_toolchain")
use_cross_qt

echo "Cross-building Kirvalo for Windows in $root/build-windows against $qt_prefix."
build_against_cross_qt windows build-windows KIRVALO_WINDOWS_QT "$@"

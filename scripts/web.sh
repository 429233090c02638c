#!/usr/bin/env bash
# Builds Kirvalo for web browsers in build-web/ (CMake preset "web"): the
# program as WebAssembly, with its page, and the tests that run under Node.js;
# given target names, only those (scripts/package.sh builds the site alone).
# The compiler is Debian's Emscripten. Qt for WebAssembly is built once, from
# Debian's own source of the Qt the machine has, and kept under
# ~/.cache/kirvalo/; later runs reuse it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
"$root/scripts/install-packages.sh" "${build_packages[@]}" "${web_packages[@]}"
source "$root/scripts/cross_qt.sh"
source "$root/scripts/emscripten_environment.sh"

cross_name=wasm
cross_title=WebAssembly
cross_minutes=12
# Qt's base, static, without threads (a page would need cross-origin isolation
# headers from its server for them). OpenGL stays: Qt 6.4 draws its windows
# in the page through WebGL. Left out: what the program does not use. Built
# for size, which is what a download is about.
cross_qt_options=(-release -static -optimize-size -opensource -confirm-license
    -platform wasm-emscripten -qt-host-path /usr -nomake examples -nomake tests
    -no-feature-thread -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz
    -no-feature-jpeg -no-feature-gif -no-icu -no-zstd -no-dbus
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml)
cross_cmake_options=(-G Ninja
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake")
cross_toolchain=$emscripten_toolchain
cross_key_files=("$cross_toolchain" "$emscripten_version_file")
use_cross_qt

echo "Building Kirvalo for web browsers in $root/build-web against $qt_prefix."
build_against_cross_qt web build-web KIRVALO_WEB_QT "$@"

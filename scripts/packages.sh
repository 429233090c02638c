# The Debian packages the program needs to build and run; sourced by the
# run, test and package scripts. fontconfig's headers let the window read the
# font configuration while Qt connects to the display; Qt's French catalogue
# puts Qt's own words in French.
# shellcheck disable=SC2034
build_packages=(g++ cmake make qt6-base-dev libgl-dev libfontconfig-dev fonts-liberation2
    qt6-translations-l10n)
# ... and what the tests need on top: the packaging checks validate the desktop
# entry and metainfo (python3 reads the metainfo), build the Debian package and
# check it with lintian, read the manual pages (the French one in a French
# locale, made with locales) and compile the Windows resources; clang-format
# checks that the tree follows .clang-format; the screen-reader test runs the
# program on a private X display and D-Bus session with the AT-SPI bus, and
# reads it through pyatspi; the ignored-options test finds the program's window
# on a private X display and photographs it (xdotool, xwininfo, xwd); lupdate
# (from qt6-l10n-tools) lists the words the window shows; reprotest builds the
# packages a second time, on disorderfs, and diffoscope shows how they differ
# from the first (reading zips with unzip, other files with xxd); the web
# test opens the page in Debian's Chromium, drives it through the DevTools
# protocol (python3-websocket) and compares its pictures (python3-pil).
test_packages=(desktop-file-utils appstream dpkg-dev file binutils-mingw-w64-x86-64 clang-format
    lintian man-db locales xvfb dbus-daemon dbus-bin at-spi2-core python3-pyatspi procps
    xdotool x11-utils x11-apps qt6-l10n-tools python3 reprotest disorderfs
    diffoscope-minimal unzip xxd chromium python3-websocket python3-pil)
# ... and what scripts/package.sh needs on top of the build packages: git
# gives the date of the last commit, which the packages carry, and
# strip-nondeterminism puts the zip's files in order.
package_packages=(dpkg-dev file git strip-nondeterminism)
# ... and what scripts/windows.sh needs to cross-build the Windows program:
# the MinGW-w64 compilers, Ninja and the source tools that fetch and unpack
# Debian's source of Qt (Debian's own Qt, from the build packages, supplies
# the host tools), Wine to run what it builds, and ImageMagick to take the
# picture of its window.
windows_packages=(g++-mingw-w64-x86-64-posix ninja-build dpkg-dev xz-utils perl wine64 imagemagick)
# ... and what the benchmarks in bench/ need on top of the build packages: a
# private X display, and the tools that watch it for the window's mapping.
bench_packages=(xvfb xdotool x11-utils)
# ... and what scripts/web.sh needs to build the program for web browsers:
# Debian's Emscripten (which brings Node.js and Binaryen), Ninja and the
# source tools that fetch and unpack Debian's source of Qt.
web_packages=(emscripten ninja-build dpkg-dev xz-utils perl)

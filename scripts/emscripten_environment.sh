# What Debian's Emscripten needs around it to build Qt and Kirvalo; sourced by
# scripts/web.sh and bench/web_load.sh.
#
# - Qt's build reads $EMSDK/.emscripten for the folder of emcc, relative to
#   $EMSDK, and runs emcc from there; Debian's own file names an absolute
#   folder. So EMSDK is a small folder of ours, under ~/.cache/kirvalo/, whose
#   .emscripten names "emscripten", in which emcc is Debian's.
# - emcc's JavaScript optimiser needs Debian's acorn, which Node.js finds
#   through NODE_PATH when the node on the PATH is not Debian's.
# - emcc is Python and is run by EMSDK_PYTHON: Debian's python3, whatever
#   python3 comes first on the PATH.

emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
emscripten_version_file=/usr/share/emscripten/emscripten-version.txt

EMSDK=${XDG_CACHE_HOME:-$HOME/.cache}/kirvalo/emsdk
mkdir -p "$EMSDK/emscripten"
echo "EMSCRIPTEN_ROOT = 'emscripten'" >"$EMSDK/.emscripten"
ln -sfn /usr/bin/emcc "$EMSDK/emscripten/emcc"
export EMSDK
export NODE_PATH=/usr/share/nodejs
export EMSDK_PYTHON=/usr/bin/python3

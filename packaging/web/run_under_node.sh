#!/usr/bin/env bash
# run_under_node.sh PROGRAM.js [ARGUMENT...]
#
# Runs a program built for WebAssembly under Node.js, as the web build's tests
# do (run_under_node.js starts it). Emscripten's start-up code fetches the
# .wasm beside it with fetch() when there is one, which on Node.js takes a
# path for an address: with Node's fetch turned off, it reads the file
# instead.
set -euo pipefail
exec node --no-experimental-fetch "$(dirname "${BASH_SOURCE[0]}")/run_under_node.js" "$@"

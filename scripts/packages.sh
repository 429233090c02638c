# The Debian packages the program needs to build and run; sourced by the
# run and test scripts.
# shellcheck disable=SC2034
build_packages=(g++ cmake make qt6-base-dev libgl-dev fonts-liberation2)
# ... and what the tests need on top.
test_packages=()

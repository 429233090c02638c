#!/usr/bin/env bash
# Kirvalo takes no command line: started with Qt's own options (-reverse,
# -qwindowtitle, -stylesheet, -style), it must show the window exactly as it
# does without them. The program runs twice on a private Xvfb display with no
# window manager; each time its window is found by the program's process id,
# and its title, its place and size (xwininfo) and its picture (xwd, once it
# has held still for a second) are taken from the X server. The second run
# must show the same title, place and picture as the first.
# Argument: the program.
set -euo pipefail
program=$1

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_session.sh"
start_private_display
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# A style sheet that would show at once: large type and other colours.
printf '* { background: yellow; color: blue; font: 24px serif; }\n' >"$work/look.qss"

# Stops the program and collects its exit status.
stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Starts the program with the given arguments; sets window to its window.
start() {
    "$program" "$@" >"$work/program.log" 2>&1 &
    app_pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1) \
        || fail "no window of the program appeared (arguments: $*): $(cat "$work/program.log")"
}

# Where the window is and how large, as the X server places it.
placement() {
    xwininfo -id "$window" | grep -E '^ +(Absolute upper-left [XY]|Width|Height):'
}

start
settled_picture "$window" "$work/plain.xwd"
plain_title=$(xdotool getwindowname "$window")
plain_place=$(placement)
stop "$app_pid"

start -reverse -qwindowtitle X -stylesheet "$work/look.qss" -style fusion
settled_picture "$window" "$work/options.xwd"
title=$(xdotool getwindowname "$window")
[[ $title == "$plain_title" ]] || fail "the title is '$title' with the options, '$plain_title' without"
place=$(placement)
[[ $place == "$plain_place" ]] \
    || fail "the window is placed otherwise with the options: $place, without: $plain_place"
cmp -s "$work/plain.xwd" "$work/options.xwd" \
    || fail "the window looks different with the options ($(cmp -l "$work/plain.xwd" "$work/options.xwd" | wc -l) bytes of its picture differ)"
echo "The same title ('$title'), place and size and picture with and without the options:"
echo "$place"

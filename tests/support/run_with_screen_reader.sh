#!/usr/bin/env bash
# A program as a screen reader meets it on a desktop: starts a private X
# display (Xvfb), a private D-Bus session and the accessibility bus of
# at-spi2-core, starts the program on them with Qt's AT-SPI bridge on, and
# hands over to an AT-SPI client that reads the window and uses it by actions
# alone, as Orca does; the client ends the program with its "Quitter" button.
# Every process started here is stopped on the way out, whatever the outcome.
# Arguments: the program, the AT-SPI client script, and how many times to run
# the program and the client in turn on the same buses (once by default).
set -euo pipefail
program=$1 client=$2 runs=${3:-1}

source "$(dirname "${BASH_SOURCE[0]}")/private_session.sh"

# Nothing of the user's session is used: the test's own folders and buses.
unset AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME"

start_private_display

# The session bus, listening in the work folder.
dbus-daemon --session --nofork --nopidfile --address="unix:dir=$work" --print-address=3 \
    3>"$work/session-bus" 2>"$work/session-bus.log" &
wait_for_line "$work/session-bus" dbus-daemon "$work/session-bus.log"
DBUS_SESSION_BUS_ADDRESS=$(<"$work/session-bus")
export DBUS_SESSION_BUS_ADDRESS

# The accessibility bus: its launcher starts it at once and answers for it on
# the session bus; the registry starts with the first client that asks.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
for attempt in {1..600}; do
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    ((attempt < 600)) || fail "the accessibility bus did not start: $(cat "$work/at-spi.log")"
    sleep 0.1
done

# The program, on the X display, with Qt's bridge to the accessibility bus on
# whatever the desktop's settings say, as for a user whose reader is running.
# The client finds the program's process in KIRVALO_PID.
for ((run = 1; run <= runs; ++run)); do
    : >"$work/program.log"
    QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$program" >"$work/program.log" 2>&1 &
    program_pid=$!

    # Debian's own Python, which holds pyatspi.
    KIRVALO_PID=$program_pid /usr/bin/python3 "$client" \
        || fail "the AT-SPI client failed in run $run; the program said: $(cat "$work/program.log")"

    expect_end_after_quitter "$program_pid" "$work/program.log"
done
echo "Quitter ended the program with status 0, $runs time(s) out of $runs."

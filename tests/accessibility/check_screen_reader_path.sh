#!/usr/bin/env bash
# The window as a screen reader meets it on a desktop: starts a private X
# display (Xvfb), a private D-Bus session and the accessibility bus of
# at-spi2-core, starts the program on them with Qt's AT-SPI bridge on, and
# hands over to an AT-SPI client that reads the window and uses it by actions
# alone, as Orca does; the client ends the program with its "Quitter" button.
# Every process started here is stopped on the way out, whatever the outcome.
# Arguments: the program, the AT-SPI client script.
set -euo pipefail
program=$1 client=$2

# The script leads a session and process group of its own, which holds the
# services and whatever they start in turn (the accessibility bus, its
# registry), so that the way out can find them all.
if [[ $(cut -d' ' -f6 /proc/$$/stat) != "$$" ]]; then
    exec setsid --wait bash "$0" "$@"
fi

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
# The group's processes but this shell and its subshells; a process that has
# ended and waits for its parent to collect it is gone already.
others_in_group() {
    local pid stat
    for pid in $(pgrep -g $$); do
        ((pid == $$ || pid == BASHPID)) && continue
        stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
        stat=${stat##*) }
        [[ ${stat%% *} == Z ]] || echo "$pid"
    done
}
stop_everything() {
    local status=$? others
    set +e
    others=$(others_in_group)
    [[ -n $others ]] && kill $others 2>/dev/null
    for _ in {1..50}; do
        others=$(others_in_group)
        [[ -z $others ]] && break
        sleep 0.1
    done
    if [[ -n $others ]]; then
        echo "Still running after 5 s, killed: $(ps -o pid=,args= -p "${others//$'\n'/,}")" >&2
        kill -KILL $others 2>/dev/null
    fi
    wait 2>/dev/null
    rm -rf "$work"
    exit "$status"
}
trap stop_everything EXIT
trap 'exit 130' INT TERM

# Waits up to a minute for a service to write a line into a file.
wait_for_line() {
    local file=$1 service=$2 log=$3
    for _ in {1..600}; do
        [[ -s $file ]] && (($(wc -l <"$file") > 0)) && return 0
        sleep 0.1
    done
    fail "$service did not start: $(cat "$log")"
}

# Nothing of the user's session is used: the test's own folders and buses.
unset AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME"

# The display: Xvfb picks a free display number and writes it down.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
wait_for_line "$work/display" Xvfb "$work/xvfb.log"
export DISPLAY=:$(<"$work/display")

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
: >"$work/program.log"
QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$program" >"$work/program.log" 2>&1 &
program_pid=$!

# Debian's own Python, which holds pyatspi.
/usr/bin/python3 "$client" || fail "the AT-SPI client failed; the program said: $(cat "$work/program.log")"

for _ in {1..300}; do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null \
    && fail "the program still runs 30 s after Quitter; it said: $(cat "$work/program.log")"
status=0
wait "$program_pid" || status=$?
((status == 0)) || fail "the program ended with status $status; it said: $(cat "$work/program.log")"
echo "Quitter ended the program with status 0."

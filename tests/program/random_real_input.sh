#!/usr/bin/env bash
# A random user on a real X display: clicks anywhere on the window and on its
# boxes, and keys (Return, Escape, Space, Tab, Alt+C, Alt+E), made with
# xdotool in bursts of ten. Every other burst is made while the program is
# stopped (SIGSTOP, standing in for a busy machine), so that it finds the
# whole burst at once, clicks and keys queued behind the answers to boxes. The program must
# never end on its own: a test build aborts when input starts a handler
# while another runs. When the random user hits « Quitter », the program must
# have ended with status 0, and starts again.
# Arguments: the program, the number of runs, the number of actions a run.
set -euo pipefail
program=$1 runs=$2 actions=$3

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_session.sh"
start_private_display
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# Starts the program; sets pid, and x, y, width and height of its window.
start() {
    "$program" >"$work/program.log" 2>&1 &
    pid=$!
    local window
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) \
        || fail "no window of the program appeared: $(cat "$work/program.log")"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    x=$X y=$Y width=$WIDTH height=$HEIGHT
}

keys=(Return Return Escape space Tab alt+c alt+c alt+e)
random_action() {
    if ((RANDOM % 2)); then
        echo "mousemove $((x + RANDOM % width)) $((y + RANDOM % height)) click 1"
    else
        echo "key --delay 0 ${keys[RANDOM % ${#keys[@]}]}"
    fi
}

RANDOM=${KIRVALO_RANDOM_START:-1729}
quits=0
for ((run = 1; run <= runs; ++run)); do
    start
    for ((done = 0; done < actions; done += 10)); do
        burst=""
        for _ in {1..10}; do
            burst+=" $(random_action)"
        done
        stopped=$((RANDOM % 2))
        # The last burst may have ended the program (« Quitter ») after the
        # check below: then there is nothing to stop, and the check finds it.
        ((stopped)) && { kill -STOP "$pid" 2>/dev/null || true; }
        # shellcheck disable=SC2086
        xdotool $burst
        ((stopped)) && sleep 0.1 && { kill -CONT "$pid" 2>/dev/null || true; }
        sleep 0.05
        if ! kill -0 "$pid" 2>/dev/null || [[ $(ps -o stat= -p "$pid") == Z* ]]; then
            status=0
            wait "$pid" || status=$?
            ((status == 0)) \
                || fail "run $run: the program ended with status $status after $done actions: $(cat "$work/program.log")"
            ((++quits))
            start
        fi
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
done
echo "$runs runs of $actions random actions: no abort; « Quitter » ended the program with status 0 $quits times."

# What the test scripts that start services share; they source it first.
#
# The script leads a session and process group of its own, which holds the
# services and whatever they start in turn (the accessibility bus and its
# registry, Wine's server and its Windows services), so that the way out can
# find them all: every process of the group is stopped on the way out,
# whatever the outcome, and the work folder ($work) removed. The script waits
# for services to say they are ready, starts a private X display, photographs
# a window once it holds still, and waits for a program to end after Quitter.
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

# Starts a private X display (Xvfb, no window manager) and exports DISPLAY;
# Xvfb picks a free display number and writes it down.
start_private_display() {
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
    wait_for_line "$work/display" Xvfb "$work/xvfb.log"
    export DISPLAY=:$(<"$work/display")
}

# The picture of X window $1, as the X server holds it (xwd), in $2 once it has
# held still for a second: painted, and no longer changing.
settled_picture() {
    local window=$1 picture=$2 still=0
    xwd -silent -id "$window" -out "$picture"
    for _ in {1..300}; do
        sleep 0.1
        xwd -silent -id "$window" -out "$work/next.xwd"
        if cmp -s "$picture" "$work/next.xwd"; then
            ((++still == 10)) && return 0
        else
            still=0
            mv "$work/next.xwd" "$picture"
        fi
    done
    fail "the window's picture did not hold still"
}

# Waits up to 30 s for the program of process $1 to end after a press of
# Quitter, and fails unless it ended with status 0; $2 is the program's log.
expect_end_after_quitter() {
    local pid=$1 log=$2 status=0
    for _ in {1..300}; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program still runs 30 s after Quitter; it said: $(cat "$log")"
    wait "$pid" || status=$?
    ((status == 0)) || fail "the program ended with status $status; it said: $(cat "$log")"
}

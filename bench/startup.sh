#!/usr/bin/env bash
# shellcheck disable=SC2086  # number lists are split on purpose
# Start-up of Kirvalo against an empty Qt 6 window of the same size (651 x 632,
# bench/baselines/emptyqt.cpp): the wall time from launch until the window is
# mapped, and VmRSS at that moment. Both are built in Release (-O2) in
# build-bench/ and run in turn, A B A B ..., on a private Xvfb with no window
# manager; the ratios A/B are taken per round and their median is given.
#
# usage: bench/startup.sh [-n ROUNDS] [--warmup N]      (defaults: 15 rounds, 2 warm-up)
#
# t0 is read just before the fork. t1 is when `xev -root -event substructure`
# reports a MapNotify and `xdotool search --onlyvisible --name` then finds the
# window by its title (a window found by a 0.1 s poll instead, with no event
# seen, is marked '~'). Mapped is not yet painted. VmRSS and VmHWM are read from
# /proc/PID/status right after t1; the program is then ended with SIGTERM.
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rounds=15 warmup=2 timeout=30
die() { echo "startup.sh: $*" >&2; exit 2; }
while (($#)); do
    case $1 in
        -n) rounds=${2:?-n ROUNDS}; shift 2 ;;
        --warmup) warmup=${2:?--warmup N}; shift 2 ;;
        -h|--help) sed -n '3,/^set -u/{/^set -u/d; s/^# \{0,1\}//; p}' "$0"; exit 0 ;;
        *) die "unknown argument $1 (see --help)" ;;
    esac
done
[[ $rounds =~ ^[1-9][0-9]*$ && $warmup =~ ^[0-9]+$ ]] || die "bad -n or --warmup"

source "$root/scripts/packages.sh"
"$root/scripts/install-packages.sh" "${build_packages[@]}" "${bench_packages[@]}" || exit 2
echo "# building the program and the empty window in $root/build-bench (Release, -O2)"
cmake -S "$root/bench" -B "$root/build-bench" -DCMAKE_BUILD_TYPE=Release >/dev/null || exit 2
cmake --build "$root/build-bench" --target kirvalo emptyqt -j"$(nproc)" >/dev/null || exit 2
names=(A B)
titles=('^Kirvalo' '^Empty$')
commands=("$root/build-bench/kirvalo/app/kirvalo" "$root/build-bench/emptyqt")

export QT_QPA_PLATFORM=xcb
tmp=$(mktemp -d /tmp/kirvalo-startup.XXXXXX) || exit 2
xvfb_pid='' xev_pid='' app_pid=''
exec {napfd}<> <(:)                     # a pipe nobody writes to: read -t on it
nap() { read -rt "$1" -u "$napfd" _; }  # is a sleep that forks nothing
now() { t=${EPOCHREALTIME//[!0-9]/}; }  # microseconds, into $t
alive() {  # PID exists and is not a zombie
    local s
    { read -r s <"/proc/$1/stat"; } 2>/dev/null && [[ ${s##*) } != Z* ]]
}
stop_app() {  # SIGTERM, SIGKILL after 3 s
    local i
    kill -TERM "$app_pid" 2>/dev/null
    for ((i = 0; i < 300; i++)); do alive "$app_pid" || break; nap 0.01; done
    kill -KILL "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=''
}
cleanup() {
    trap - EXIT HUP INT TERM
    [[ -n $app_pid ]] && stop_app
    for p in $xev_pid $xvfb_pid; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    rm -rf "$tmp"
}
trap cleanup EXIT; trap 'exit 129' HUP; trap 'exit 130' INT; trap 'exit 143' TERM

start_xvfb() {  # on the first free display from :77 up; sets DISPLAY and xvfb_pid
    local n i
    for ((n = 77; n < 200; n++)); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
        xvfb_pid=$! && export DISPLAY=":$n"
        for ((i = 0; i < 100; i++)); do  # if our Xvfb dies, another took :n first
            alive "$xvfb_pid" || break
            xdotool getdisplaygeometry >/dev/null 2>&1 && alive "$xvfb_pid" && return 0
            nap 0.1
        done
        kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=''
    done
    die "could not start Xvfb"
}
found() { [[ -n $(xdotool search --onlyvisible --name "$1" 2>/dev/null) ]]; }

run_once() {  # $1 title, $2 command; sets us (t1 - t0), mark, rss, hwm
    local title=$1 command=$2 line t t0 t1='' i k v
    for ((i = 0; i < 50; i++)); do found "$title" || break; nap 0.1; done
    ((i < 50)) || die "a window matching '$title' is up before the launch"
    while read -rt 0.01 -u "$evfd" _; do :; done  # drain
    mark=' '
    now; t0=$t
    (exec {napfd}<&- {evfd}<&- >>"$tmp/app.log" 2>&1; exec "$command") &
    app_pid=$!
    while [[ -z $t1 ]]; do
        now; ((t - t0 < timeout * 1000000)) || { echo "timeout after ${timeout}s" >&2; return 1; }
        alive "$app_pid" || { echo "$command exited before showing its window" >&2; return 1; }
        if read -rt 0.1 -u "$evfd" line; then
            [[ $line == MapNotify* ]] && { now; found "$title" && t1=$t; }
        elif found "$title"; then
            now; t1=$t; mark='~'
        fi
    done
    rss=0 hwm=0
    while read -r k v _; do
        case $k in VmRSS:) rss=$v ;; VmHWM:) hwm=$v ;; esac
    done 2>/dev/null <"/proc/$app_pid/status"
    stop_app
    us=$((t1 - t0))
}
stats() {  # FORMAT DIVISOR NUMBERS...: prints "median min max", each / DIVISOR
    local f=$1 d=$2; shift 2
    printf '%s\n' "$@" | sort -g | awk -v f="$f" -v d="$d" '{ v[NR] = $1 / d } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf f " " f " " f "\n", m, v[1], v[NR] }'
}

start_xvfb
coproc XEV { exec xev -root -event substructure 2>&1; }
xev_pid=$XEV_PID evfd=${XEV[0]}
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
echo "# $cpu, $(nproc) cores; Xvfb $DISPLAY 1280x1024x24, no window manager"
echo "# $rounds rounds + $warmup warm-up, interleaved"
for k in "${!commands[@]}"; do echo "# ${names[k]}: /${titles[k]}/  ${commands[k]}"; done
times=() rsss=() hwms=()
for ((i = 1 - warmup; i <= rounds; i++)); do
    for k in "${!commands[@]}"; do
        run_once "${titles[k]}" "${commands[k]}" || { tail -5 "$tmp/app.log" >&2; exit 1; }
        ((i < 1)) && label=warm-up || label="round $i/$rounds"
        printf '%s %-12s %8s ms%s  VmRSS %7d KiB  VmHWM %7d KiB\n' "${names[k]}" "$label" \
            "$(awk -v u="$us" 'BEGIN { printf "%.1f", u / 1000 }')" "$mark" "$rss" "$hwm"
        ((i < 1)) || times[k]+="$us " rsss[k]+="$rss " hwms[k]+="$hwm "
    done
done
echo
for k in "${!commands[@]}"; do
    read -r m lo hi < <(stats %.1f 1000 ${times[k]})
    read -r r _ < <(stats %.0f 1 ${rsss[k]})
    read -r h _ < <(stats %.0f 1 ${hwms[k]})
    printf '%s time to map: median %s ms (min %s, max %s) | median VmRSS %s KiB, VmHWM %s KiB\n' \
        "${names[k]}" "$m" "$lo" "$hi" "$r" "$h"
done
per_round() {  # A's and B's figures, one ratio a line
    paste -d' ' <(printf '%s\n' $1) <(printf '%s\n' $2) | awk '{ printf "%.3f\n", $1 / $2 }'
}
read -r tm tlo thi < <(stats %.3f 1 $(per_round "${times[0]}" "${times[1]}"))
read -r mm mlo mhi < <(stats %.3f 1 $(per_round "${rsss[0]}" "${rsss[1]}"))
echo "A/B time per round: median $tm (min $tlo, max $thi)"
echo "A/B VmRSS per round: median $mm (min $mlo, max $mhi)"
# The fastest run of each is the least disturbed by anything else on the
# machine: their ratio is a second look at the time, steadier on a busy host.
read -r _ alo _ < <(stats %.1f 1000 ${times[0]})
read -r _ blo _ < <(stats %.1f 1000 ${times[1]})
echo "A/B fastest run: $(awk -v a="$alo" -v b="$blo" 'BEGIN { printf "%.3f", a / b }') ($alo ms / $blo ms)"

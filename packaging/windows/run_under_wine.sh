#!/usr/bin/env bash
# Runs a Windows program of the Windows build under Wine: the pictures'
# embedder while building, the tests while testing; with --keep-server and
# --end-server, starts and stops Wine's server around the tests. Wine keeps
# its Windows folders in a prefix of Kirvalo's own, made on first use, so that
# ~/.wine is left alone. It is told not to offer to install Mono or Gecko, which nothing
# here uses, not to write desktop menu entries, and to print none of its own
# debugging. Wine is called by the paths of Debian's wine64 package, which
# installs no front end on the PATH by itself.
set -euo pipefail
export WINEPREFIX=${KIRVALO_WINE_PREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/kirvalo/wine}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
# A program started here has no Windows console, and Qt would then send its
# messages, and Qt Test its report, to the debugger's log, which nobody reads:
# they go to the standard streams instead.
export QT_FORCE_STDERR_LOGGING=1
# Wine drops the variables whose names begin with QT_ on the way to a Windows
# program; Windows reads names whatever their case, so they go on in lower
# case (the tests' QT_QPA_PLATFORM=offscreen among them).
for name in $(compgen -e); do
    if [[ $name == QT_* ]]; then
        export "${name,,}=${!name}"
    fi
done
if [[ ! -f $WINEPREFIX/system.reg ]]; then
    mkdir -p "$WINEPREFIX"
    /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
    /usr/lib/wine/wineserver64 --wait
fi
# The tests keep Wine's server running from the first test to the last, so
# that each does not wait for Wine's services to start anew.
case ${1:-} in
--keep-server)
    # The server, and the Windows services that the first program starts,
    # run on by themselves, holding none of the caller's streams open (a test
    # ends for CTest when its output closes).
    setsid /usr/lib/wine/wineserver64 --persistent </dev/null >/dev/null 2>&1 &
    exec /usr/lib/wine/wine64 cmd /c exit 0 </dev/null >/dev/null 2>&1
    ;;
--end-server)
    # The server may have ended by itself before the last test (seen with a
    # prefix made in the same run); there is then nothing to stop, and
    # wineserver says so with status 1.
    /usr/lib/wine/wineserver64 --kill 2>/dev/null || true
    exit 0
    ;;
esac
exec /usr/lib/wine/wine64 "$@"

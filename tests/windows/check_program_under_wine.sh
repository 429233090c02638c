#!/usr/bin/env bash
# kirvalo.exe as a Windows user meets it, under Wine: one file that needs no
# DLL beside it and opens no console window, started on a private X display
# with Qt's Windows platform (the other Windows tests use the offscreen one).
# The window is found by its title; its client area must measure 651 x 632
# pixels, as on Linux; a click on « Quitter » must end the program with
# status 0, and it must have written nothing. The window's picture, in use, is
# saved for the README.
# Arguments: the Wine runner, kirvalo.exe, the MinGW objdump, the picture to write.
set -euo pipefail
runner=$1 program=$2 objdump=$3 picture=$4
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_session.sh"

# One file: a program of the Windows GUI subsystem that imports only Windows'
# own DLLs, none of Qt's, nor MinGW's C++ runtime, gcc or threads libraries.
headers=$("$objdump" -p "$program")
grep -q '^Subsystem.*(Windows GUI)$' <<<"$headers" || fail "$program is not a Windows GUI program"
foreign=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | grep -iE '^(qt|lib)' || true)
[[ -z $foreign ]] || fail "$program needs DLLs that Windows does not have: $foreign"

# Wine in a prefix of the test's own, so that its server and Windows services
# belong to this script's group and stop with it.
export KIRVALO_WINE_PREFIX=$work/wine
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
start_private_display
# The prefix is made before the program starts, so that whatever the program
# writes is newer than the mark.
"$runner" cmd /c exit 0
touch "$work/before-program"

"$runner" "$program" >"$work/program.log" 2>&1 &
program_pid=$!
title='Kirvalo! - Create by Marquelin'
# Searched again and again rather than with --sync: Wine makes and destroys
# windows as it starts, and xdotool ends on an X error when one goes while it
# reads it.
window=
for ((tries = 0; tries < 240; ++tries)); do
    window=$(xdotool search --onlyvisible --name "^${title//!/\\!}\$" 2>/dev/null | head -n 1) || true
    [[ -n $window ]] && break
    sleep 0.5
done
[[ -n $window ]] || fail "no window titled '$title' appeared: $(cat "$work/program.log")"

# Wine leaves the frame to the window manager, and there is none: the X
# window is the client area.
size=$(xwininfo -id "$window" | sed -n 's/^ *\(Width\|Height\): *//p' | paste -sd x)
[[ $size == 651x632 ]] || fail "the client area measures $size, not 651x632"

# The README's picture shows the window in use, as on Linux: 6 bands, Brun,
# Noir, Noir, Rouge, and the value calculated. The places are the controls'
# centres, in pixels from the client area's corner.
for place in \
    "480 144" \
    "23 222" \
    "135 206" \
    "247 206" \
    "359 238" \
    "181 476"; do
    read -r x y <<<"$place"
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.3
done

settled_picture "$window" "$work/window.xwd"
mkdir -p "$(dirname "$picture")"
convert "xwd:$work/window.xwd" "png:$picture"

# « Quitter » stands at 512, 592 and measures 137 x 25 pixels.
xdotool mousemove --window "$window" 580 604 click 1
expect_end_after_quitter "$program_pid" "$work/program.log"
# The program writes nothing: no file in the Windows drive (settings, logs,
# caches), no key of its own or of Qt's in the registry, once Wine has saved it.
WINEPREFIX=$KIRVALO_WINE_PREFIX /usr/lib/wine/wineserver64 --wait
written=$(find "$KIRVALO_WINE_PREFIX/drive_c" -newer "$work/before-program" -print)
[[ -z $written ]] || fail "the program wrote these files: $written"
keys=$(grep -iE '^\[.*(kirvalo|qtproject|trolltech)' "$KIRVALO_WINE_PREFIX"/*.reg || true)
[[ -z $keys ]] || fail "the program wrote these registry keys: $keys"

echo "kirvalo.exe under Wine: window '$title', client area $size, Quitter ended it with status 0, nothing written; picture in $picture."

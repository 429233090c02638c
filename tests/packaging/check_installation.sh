#!/usr/bin/env bash
# Installs the build into a temporary prefix, as `cmake --install` does for a
# user, and checks what lands there: the files, the desktop entry and the
# AppStream metainfo (validated by desktop-file-validate and appstreamcli),
# the icons, the manual pages (found and read by man), and that the installed
# program starts.
# Arguments: build tree, project home page, project version.
set -euo pipefail
build=$1 home_page=$2 version=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/installed_files.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$(mktemp -d) locales=$(mktemp -d)
trap 'rm -rf "$prefix" "$locales"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

diff -u <(printf '%s\n' "${installed_files[@]}" | LC_ALL=C sort) \
    <(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort) \
    || fail "the installed files differ from the expected ones (-expected +installed)"
[[ -z $(find "$prefix" -type l) ]] || fail "the installation holds symbolic links"
[[ -x $prefix/bin/kirvalo ]] || fail "bin/kirvalo is not executable"

# The desktop entry: valid, without a single warning; the menu shows the
# program's name under Education and Electronics, and the entry starts the
# installed program without a terminal, names the installed icon and has
# French words for a French desktop. StartupWMClass is the class Qt gives the
# window: the application name that app/main.cpp sets.
desktop=$prefix/share/applications/$app_id.desktop
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[[ -z $report ]] || fail "desktop-file-validate warns: $report"
entry() { sed -n "s/^$1=//p" "$desktop"; }
for key in Exec TryExec; do
    [[ $(PATH=$prefix/bin command -v "$(entry "$key")") == "$prefix/bin/kirvalo" ]] \
        || fail "$key=$(entry "$key") does not start the installed program"
done
for key in GenericName Comment Keywords; do
    french=$(entry "$key\[fr\]")
    [[ -n $french && $french != "$(entry "$key")" ]] || fail "no French $key in $app_id.desktop"
done
for typed in Name=Kirvalo StartupWMClass=Kirvalo Terminal=false 'Categories=Education;Electronics;'; do
    [[ $(entry "${typed%%=*}") == "${typed#*=}" ]] || fail "${typed%%=*}=$(entry "${typed%%=*}")"
done

# Each size of the icon the entry names is a PNG picture of the size its
# folder names; the scalable one is SVG.
icon=$(entry Icon)
for size in 32 48 64 128 256; do
    picture=$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png
    [[ -f $picture ]] || fail "Icon=$icon is not installed at ${size}x$size"
    [[ $(od -An -tx1 -N8 "$picture" | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$picture is not a PNG"
    read -r width height <<<"$(od -An -tu1 -j16 -N8 "$picture" \
        | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')"
    [[ $width == "$size" && $height == "$size" ]] \
        || fail "the ${size}x$size icon is a ${width}x$height picture"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" \
    || fail "the scalable icon is not an SVG picture"

# The metainfo: valid for AppStream, alone and together with the desktop entry
# and icons of the installed tree; it launches the desktop entry, provides the
# installed program under its licence, says what the program does as the menu
# does, in English and in French, and carries the project's home page and
# version.
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
# appstreamcli passes a file with remarks; here a single remark fails.
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) \
    || fail "appstreamcli validate: $report"
[[ $report == '✔ Validation was successful.' ]] || fail "appstreamcli validate: $report"
report=$(appstreamcli validate-tree --no-net --pedantic "$prefix" 2>&1) \
    || fail "appstreamcli validate-tree: $report"
[[ $report == '✔ Validation was successful.' ]] || fail "appstreamcli validate-tree: $report"
# The text of each element at an ElementTree path of the metainfo in the
# language $2 (untranslated without it), one a line; given @name instead, the
# attribute of that name.
component() {
    python3 - "$metainfo" "$@" <<'PYTHON'
import sys
import xml.etree.ElementTree as tree
path, wanted = sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else None
for element in tree.parse(sys.argv[1]).getroot().findall(path):
    if wanted and wanted.startswith('@'):
        print(element.get(wanted[1:]))
    elif element.get('{http://www.w3.org/XML/1998/namespace}lang') == wanted:
        print(element.text)
PYTHON
}
[[ $(component launchable) == "$(basename "$desktop")" ]] \
    || fail "the metainfo launches $(component launchable), not $(basename "$desktop")"
binary=$prefix/bin/$(component provides/binary)
[[ -f $binary && -x $binary ]] || fail "the metainfo provides $binary, which is not installed"
grep -qxF "License: $(component project_license)" "$prefix/share/doc/kirvalo/copyright" \
    || fail "the metainfo's licence $(component project_license) is not the one in copyright"
[[ $(component name) == "$(entry Name)" ]] || fail "the metainfo names $(component name)"
[[ $(component summary) == "$(entry Comment)" ]] \
    || fail "the metainfo's summary is not the desktop entry's comment"
[[ $(component summary fr) == "$(entry 'Comment\[fr\]')" ]] \
    || fail "the metainfo's French summary is not the desktop entry's French comment"
[[ -n $(component description/p fr) ]] || fail "no French description in the metainfo"
[[ $(component "url[@type='homepage']") == "$home_page" ]] \
    || fail "the metainfo's home page is $(component "url[@type='homepage']")"
[[ $(component screenshots/screenshot/image) == "${home_page}window.png" ]] \
    || fail "the metainfo's screenshot is $(component screenshots/screenshot/image)"
[[ $(component releases/release @version) == "$version" ]] \
    || fail "the metainfo's release is $(component releases/release @version)"

# The manual pages: `man kirvalo` shows the English page, and the French one
# to a French reader; man and groff find nothing to warn about; each says
# what the program does, that it takes no options and reads no files, where
# its home page is, and which version it describes. A French desktop has its
# locale; here it is made for the check alone.
export MANPATH=$prefix/share/man
unset LC_ALL LC_MESSAGES LANGUAGE
localedef -i fr_FR -f UTF-8 "$locales/fr_FR.UTF-8" || fail "localedef could not make fr_FR.UTF-8"
check_manual_page() {
    local language=$1 page=$2 name=$3 options=$4 files=$5 found text warnings
    found=$(LOCPATH=$locales LANG=$language man -w kirvalo) || fail "man -w kirvalo failed for $language"
    [[ $found == "$prefix/share/man/$page" ]] || fail "man kirvalo finds $found for $language"
    warnings=$(LOCPATH=$locales LANG=$language MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 \
        "$found" 2>&1 >/dev/null) || fail "man could not show $page: $warnings"
    [[ -z $warnings ]] || fail "man warns about $page: $warnings"
    [[ $(lexgrog "$found") == "$found: \"$name\"" ]] || fail "the name line of $page: $(lexgrog "$found")"
    # One line per paragraph, so that a phrase is found across the page's line breaks.
    text=$(LOCPATH=$locales LANG=$language MANWIDTH=1000 man -l "$found")
    for phrase in "$options" "$files" "$home_page"; do
        grep -qF -- "$phrase" <<<"$text" || fail "$page does not say '$phrase'"
    done
    # The last line names the program and its version.
    read -r program page_version _ <<<"$(tail -n1 <<<"$text")"
    [[ "$program $page_version" == "Kirvalo $version" ]] \
        || fail "$page is the page of $program $page_version, not of Kirvalo $version"
}
check_manual_page C.UTF-8 man1/kirvalo.1.gz \
    'kirvalo - resistor colour-code calculator (in French)' \
    'takes no options' 'reads no files'
check_manual_page fr_FR.UTF-8 fr/man1/kirvalo.1.gz \
    'kirvalo - calculatrice du code des couleurs des résistances' \
    'ne prend aucune option' 'ne lit aucun fichier'

# The installed program starts, and is still running after a few seconds.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/kirvalo" >/dev/null 2>&1 || status=$?
[[ $status == 124 ]] || fail "the installed program ended with status $status instead of running"

echo "installed ${#installed_files[@]} files; desktop entry, metainfo and manual pages valid"

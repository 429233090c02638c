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

# The desktop entry: valid, without a single warning, and saying what the menu shows.
desktop=$prefix/share/applications/$app_id.desktop
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[[ -z $report ]] || fail "desktop-file-validate warns: $report"
for line in \
    'Type=Application' \
    'Name=Kirvalo' \
    'Comment=Read the value of a resistor from its colour bands' \
    "Comment[fr]=Lire la valeur d'une résistance d'après ses anneaux de couleur" \
    'Icon=kirvalo' \
    'Exec=kirvalo' \
    'Terminal=false' \
    'StartupWMClass=Kirvalo' \
    'Categories=Education;Electronics;'; do
    grep -qxF -- "$line" "$desktop" || fail "no line '$line' in $app_id.desktop"
done

# The metainfo: valid for AppStream, alone and together with the desktop entry
# and icons of the installed tree, and carrying the project's own facts.
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
# appstreamcli passes a file with remarks; here a single remark fails.
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) \
    || fail "appstreamcli validate: $report"
[[ $report == '✔ Validation was successful.' ]] || fail "appstreamcli validate: $report"
report=$(appstreamcli validate-tree --no-net --pedantic "$prefix" 2>&1) \
    || fail "appstreamcli validate-tree: $report"
[[ $report == '✔ Validation was successful.' ]] || fail "appstreamcli validate-tree: $report"
for line in \
    "<id>$app_id</id>" \
    '<metadata_license>CC0-1.0</metadata_license>' \
    '<project_license>GPL-3.0-or-later</project_license>' \
    '<summary>Read the value of a resistor from its colour bands</summary>' \
    "<summary xml:lang=\"fr\">Lire la valeur d'une résistance d'après ses anneaux de couleur</summary>" \
    "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "<url type=\"homepage\">$home_page</url>" \
    "<image>${home_page}window.png</image>" \
    "<release version=\"$version\" " \
    '<content_rating type="oars-1.1"/>'; do
    grep -qF -- "$line" "$metainfo" || fail "no '$line' in $app_id.metainfo.xml"
done
grep -q '<p xml:lang="fr">' "$metainfo" || fail "no French description in $app_id.metainfo.xml"

# Each PNG icon is a PNG picture of the size its folder names; the scalable one is SVG.
for size in 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/kirvalo.png
    [[ $(od -An -tx1 -N8 "$icon" | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$icon is not a PNG"
    read -r width height <<<"$(od -An -tu1 -j16 -N8 "$icon" \
        | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')"
    [[ $width == "$size" && $height == "$size" ]] \
        || fail "the ${size}x$size icon is a ${width}x$height picture"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/kirvalo.svg" \
    || fail "the scalable icon is not an SVG picture"

# The manual pages: `man kirvalo` shows the English page, and the French one
# to a French reader; man and groff find nothing to warn about; each says
# what the program does, that it takes no options and reads no files, and
# where its home page is. A French desktop has its locale; here it is made
# for the check alone.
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

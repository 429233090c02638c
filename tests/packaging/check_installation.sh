#!/usr/bin/env bash
# Installs the build into a temporary prefix, as `cmake --install` does for a
# user, and checks what lands there: the files, the desktop entry and the
# AppStream metainfo (validated by desktop-file-validate and appstreamcli),
# the icons, and that the installed program starts.
# Arguments: build tree, project home page, project version.
set -euo pipefail
build=$1 home_page=$2 version=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/installed_files.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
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

# The installed program starts, and is still running after a few seconds.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/kirvalo" >/dev/null 2>&1 || status=$?
[[ $status == 124 ]] || fail "the installed program ended with status $status instead of running"

echo "installed ${#installed_files[@]} files; desktop entry and metainfo valid"

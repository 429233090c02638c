#!/usr/bin/env bash
# Compiles the Windows resources of the program with the MinGW resource
# compiler, as a Windows build does, then reads the compiled resources back and
# checks the version information and the program's icon. Given a program,
# reads its resources instead, as Explorer finds them in kirvalo.exe.
# Arguments: windres, source tree, build tree, project version[, program].
set -euo pipefail
windres=$1 source=$2 build=$3 version=$4 program=${5:-}

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v "$windres" >/dev/null || fail "$windres not found (scripts/packages.sh installs it)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [[ -n $program ]]; then
    "$windres" -i "$program" -O rc >"$work/kirvalo.txt" \
        || fail "the resources of $program cannot be read"
else
    # Debian's MinGW binutils come without the MinGW compiler that windres
    # calls as its preprocessor by default; the host's preprocessor does the
    # same job.
    "$windres" --preprocessor=cpp -I "$source" -I "$build/generated" \
        "$source/packaging/windows/kirvalo.rc" -O res -o "$work/kirvalo.res" \
        || fail "packaging/windows/kirvalo.rc does not compile"
    "$windres" -i "$work/kirvalo.res" -O rc >"$work/kirvalo.txt" \
        || fail "the compiled resources cannot be read back"
fi
resources=$work/kirvalo.txt

IFS=. read -r major minor patch tweak <<<"$version"
numbers="$major, $minor, $patch, $tweak"
for line in \
    " FILEVERSION $numbers" \
    " PRODUCTVERSION $numbers" \
    " FILEOS 0x40004" \
    " FILETYPE 0x1" \
    "    BLOCK \"040c04b0\"" \
    "      VALUE \"FileVersion\", \"$version\"" \
    "      VALUE \"ProductVersion\", \"$version\"" \
    "      VALUE \"ProductName\", \"Kirvalo\"" \
    "      VALUE \"OriginalFilename\", \"kirvalo.exe\"" \
    "    VALUE \"Translation\", 0x40c, 1200"; do
    grep -qxF -- "$line" "$resources" || fail "no line '$line' in the compiled resources:
$(cat "$resources")"
done
grep -q '1 VERSIONINFO' "$resources" || fail "the version information is not resource 1"

# The icon group holds the one picture of resources/kirvalo.ico: 32 x 32, 16
# colours, 4 bits a pixel, as many bytes as the file's picture.
ico=$source/resources/kirvalo.ico
read -r reserved type count <<<"$(od -An -tu2 -N6 "$ico")"
[[ $reserved == 0 && $type == 1 && $count == 1 ]] || fail "$ico is not an icon file with one picture"
read -r width height colours <<<"$(od -An -tu1 -j6 -N3 "$ico")"
[[ $width == 32 && $height == 32 && $colours == 16 ]] \
    || fail "$ico holds a ${width}x$height picture of $colours colours, not 32x32 of 16"
bytes=$(od -An -tu4 -j14 -N4 "$ico" | tr -d ' ')
group=$(grep -A4 "^1 14 /\* RT_GROUP_ICON \*/" "$resources") || fail "the icon group is not resource 1"
grep -qF "\"\\040\\040\\020\\000\", 1, 4, 0x$(printf '%x' "$bytes")L, 1" <<<"$group" \
    || fail "the icon group is not the 32x32 16-colour picture of $bytes bytes:
$group"
grep -q '^1 3 /\* RT_ICON \*/' "$resources" || fail "no icon picture in the compiled resources"

echo "${program:-packaging/windows/kirvalo.rc}: version $version and the 32x32 icon of $bytes bytes"

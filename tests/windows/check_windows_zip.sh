#!/usr/bin/env bash
# The Windows zip as a user gets it: CPack packs the Windows build into a zip
# in a folder of the test's own; the zip must hold one folder with exactly
# kirvalo.exe, the two READMEs and the three licences; the READMEs must name
# the version and the home page; kirvalo.exe must be stripped and carry its
# icon and version information.
# Arguments: cpack, the build tree, windres, objdump, the resource check, the
# source tree, the project's version and home page.
set -euo pipefail
cpack=$1 build=$2 windres=$3 objdump=$4 resource_check=$5 source=$6 version=$7 home_page=$8

fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" -G ZIP --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || fail "cpack failed: $(cat "$work/cpack.log")"
folder=kirvalo-$version-windows-x86_64
zip=$work/$folder.zip
[[ -f $zip ]] || fail "no $folder.zip; cpack wrote: $(ls "$work")"

expected=$(printf "$folder/%s\n" COPYING.txt LICENCE-Liberation.txt LICENCE-Qt.txt LISEZMOI.txt \
    README.txt kirvalo.exe)
# Python's zipfile lists the entries (python3 comes with the test packages).
entries=$(python3 -c 'import sys, zipfile; print("\n".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$zip")
[[ $entries == "$expected" ]] || fail "the zip holds:
$entries
instead of:
$expected"

python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$work"
for readme in LISEZMOI.txt README.txt; do
    text=$(<"$work/$folder/$readme")
    [[ $text == *"Kirvalo $version"* && $text == *"$home_page"* ]] \
        || fail "$readme does not name version $version and $home_page"
    [[ $text != *@* ]] || fail "$readme holds a name CMake did not replace"
done
grep -q 'GNU GENERAL PUBLIC LICENSE' "$work/$folder/COPYING.txt" || fail "COPYING.txt is not the GPL"
grep -q 'SIL Open Font License' "$work/$folder/LICENCE-Liberation.txt" \
    || fail "LICENCE-Liberation.txt does not hold the Open Font License"

program=$work/$folder/kirvalo.exe
"$objdump" -t "$program" | grep -q '^no symbols$' || fail "kirvalo.exe in the zip is not stripped"
bash "$resource_check" "$windres" "$source" "$build" "$version" "$program"
echo "$folder.zip: kirvalo.exe of $(stat -c %s "$program") bytes, the READMEs and the licences"

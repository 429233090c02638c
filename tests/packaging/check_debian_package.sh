#!/usr/bin/env bash
# Builds the Debian package from the build tree with CPack, as
# scripts/package.sh does, and checks its name, its control fields (the
# libraries in Depends come from dpkg-shlibdeps), the files it holds and its
# changelog; then lintian, Debian's own package checker, must find neither an
# error nor a warning, and every override of one of its tags must say why.
# Arguments: build tree, project home page, project version.
set -euo pipefail
build=$1 home_page=$2 version=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/installed_files.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 \
    || fail "cpack failed: $(cat "$out/cpack.log")"
architecture=$(dpkg --print-architecture)
deb=$out/kirvalo_${version}_$architecture.deb
[[ -f $deb ]] || fail "no kirvalo_${version}_$architecture.deb; cpack made: $(ls "$out")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == kirvalo ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Architecture) == "$architecture" ]] || fail "Architecture: $(field Architecture)"
[[ $(field Section) == electronics ]] || fail "Section: $(field Section)"
[[ $(field Homepage) == "$home_page" ]] || fail "Homepage: $(field Homepage)"
[[ $(field Maintainer) == 'Kirvalo developers <dev@kirvalo.example.org>' ]] \
    || fail "Maintainer: $(field Maintainer)"
[[ $(field Description | head -n1) == 'resistor colour-code calculator (in French)' ]] \
    || fail "Description: $(field Description)"
grep -q '^ Kirvalo reads the value of a resistor' <<<"$(field Description)" \
    || fail "no long description: $(field Description)"
field Description | awk 'length > 80 { exit 1 }' || fail "Description lines over 80 characters"

# Depends: the libraries the program links, found by dpkg-shlibdeps with
# their lowest versions, and the font the window is drawn in.
depends=$(field Depends)
depends_on() { grep -qxE "$1" <<<"${depends//, /$'\n'}"; }
for package in libc6 'libstdc\+\+6' libqt6core6 libqt6gui6 libqt6widgets6; do
    depends_on "$package \(>= [0-9][^)]*\)" || fail "Depends has no versioned $package: $depends"
done
depends_on fonts-liberation2 || fail "Depends has no fonts-liberation2: $depends"
depends_on qt6-translations-l10n || fail "Depends has no qt6-translations-l10n: $depends"

# The files: those of an installation under /usr, owned by root, with the
# program executable and stripped, everything else read-only.
listing=$(dpkg-deb -c "$deb")
diff -u <(printf './usr/%s\n' "${installed_files[@]}" | LC_ALL=C sort) \
    <(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | LC_ALL=C sort) \
    || fail "the package's files differ from the expected ones (-expected +packaged)"
awk '{ print $6 }' <<<"$listing" | grep -vxE '\./|\./usr/.*' \
    && fail "the package holds files outside /usr"
awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' <<<"$listing" \
    || fail "files not owned by root"
awk '$1 !~ /^d/ && $6 != "./usr/bin/kirvalo" && $1 != "-rw-r--r--" { print; bad = 1 } END { exit bad }' \
    <<<"$listing" || fail "files not in mode 644"
grep -qE '^-rwxr-xr-x .* \./usr/bin/kirvalo$' <<<"$listing" || fail "usr/bin/kirvalo is not in mode 755"
dpkg-deb -x "$deb" "$out/tree"
grep -q ', stripped' <<<"$(file "$out/tree/usr/bin/kirvalo")" || fail "usr/bin/kirvalo is not stripped"
readelf -d "$out/tree/usr/bin/kirvalo" | grep -E 'RPATH|RUNPATH' \
    && fail "usr/bin/kirvalo carries a library search path"

# The changelog, in Debian's format, speaks of the packaged version first.
zcat "$out/tree/usr/share/doc/kirvalo/changelog.gz" >"$out/changelog"
changelog_version=$(dpkg-parsechangelog -l "$out/changelog" -S Version) \
    || fail "usr/share/doc/kirvalo/changelog.gz is not a Debian changelog"
[[ $changelog_version == "$version" ]] \
    || fail "the changelog's latest version is $changelog_version, not $version"

# An override silences a tag of lintian; the line before it must say why.
overrides=$out/tree/usr/share/lintian/overrides/kirvalo
if [[ -e $overrides ]]; then
    awk '/^[[:space:]]*$/ { why = 0; next }
         /^#/ { why = 1; next }
         !why { print "override without a comment: " $0; bad = 1 }
         END { exit bad }' "$overrides" || fail "lintian overrides must each say why"
fi
# lintian prints every tag it finds, information included; only errors and
# warnings fail.
report=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) \
    || fail "lintian finds fault with the package: $report"
echo "lintian: ${report:-no remark}"

echo "$(basename "$deb"): Depends: $depends"

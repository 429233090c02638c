#!/usr/bin/env bash
# Builds the packages twice from the same sources and checks that they are
# the same bytes. The first build is scripts/package.sh in the source tree, as
# a packager runs it. Debian's reprotest makes the second: it copies the tree
# into another folder and runs scripts/package.sh there later, in another time
# zone, locale and umask, with another HOME, PATH, environment, host name and
# kernel name, on disorderfs, which lists each folder's files in another order
# every time; then it compares the .deb, the Windows zip, their SHA256SUMS and
# the Windows linker's kirvalo.exe, and on a difference diffoscope shows where
# it lies. The Windows Qt that scripts/windows.sh built is reused, not rebuilt.
# Arguments: the source tree.
set -euo pipefail
source=$1

fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
started=$SECONDS

"$source/scripts/package.sh" >"$work/package.log" 2>&1 \
    || fail "scripts/package.sh failed: $(tail -n 40 "$work/package.log")"
(cd "$source/build-package" && sha256sum --check --quiet SHA256SUMS) \
    || fail "build-package/SHA256SUMS does not match the packages"
echo "First build, in $source: $((SECONDS - started)) s"
cat "$source/build-package/SHA256SUMS"

artifacts='build-package/kirvalo_*.deb build-package/kirvalo-*-windows-x86_64.zip build-package/kirvalo-*-web.zip build-package/SHA256SUMS build-windows/kirvalo.exe build-web/kirvalo.wasm'
# reprotest compares its build with this copy of the first one, laid out as
# it lays out its own.
mkdir -p "$work/first/source-root"
# shellcheck disable=SC2086 # the artifacts are patterns
(cd "$source" && cp --parents -t "$work/first/source-root" $artifacts)

# The copy holds what git tracks, with git's own folder for the commit's date.
copied=$(git -C "$source" ls-files | cut -d/ -f1 | sort -u | tr '\n' ' ').git
# The Windows Qt is found in the cache of the first build, whatever HOME the
# second one has.
export XDG_CACHE_HOME=${XDG_CACHE_HOME:-$HOME/.cache}
# reprotest's locale is Estonian, which sorts letters unlike English; it is
# made here, as the machine has only C.
mkdir "$work/locales"
localedef -i et_EE -f UTF-8 "$work/locales/et_EE.UTF-8" \
    || fail "localedef could not make et_EE.UTF-8"
started=$SECONDS
# Left as they are: the clock, which the second build's own later hour
# varies, and the user, as the machine has no other. diffoscope compares the
# bytes of kirvalo.exe rather than objdump's disassembly of it, which would
# take it a quarter of an hour.
LOCPATH=$work/locales reprotest --verbosity 1 --vary=-time,-user_group \
    --diffoscope-arg=--exclude-command=^objdump \
    --control-build "$work/first" --source-pattern "$copied" \
    --source-root "$source" scripts/package.sh "$artifacts" \
    || fail "the second build differs from the first (diffoscope's report above)"
echo "Second build, in another folder: $((SECONDS - started)) s"

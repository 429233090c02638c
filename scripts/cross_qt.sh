# Builds Qt's base once for another platform, from Debian's own source of the
# Qt the machine has, and keeps it under ~/.cache/kirvalo/; sourced by
# scripts/windows.sh and scripts/web.sh. The host tools (moc, rcc, uic) come
# from Debian's Qt, so the source must be of exactly that version.
#
# The sourcing script sets root, the top of the tree, and, before calling
# use_cross_qt:
#   cross_name          what the build is for, in the cache folder's name
#   cross_title         the same in words, for the messages
#   cross_minutes       about how long the build takes on 2 cores
#   cross_qt_options    the options for Qt's configure
#   cross_cmake_options the CMake options after configure's "--"
#   cross_toolchain     the CMake toolchain file of the platform
#   cross_key_files     the files whose contents the build depends on
# and exports whatever else the platform's compilers need.
# use_cross_qt then sets qt_prefix to the cached Qt, building it when needed.

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

# Fetches Debian's source package of Qt's base through apt, which checks it
# against the signed source index. The deb-src entries are the machine's own
# deb entries, in a private apt state, so the machine's apt configuration and
# its package lists are left as they are.
fetch_qt_source() {
    local into=$1 apt=$1/apt
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
    local list
    for list in /etc/apt/sources.list.d/*.sources; do
        [[ -e $list ]] || continue
        sed 's/^Types:.*/Types: deb-src/' "$list" >"$apt/sources.list.d/$(basename "$list")" || return
    done
    if [[ -f /etc/apt/sources.list ]]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt/sources.list"
    else
        : >"$apt/sources.list"
    fi
    local apt_options=(-o "Dir::Etc::sourcelist=$apt/sources.list"
        -o "Dir::Etc::sourceparts=$apt/sources.list.d" -o "Dir::State::Lists=$apt/lists"
        -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=$(id -un)")
    apt-get "${apt_options[@]}" update -qq &&
        (cd "$into" && apt-get "${apt_options[@]}" source -qq "qt6-base=$qt_version")
}

build_cross_qt() {
    mkdir -p "$cache"
    # What an interrupted build left behind.
    rm -rf "$qt_prefix" "$cache"/qt-build-"$cross_name".*/
    local work log started
    work=$(mktemp -d "$cache/qt-build-$cross_name.XXXXXX")
    log=$cache/qt-build-$cross_name.log
    started=$SECONDS
    echo "Building Qt $qt_version for $cross_title once, into $qt_prefix (about $cross_minutes minutes on 2 cores; log: $log)."
    # Each step is chained with && because errexit does not apply inside an if.
    if ! (
        fetch_qt_source "$work" &&
            mkdir -p "$work/build" &&
            cd "$work/build" &&
            "$work"/qt6-base-*/configure -prefix "$qt_prefix" "${cross_qt_options[@]}" -- \
                "${cross_cmake_options[@]}" -DCMAKE_TOOLCHAIN_FILE="$cross_toolchain" &&
            cmake --build . --parallel "$(nproc)" &&
            cmake --install .
    ) >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        rm -rf "$work" "$qt_prefix"
        echo "Building Qt for $cross_title failed; the whole log is in $log." >&2
        exit 1
    fi
    rm -rf "$work"
    touch "$qt_prefix/.complete"
    echo "Qt for $cross_title built in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s."
}

use_cross_qt() {
    # The folder's name carries a digest of everything the build depends on,
    # so that a change of any of it builds Qt again beside the old one.
    local key
    key=$( (
        printf '%s\n' "$qt_version" "${cross_qt_options[@]}" "${cross_cmake_options[@]}"
        cat "${cross_key_files[@]}"
    ) | sha256sum | cut -c1-12)
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/kirvalo
    qt_prefix=$cache/qt-${qt_version//[^0-9A-Za-z.]/_}-$cross_name-$key
    [[ -f $qt_prefix/.complete ]] || build_cross_qt
}

# Builds Kirvalo with preset $1 in folder $2 against the Qt in qt_prefix,
# which the preset reads from the environment variable $3; the other
# arguments name the targets to build (all when none). The folder is
# configured afresh when it was made against another Qt.
build_against_cross_qt() {
    local preset=$1 folder=$2 qt_variable=$3
    shift 3
    export "$qt_variable=$qt_prefix"
    cd "$root"
    local fresh=()
    if [[ -f $folder/CMakeCache.txt ]] \
        && ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
            "$folder/CMakeCache.txt"; then
        fresh=(--fresh)
    fi
    cmake --preset "$preset" "${fresh[@]}" >/dev/null
    local targets=()
    (($# == 0)) || targets=(--target "$@")
    cmake --build --preset "$preset" -j"$(nproc)" "${targets[@]}"
}

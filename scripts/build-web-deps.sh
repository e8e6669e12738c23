#!/usr/bin/env bash
# Builds the game's dependencies for the browser from Debian's own source packages, once:
# build-web-deps.sh DIR -> DIR/prefix (skipped when DIR/prefix/.complete exists).
# build-web-deps.sh --key prints a short name for all the build depends on: the source versions,
# the header packages copied, Emscripten's version and this script.
set -euo pipefail
usage="usage: build-web-deps.sh DIR | --key"
sources=(libsdl2 libsdl2-ttf freetype box2d sqlite3)
headers=(libfmt-dev nlohmann-json3-dev libcli11-dev)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
# Source entries mirroring the binary ones, so apt-get source finds the very versions installed.
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/deb-src.sources >/dev/null
    "${sudo_cmd[@]}" apt-get update -qq
fi
export NODE_PATH=/usr/share/nodejs

if [ "${1:?$usage}" = --key ]; then
    {
        apt-get source --print-uris -qq "${sources[@]}" | awk '$2 ~ /\.dsc$/ { print $2 }'
        dpkg-query -W "${headers[@]}"
        emcc --version | head -n 1
        sha256sum <"$0"
    } | sha256sum | cut -c 1-16
    exit 0
fi
work="$(realpath -m "$1")"
prefix="$work/prefix"
[ -f "$prefix/.complete" ] && exit 0
mkdir -p "$work/src" "$work/build" "$prefix/include" "$prefix/lib"
jobs="${RAGBRAWL_JOBS:-$(nproc)}"

cd "$work/src"
ls -d libsdl2-2.* libsdl2-ttf-2.* freetype-2.* box2d-2.* sqlite3-3.* >/dev/null 2>&1 ||
    apt-get source -qq "${sources[@]}" >apt-source.log 2>&1 ||
    { cat apt-source.log; exit 1; }

common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
    -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)
build() {
    local name=$1 src=$2
    shift 2
    mkdir -p "$work/build/$name"
    (cd "$work/build/$name" && emcmake cmake "$src" "${common[@]}" "$@" >cmake.log 2>&1 &&
        make -j"$jobs" >make.log 2>&1 && make install >install.log 2>&1) ||
        { echo "FAILED: $name (see $work/build/$name/*.log)" >&2; exit 1; }
    echo "built $name"
}
# No threads: the game runs on the browser's main thread.
build sdl2 "$work"/src/libsdl2-2.*/ -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
build box2d "$work"/src/box2d-2.*/ -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build freetype "$work"/src/freetype-2.*/ -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build ttf "$work"/src/libsdl2-ttf-2.*/ -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF

# Debian ships SQLite's full tree: generate the amalgamation with tclsh, then compile it alone.
mkdir -p "$work/build/sqlite"
(cd "$work/build/sqlite" && "$work"/src/sqlite3-3.*/configure >configure.log 2>&1 &&
    make sqlite3.c >make.log 2>&1 &&
    emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION &&
    emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h "$prefix/include/") ||
    { echo "FAILED: sqlite (see $work/build/sqlite/*.log)" >&2; exit 1; }
echo "built sqlite"
# Header-only libraries come from the Debian packages the desktop build uses (scripts/setup.sh).
cp -r /usr/include/fmt /usr/include/nlohmann /usr/include/CLI "$prefix/include/"
touch "$prefix/.complete"

#!/usr/bin/env bash
# Builds the game for browsers with Debian's Emscripten: the dependencies once per machine into
# ~/.cache/ragbrawl/web-deps (RAGBRAWL_CACHE_DIR instead of ~/.cache/ragbrawl), then the page into
# build/web (index.html, ragbrawl.js, .wasm, .data).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

packages=(emscripten cmake ninja-build make dpkg-dev tcl fonts-dejavu-core libfmt-dev nlohmann-json3-dev libcli11-dev libstb-dev brotli fonttools)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# Debian's Emscripten runs its JavaScript tools with the node on PATH; they need Debian's modules.
export NODE_PATH=/usr/share/nodejs

# The dependencies take minutes and change only with what their key names: every clone on the
# machine shares one build of each set, made by one run at a time.
cache="${RAGBRAWL_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ragbrawl}/web-deps"
mkdir -p "$cache"
deps="$cache/$("$root/scripts/build-web-deps.sh" --key)"
flock "$cache/.lock" "$root/scripts/build-web-deps.sh" "$deps"
flags=(-DCMAKE_BUILD_TYPE=Release -DRAGBRAWL_WEB_DEPS="$deps/prefix")
if [ "${RAGBRAWL_WERROR:-0}" = 1 ]; then flags+=(-DRAGBRAWL_WERROR=ON); else flags+=(-DRAGBRAWL_WERROR=OFF); fi
emcmake cmake -S "$root" -B "$root/build/web" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$root/build/web" -j "${RAGBRAWL_JOBS:-$(nproc)}"

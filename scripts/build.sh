#!/usr/bin/env bash
# Configures and builds one configuration: build.sh [release|sanitize] [TARGET...] -> build/<config>
# (every target when none is named).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
config="${1:-release}"
shift || true
dir="$root/build/$config"
compiler=
case "$config" in
    release) flags=(-DCMAKE_BUILD_TYPE=Release) ;;
    # One clang build serves the sanitized tests, the soak and the fuzz targets.
    sanitize)
        compiler=$(command -v clang++)
        flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$compiler" -DRAGBRAWL_SANITIZE=ON -DRAGBRAWL_FUZZ=ON)
        ;;
    *) echo "unknown configuration '$config' (release or sanitize)" >&2; exit 2 ;;
esac
# CI sets RAGBRAWL_WERROR=1 to treat warnings as errors; RAGBRAWL_JOBS caps the build jobs.
if [ "${RAGBRAWL_WERROR:-0}" = 1 ]; then flags+=(-DRAGBRAWL_WERROR=ON); else flags+=(-DRAGBRAWL_WERROR=OFF); fi
# A tree configured with another compiler starts afresh: CMake would switch but drop the options.
if [ -n "$compiler" ] && [ -f "$dir/CMakeCache.txt" ] && ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$compiler" "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$dir" -G Ninja "${flags[@]}" "${launcher[@]}" >/dev/null
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
cmake --build "$dir" -j "${RAGBRAWL_JOBS:-$(nproc)}" "${targets[@]}"

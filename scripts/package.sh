#!/usr/bin/env bash
# Builds the Debian package from the release build and checks it with lintian:
# package.sh -> build/release/ragbrawl_<version>_<arch>.deb. Needs dpkg-dev and lintian (setup.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" release
dir="$root/build/release"
# Installed as Debian installs games: the program in /usr/games, the rest under /usr/share. The
# folders change nothing the compiler sees; the build's own defaults come back afterwards.
restore() { cmake -S "$root" -B "$dir" -UCMAKE_INSTALL_PREFIX -UCMAKE_INSTALL_BINDIR >/dev/null; }
trap restore EXIT
cmake -S "$root" -B "$dir" -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games >/dev/null
cmake --build "$dir" -j "${RAGBRAWL_JOBS:-$(nproc)}"
(cd "$dir" && cpack -G DEB >/dev/null)
deb="$(ls -t "$dir"/ragbrawl_*.deb | head -n 1)"
echo "$deb"
lintian --fail-on error "$deb"

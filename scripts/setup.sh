#!/usr/bin/env bash
# Installs the Debian packages Ragbrawl builds, runs and tests with; only those missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config ccache
    libbox2d-dev libsdl2-dev libsdl2-ttf-dev libfontconfig-dev fonts-dejavu-core libopenal-dev libasound2-dev
    nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev zlib1g-dev libfmt-dev libcli11-dev libstb-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth imagemagick clang-format
    clang libclang-rt-14-dev openssl
    dpkg-dev lintian
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

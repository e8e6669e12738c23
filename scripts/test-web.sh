#!/usr/bin/env bash
# Builds the web version and plays it in headless Chromium with touch (tests/web/play.js), then
# held upright through the menu, a slow stretch, Mission 1 and the shop (tests/web/upright.js);
# screenshots and figures go to build/web-test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build-web.sh"
if ! dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed"; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends chromium
fi
cd "$root/tests/web"
# The lock pins every package; nothing else is fetched (puppeteer-core brings no browser).
npm ci --no-audit --no-fund --loglevel=error
node play.js "$root/build/web" "$root/build/web-test"
node upright.js "$root/build/web" "$root/build/web-test"

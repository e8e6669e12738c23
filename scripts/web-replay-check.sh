#!/usr/bin/env bash
# Measures whether a recording made by the desktop build replays exactly in the web build: for
# each seed, records a bot level headless on the desktop, replays it on the desktop and in the web
# build in headless Chromium (tests/web/replay.js), and prints where the replays part.
# Usage: web-replay-check.sh [SEED...] (default 1 2 3); MISSION and WAVE choose the level (1, 2).
# Not part of CI: a figure, not a requirement. Files go to build/web-replay/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mission="${MISSION:-1}"
wave="${WAVE:-2}"
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3)
out="$root/build/web-replay"
game="$root/build/release/ragbrawl"

"$root/scripts/build.sh" release >/dev/null
"$root/scripts/build-web.sh" >/dev/null
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
mkdir -p "$out"
for seed in "${seeds[@]}"; do
    name="replay-check-$seed.rbr"
    "$game" --headless --mission "$mission" --wave "$wave" --seed "$seed" --bot --record "$out/$name" \
        --report "$out/record-$seed.json" >/dev/null 2>&1
    "$game" --headless --replay "$out/$name" --report "$out/desktop-$seed.json" >/dev/null 2>&1 || true
    # The page fetches recordings from its own folder only.
    cp "$out/$name" "$root/build/web/$name"
    node "$root/tests/web/replay.js" "$root/build/web" "$name" >"$out/web-$seed.json"
    rm -f "$root/build/web/$name"
    node - "$seed" "$out/desktop-$seed.json" "$out/web-$seed.json" <<'JS'
const fs = require('fs');
const [seed, desktopFile, webFile] = process.argv.slice(2);
const desktop = JSON.parse(fs.readFileSync(desktopFile, 'utf8')).replay;
const web = JSON.parse(fs.readFileSync(webFile, 'utf8'));
// Checks are once a second of recorded real time, so index i is the i-th second checked.
const parted = web.hashes.findIndex((hash, i) => hash !== desktop.hashes[i]);
console.log(JSON.stringify({ seed: Number(seed), frames: web.frames, hash_checks: web.hash_checks,
    desktop_exact: desktop.exact, web_exact: web.exact, web_first_mismatch_second: web.first_mismatch_second,
    web_first_mismatch_frame: web.first_mismatch_frame, first_check_apart: parted < 0 ? null : parted }));
JS
done

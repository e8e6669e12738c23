#!/usr/bin/env bash
# Pictures of wave 5 of the first terrain mission played by the bot, drawn under Xvfb:
# wave-pictures.sh [first seed] [last seed]. Tries the seeds in turn until one level shows zombies
# coming from both sides, one knocked down and one in the air at once; the pictures of every seed
# tried go to build/wave-pictures/seed<S>_<sight>.png.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
first="${1:-1}"
last="${2:-20}"
out="$root/build/wave-pictures"
mkdir -p "$out"
for seed in $(seq "$first" "$last"); do
    xvfb-run -a -s "-screen 0 1280x720x24" "$root/build/release/ragbrawl" --headless \
        --scenario wave-pictures --wave 5 --seed "$seed" --report "$out/seed$seed.json" >/dev/null
    if grep -q '"all": true' "$out/seed$seed.json"; then
        echo "$out/seed${seed}_all.png"
        exit 0
    fi
done
echo "no seed from $first to $last showed all three at once; see $out" >&2
exit 1

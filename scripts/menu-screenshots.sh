#!/usr/bin/env bash
# Pictures of the menu in English and Russian, at a desktop's 1280x720 and a phone's 2400x1080, into
# the folder given (default build/menu-screenshots):
# - every screen (menu, card offers, chest, store, upgrade view, interstitial) from the scripted
#   menu-pictures run, <screen>_<lang>.png under <size>/;
# - the menu as the game opens it in a window under Xvfb, window_<size>_<lang>.png.
# Needs a release build (scripts/build.sh release), xvfb-run and ImageMagick's import.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/menu-screenshots}"
game="$root/build/release/ragbrawl"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

for size in 1280x720 2400x1080; do
    width="${size%x*}"
    height="${size#*x}"
    mkdir -p "$out/$size" "$work/$size/config/ragbrawl"
    printf '{"version": 1, "window_width": %s, "window_height": %s}\n' "$width" "$height" \
        > "$work/$size/config/ragbrawl/settings.json"
    for lang in en ru; do
        "$game" --headless --scenario menu-pictures --lang "$lang" --picture-width "$width" --picture-height "$height" \
            --data-dir "$work/$size/data-$lang" --log-dir "$work/logs" --report "$out/$size" > /dev/null
        # A fresh profile each time, so the window shows what a new player sees.
        xvfb-run -a -s "-screen 0 ${size}x24" bash -c "
            '$game' --lang $lang --frames 600 --config-dir '$work/$size/config/ragbrawl' \
                --data-dir '$work/$size/window-$lang' --log-dir '$work/logs' --report '$work/window.json' &
            sleep 3
            import -window root '$out/window_${size}_${lang}.png'
            wait" > /dev/null 2>&1
        first="$(grep -o '"first_frame_seconds":[^,}]*' "$work/window.json" | cut -d: -f2)"
        echo "$size $lang: first frame on screen after ${first} s"
    done
done
echo "Pictures in $out"

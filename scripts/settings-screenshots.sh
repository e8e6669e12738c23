#!/usr/bin/env bash
# Pictures of the pause menu and the settings screen as a player sees them: the game runs in a
# virtual display (Xvfb), keys go in through xdotool, and the screen is taken with ImageMagick.
# English and Russian at 1280x720, and a phone's 2400x1080: the pause menu, the settings screen, a key
# row waiting for its key and the conflict it makes. Usage: scripts/settings-screenshots.sh [OUT]
# (default build/settings-screenshots). Needs xvfb-run, xdotool and import.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/settings-screenshots}"
game="${RAGBRAWL_BINARY:-$root/build/release/ragbrawl}"
mkdir -p "$out"

# One run: a fresh home whose settings pick the language and a window filling the screen.
shoot() {
    local lang="$1" width="$2" height="$3"
    local home
    home="$(mktemp -d)"
    mkdir -p "$home/config"
    printf '{"language": "%s", "window_width": %d, "window_height": %d}\n' "$lang" "$width" "$height" \
        >"$home/config/settings.json"
    HOME="$home" XDG_STATE_HOME="$home/state" XDG_DATA_HOME="$home/data" \
        xvfb-run -a -s "-screen 0 ${width}x${height}x24" bash -c '
        set -e
        "$0" --scene Sandbox --config-dir "$1/config" --seconds 60 &
        game=$!
        sleep 4
        key() { xdotool search --sync --name Ragbrawl windowfocus --sync key "$1"; sleep 0.5; }
        key Escape
        import -window root "$2-pause.png"
        key Down
        key Return
        import -window root "$2-settings.png"
        # Jump, the third key row under the ten settings, rebound to F: the conflict with Punch.
        for _ in $(seq 12); do key Down; done
        key Return
        import -window root "$2-rebind.png"
        key f
        import -window root "$2-conflict.png"
        kill $game
        wait $game || true
    ' "$game" "$home" "$out/$lang-${width}x${height}"
    rm -rf "$home"
}

shoot en 1280 720
shoot ru 1280 720
shoot en 2400 1080
shoot ru 2400 1080
ls -1 "$out"/*.png

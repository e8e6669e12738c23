#!/usr/bin/env bash
# The bot's record: every mission played by the player bot at a few waves on many seeds, headless
# and at most three runs at once, as a Markdown table (won, lost, knocked out, out of time, and the
# median game seconds of the won runs, the fastest win in brackets).
#   bot-table.sh [--seconds S] [--seeds N] [--waves "1 5 10 15"] [--missions "1 2 ..."] [OUT]
# S caps each run in game seconds (default 150); N seeds from 1 (default 20); the reports stay in
# OUT (default build/bot-table), one per run, and the table is written to OUT/table.md as well.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${RAGBRAWL_BINARY:-$root/build/release/ragbrawl}"
seconds=150
seeds=20
waves="1 5 10 15"
missions="$(seq -s ' ' 1 12)"
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds="$2"; shift 2 ;;
        --seeds) seeds="$2"; shift 2 ;;
        --waves) waves="$2"; shift 2 ;;
        --missions) missions="$2"; shift 2 ;;
        *) break ;;
    esac
done
out="${1:-$root/build/bot-table}"
mkdir -p "$out"
[ -x "$game" ] || { echo "no game at $game: build it first (scripts/build.sh release)" >&2; exit 1; }

# One run: mission, wave, seed.
play() {
    "$game" --headless --scenario level --mission "$1" --wave "$2" --bot --seed "$3" \
        --seconds "$seconds" --report "$out/m$1-w$2-s$3.json" >/dev/null 2>&1 ||
        echo "failed: $game --headless --scenario level --mission $1 --wave $2 --bot --seed $3" >&2
}
export -f play
export game seconds out
for m in $missions; do
    for w in $waves; do
        for s in $(seq 1 "$seeds"); do echo "$m $w $s"; done
    done
done | xargs -P 3 -n 3 bash -c 'play "$0" "$1" "$2"'

# A report's value of a top-level key (the reports put one key on a line).
value() { sed -n "s/^  \"$2\": \\(.*\\),\$/\\1/p" "$1"; }

{
    echo "| mission | wave | won | lost | knocked out | out of time | median s of wins (fastest) |"
    echo "|---:|---:|---:|---:|---:|---:|---:|"
    for m in $missions; do
        for w in $waves; do
            won=0 lost=0 ko=0 late=0 times=()
            for s in $(seq 1 "$seeds"); do
                report="$out/m$m-w$w-s$s.json"
                [ -f "$report" ] || { late=$((late + 1)); continue; }
                if [ "$(value "$report" won)" = true ]; then
                    won=$((won + 1))
                    times+=("$(value "$report" game_seconds)")
                elif [ "$(value "$report" lost)" = true ]; then
                    lost=$((lost + 1))
                elif [ "$(value "$report" user_destroyed)" = true ]; then
                    ko=$((ko + 1))
                else
                    late=$((late + 1))
                fi
            done
            median=-
            if [ "${#times[@]}" -gt 0 ]; then
                median="$(printf '%s\n' "${times[@]}" | sort -g |
                    awk '{ t[NR] = $1 } END { m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2;
                          printf "%.1f (%.1f)", m, t[1] }')"
            fi
            echo "| $m | $w | $won | $lost | $ko | $late | $median |"
        done
    done
} | tee "$out/table.md"

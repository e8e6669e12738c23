#!/usr/bin/env bash
# Soaks the game: the soak scenario (a seeded walk through the menu, missions, the sandbox and the
# terrain with random input) on many seeds at once, each watched on its own.
#   soak.sh [--build release|sanitize] [--jobs N] GAME_SECONDS [SEED|FIRST-LAST ...]
# Seeds default to 1; the build to sanitize (AddressSanitizer and UndefinedBehaviorSanitizer); jobs
# to the processor count. Each seed samples its process's resident memory every few seconds and
# keeps its report, stderr and samples in build/soak/<build>/seed-<S>/. A seed fails on a non-zero
# exit, a sanitizer finding, a body left beyond the world's bounds, a results panel that did not
# lead on, or memory that grew by more than a quarter from the first quarter of its run to its end;
# the summary names each failed seed with the command that repeats it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
usage="usage: soak.sh [--build release|sanitize] [--jobs N] GAME_SECONDS [SEED|FIRST-LAST ...]"
config=sanitize
jobs=$(nproc)
while [ $# -gt 0 ]; do
    case "$1" in
        --build) config="${2:?$usage}"; shift 2 ;;
        --jobs) jobs="${2:?$usage}"; shift 2 ;;
        *) break ;;
    esac
done
case "$config" in release | sanitize) ;; *) echo "$usage" >&2; exit 2 ;; esac
seconds="${1:?$usage}"
shift
seeds=()
for arg in "${@:-1}"; do
    if [[ "$arg" =~ ^([0-9]+)-([0-9]+)$ ]]; then
        seeds+=($(seq "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"))
    elif [[ "$arg" =~ ^[0-9]+$ ]]; then
        seeds+=("$arg")
    else
        echo "$usage" >&2
        exit 2
    fi
done
interval="${RAGBRAWL_SOAK_SAMPLE_SECONDS:-5}"
# AddressSanitizer keeps the call stack of every distinct allocation for its reports, for good; over
# a soak that alone grew the process by 2.5 GB in six minutes while the release build stayed flat.
# Without those stacks a finding still stops the run and shows where it happened. Its quarantine of
# freed memory (256 MB by default) fills for as long as a fast run lasts, which looks like a leak:
# a small one fills in the first seconds.
export ASAN_OPTIONS="${ASAN_OPTIONS:-malloc_context_size=0:quarantine_size_mb=16}"
"$root/scripts/build.sh" "$config" >/dev/null
binary="$root/build/$config/ragbrawl"
out="$root/build/soak/$config"

# One seed: runs it, samples its memory, writes its verdict (and why) to its folder.
soak_one() {
    local seed="$1" dir="$out/seed-$1"
    rm -rf "$dir"
    mkdir -p "$dir"
    "$binary" --headless --scenario soak --seconds "$seconds" --seed "$seed" \
        --report "$dir/report.json" >/dev/null 2>"$dir/stderr.log" &
    local pid=$! started
    started=$(date +%s)
    while kill -0 "$pid" 2>/dev/null; do
        local rss
        rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
        [ -n "$rss" ] && echo "$(($(date +%s) - started)) $rss" >>"$dir/memory.txt"
        sleep "$interval"
    done
    local status=0
    wait "$pid" || status=$?
    local why=()
    [ "$status" -eq 0 ] || why+=("exit status $status")
    local findings
    findings=$(grep -cE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$dir/stderr.log" || true)
    [ "$findings" -eq 0 ] || why+=("$findings sanitizer findings")
    if [ -f "$dir/report.json" ]; then
        grep -q '"bodies_beyond_bounds": 0' "$dir/report.json" || why+=("bodies beyond the bounds")
        grep -q '"results_stuck": 0' "$dir/report.json" || why+=("a results panel did not lead on")
    else
        why+=("no report")
    fi
    local samples
    samples=$(wc -l <"$dir/memory.txt" 2>/dev/null || echo 0)
    if [ "$samples" -ge 4 ]; then
        # The first sample is the process before it has loaded anything.
        local first=$((samples / 4 > 2 ? samples / 4 : 2)) early late
        early=$(sed -n "${first}p" "$dir/memory.txt" | cut -d' ' -f2)
        late=$(tail -n 1 "$dir/memory.txt" | cut -d' ' -f2)
        [ "$late" -le $((early + early / 4)) ] || why+=("memory grew from $early KiB to $late KiB")
    fi
    local IFS=';'
    echo "${why[*]:-}" >"$dir/verdict"
}

echo "soaking ${#seeds[@]} seeds for $seconds game seconds each, $jobs at a time ($config build)"
running=0
for seed in "${seeds[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    soak_one "$seed" &
    running=$((running + 1))
done
wait

failed=()
for seed in "${seeds[@]}"; do
    dir="$out/seed-$seed"
    verdict=$(cat "$dir/verdict" 2>/dev/null || echo "no verdict")
    figures=$(grep -E '"(wall_seconds|menus_visited|levels_entered|levels_won|levels_lost|sandboxes|terrains|pauses|weapons_thrown|weapons_out_of_world|tnt_used|bodies_peak|bodies_beyond_bounds)"' \
        "$dir/report.json" 2>/dev/null | tr -d ' \n' | sed 's/,$//' || true)
    peak=$(sort -k2 -n "$dir/memory.txt" 2>/dev/null | tail -n 1 | cut -d' ' -f2)
    echo "seed $seed: ${verdict:-ok}; peak memory ${peak:-?} KiB; stderr $(wc -c <"$dir/stderr.log") bytes"
    echo "  $figures"
    [ -z "$verdict" ] || failed+=("$seed")
done
if [ "${#failed[@]}" -gt 0 ]; then
    for seed in "${failed[@]}"; do
        echo "FAILED seed $seed ($(cat "$out/seed-$seed/verdict")); stderr, report and memory in $out/seed-$seed/; repeat it with:"
        echo "  ASAN_OPTIONS=$ASAN_OPTIONS $binary --headless --scenario soak --seconds $seconds --seed $seed --report soak.json"
    done
    exit 1
fi
echo "all ${#seeds[@]} seeds passed"

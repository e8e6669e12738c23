#!/usr/bin/env bash
# Runs every benchmark of a build once, briefly: bench-smoke.sh [build dir, build/release by default].
# Fails when a benchmark program crashes or reports an error, when it has no benchmark, or when one
# of its benchmarks times nothing (no iteration or no time). The figures are not judged here.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build/release}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
shopt -s nullglob
programs=("$dir"/bench/bench_*)
[ ${#programs[@]} -gt 0 ] || { echo "bench-smoke: no benchmark programs in $dir/bench" >&2; exit 1; }
failed=0
for program in "${programs[@]}"; do
    name="$(basename "$program")"
    json="$out/$name.json"
    status=0
    "$program" --benchmark_min_time=0.01 --benchmark_out="$json" --benchmark_out_format=json \
        >"$out/$name.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        echo "bench-smoke: $name failed (exit $status):" >&2
        tail -20 "$out/$name.log" >&2
        failed=1
        continue
    fi
    # The library writes one key a line; each run's keys come before the next run's "name".
    awk -v program="$name" '
        function judge() {
            if (run == "" || aggregate) return
            ++runs
            if (error == "true") { print program ": " run " reported an error: " message; bad = 1 }
            else if (iterations + 0 <= 0 || realTime + 0 <= 0) { print program ": " run " timed nothing"; bad = 1 }
        }
        function value(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
        /^ *"benchmarks": \[/ { inRuns = 1; next }
        !inRuns { next }
        /^      "name": / { judge(); run = value($0); aggregate = 0; iterations = 0; realTime = 0; error = ""; message = "" }
        /^      "run_type": "aggregate"/ { aggregate = 1 }
        /^      "iterations": / { iterations = value($0) }
        /^      "real_time": / { realTime = value($0) }
        /^      "error_occurred": / { error = value($0) }
        /^      "error_message": / { message = value($0) }
        END {
            judge()
            if (!runs) { print program ": no benchmark ran"; bad = 1 }
            else if (!bad) print program ": " runs " benchmarks ran"
            exit bad
        }' "$json" >&2 || failed=1
done
exit $failed

#!/usr/bin/env bash
# Plays the sandbox with random input under AddressSanitizer and UndefinedBehaviorSanitizer and
# watches it: soak.sh GAME_SECONDS [SEED]. Samples the process's resident memory every few seconds,
# then prints the samples, the size of what it wrote to stderr, the sanitizers' findings and the
# scenario's figures. Fails on a finding, a body left beyond the world's bounds, or memory that
# grew by more than a quarter from the first quarter of the run to its end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:?usage: soak.sh GAME_SECONDS [SEED]}"
seed="${2:-1}"
interval="${RAGBRAWL_SOAK_SAMPLE_SECONDS:-5}"
# AddressSanitizer keeps the call stack of every distinct allocation for its reports, for good; over
# a soak that alone grew the process by 2.5 GB in six minutes while the release build stayed flat.
# Without those stacks a finding still stops the run and shows where it happened. Its quarantine of
# freed memory (256 MB by default) fills for as long as a fast run lasts, which looks like a leak:
# a small one fills in the first seconds.
export ASAN_OPTIONS="${ASAN_OPTIONS:-malloc_context_size=0:quarantine_size_mb=16}"
"$root/scripts/build.sh" sanitize >/dev/null
out="$root/build/soak"
mkdir -p "$out"
rm -f "$out/report.json" "$out/stderr.log" "$out/memory.txt"

"$root/build/sanitize/ragbrawl" --headless --scenario soak --seconds "$seconds" --seed "$seed" \
    --report "$out/report.json" >/dev/null 2>"$out/stderr.log" &
pid=$!
started=$(date +%s)
while kill -0 "$pid" 2>/dev/null; do
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$rss" ] && echo "$(($(date +%s) - started)) $rss" >>"$out/memory.txt"
    sleep "$interval"
done
status=0
wait "$pid" || status=$?

echo "exit status: $status"
echo "memory samples (wall seconds, resident KiB):"
sed 's/^/  /' "$out/memory.txt" 2>/dev/null || true
echo "stderr: $(wc -c <"$out/stderr.log") bytes"
findings=$(grep -cE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$out/stderr.log" || true)
echo "sanitizer findings: $findings"
[ -f "$out/report.json" ] && cat "$out/report.json"

failed=0
[ "$status" -eq 0 ] || failed=1
[ "$findings" -eq 0 ] || failed=1
if [ -f "$out/report.json" ]; then
    grep -q '"bodies_beyond_bounds": 0' "$out/report.json" || failed=1
else
    failed=1
fi
samples=$(wc -l <"$out/memory.txt" 2>/dev/null || echo 0)
if [ "$samples" -ge 4 ]; then
    # The first sample is the process before it has loaded anything.
    first=$((samples / 4 > 2 ? samples / 4 : 2))
    early=$(sed -n "${first}p" "$out/memory.txt" | cut -d' ' -f2)
    late=$(tail -n 1 "$out/memory.txt" | cut -d' ' -f2)
    if [ "$late" -gt $((early + early / 4)) ]; then
        echo "memory grew from $early KiB to $late KiB"
        failed=1
    fi
fi
exit "$failed"

#!/usr/bin/env bash
# Builds the libFuzzer targets in the sanitizer build (clang, AddressSanitizer,
# UndefinedBehaviorSanitizer: build/sanitize/fuzz) and runs one: fuzz.sh TARGET SECONDS [libFuzzer options...]
# TARGET is profile, store, rig, animation, tuning, recording, settings, catalogue, missions, charges or
# challenge; "all" runs each in turn for SECONDS.
# The seed corpus is fuzz/corpus/TARGET; new inputs go to build/fuzz/corpus/TARGET, crashes to
# build/fuzz/crashes/. Exits non-zero when a target crashes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:?usage: fuzz.sh TARGET SECONDS [libFuzzer options]}"
seconds="${2:?usage: fuzz.sh TARGET SECONDS [libFuzzer options]}"
shift 2
targets=(profile store rig animation tuning recording settings catalogue missions charges challenge)
[ "$target" = all ] || targets=("$target")
dir="$root/build/fuzz"

"$root/scripts/build.sh" sanitize "${targets[@]/#/fuzz_}"

mkdir -p "$dir/crashes"
for t in "${targets[@]}"; do
    mkdir -p "$dir/corpus/$t"
    echo "== fuzz_$t for ${seconds}s"
    # Only the fuzzer's own summary; a reader's refusals are silenced inside the target.
    "$root/build/sanitize/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="$dir/crashes/$t-" -print_final_stats=1 "$@" \
        "$dir/corpus/$t" "$root/fuzz/corpus/$t"
done

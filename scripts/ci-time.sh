#!/usr/bin/env bash
# Times the phases of a CI run: ci-time.sh NAME COMMAND [ARGUMENTS...] runs the command and notes
# its minutes in build/ci-times.txt; ci-time.sh --summary prints each phase noted and the total;
# ci-time.sh --reset forgets them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
times="$root/build/ci-times.txt"
case "${1:?usage: ci-time.sh NAME COMMAND [ARGUMENTS...] | --summary | --reset}" in
    --reset) rm -f "$times"; exit 0 ;;
    --summary)
        awk '{ printf "%-14s %6.1f min\n", $1, $2 / 60; total += $2 } END { printf "%-14s %6.1f min\n", "total", total / 60 }' "$times"
        exit 0 ;;
esac
name="$1"
shift
mkdir -p "$(dirname "$times")"
start=$(date +%s)
status=0
"$@" || status=$?
seconds=$(($(date +%s) - start))
echo "$name $seconds" >>"$times"
echo "== $name: $(awk -v s="$seconds" 'BEGIN { printf "%.1f", s / 60 }') min"
exit "$status"

#!/usr/bin/env bash
# Sets up, builds and starts the game; arguments go to ragbrawl.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" release
exec "$root/build/release/ragbrawl" "$@"

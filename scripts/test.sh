#!/usr/bin/env bash
# Sets up, builds and runs every test: test.sh [release|sanitize]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
config="${1:-release}"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$config"
cd "$root/build/$config"
ctest --output-on-failure -j "${RAGBRAWL_JOBS:-$(nproc)}" --timeout 600

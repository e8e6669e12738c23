#!/usr/bin/env bash
# Fails when a tracked source differs from what the project's .clang-format writes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror

#!/usr/bin/env bash
# Builds everything and runs every test.
#   scripts/test.sh             the normal build, in build/
#   scripts/test.sh --sanitize  under AddressSanitizer and UBSan, in build-sanitize/
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$@"
build=$root/build
[ "${1:-}" = "--sanitize" ] && build=$root/build-sanitize
cd "$build"
ctest --output-on-failure -j "$(nproc)"

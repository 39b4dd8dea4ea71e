#!/usr/bin/env bash
# Configures and builds into a build folder (default: build/ in the checkout).
#   scripts/build.sh [--sanitize] [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

sanitize=OFF
if [ "${1:-}" = "--sanitize" ]; then sanitize=ON; shift; fi
build=${1:-$root/build}
[ "$sanitize" = ON ] && [ -z "${1:-}" ] && build=$root/build-sanitize

cmake -S "$root" -B "$build" -DKELVARION_SANITIZE=$sanitize >/dev/null
cmake --build "$build" -j "$(nproc)"

#!/usr/bin/env bash
# Builds everything and starts a program: kelvarion unless another is named.
#   scripts/run.sh [kelvarion|kelvarion-credit|kelvarion-<variant>]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-kelvarion}

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "$root/build/bin/$program"

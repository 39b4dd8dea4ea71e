#!/usr/bin/env bash
# Soaks a program: its main routine headless for FRAMES frames with seeded
# random input (soak/soak_runner.cpp), or every program with a soak when
# PROGRAM is "all". --sanitize builds and runs under the sanitizers.
#   scripts/soak.sh [--sanitize] PROGRAM FRAMES [SEED]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

build=$root/build
flags=()
if [ "${1:-}" = "--sanitize" ]; then
  build=$root/build-sanitize
  flags=(--sanitize)
  shift
fi
if [ $# -lt 2 ]; then
  echo "usage: scripts/soak.sh [--sanitize] PROGRAM|all FRAMES [SEED]" >&2
  exit 2
fi
program=$1
frames=$2
seed=${3:-1}

cmake -S "$root" -B "$build" -DKELVARION_SANITIZE=$([ ${#flags[@]} -gt 0 ] && echo ON || echo OFF) >/dev/null
programs=("$program")
[ "$program" = all ] && mapfile -t programs <"$build/soak/programs.txt"
targets=()
for p in "${programs[@]}"; do targets+=("$p-soak"); done
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

for p in "${programs[@]}"; do
  echo "== $p: $frames frames, seed $seed"
  /usr/bin/time -f "wall %e s, peak resident %M KiB" "$build/soak/$p-soak" "$frames" "$seed"
done

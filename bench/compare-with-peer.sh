#!/bin/sh
# Times the stress scene on our rasterizer and on the reference drawer (SDL2's
# software renderer) in one run, and prints both medians and their ratio.
#   bench/compare-with-peer.sh [BUILD_FOLDER]     (default: build)
# The build folder must hold a configured build; kelvarion_bench is built in
# it and the reference drawer is built into BUILD_FOLDER/peerbench.
set -e
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build=${1:-$source_dir/build}
shared=$(cd "$source_dir/../shared" && pwd)
scene=$shared/bench/stress-scene

cmake --build "$build" --target kelvarion_bench -j4 >/dev/null
sh "$shared/bench/peer/build.sh" "$build/peerbench" >/dev/null

peer_json=$("$build/peerbench" --scene "$scene" --renderer software --frames 300 --warmup 30 --json 2>/dev/null)
ours_json=$("$build/bench/kelvarion_bench" --benchmark_filter='^StressScene/' --benchmark_format=json 2>/dev/null)

peer=$(printf '%s\n' "$peer_json" | sed -n 's/.*"median_ms":[ ]*\([0-9.eE+-]*\).*/\1/p' | head -n 1)
ours=$(printf '%s\n' "$ours_json" | sed -n 's/.*"median_ms":[ ]*\([0-9.eE+-]*\).*/\1/p' | head -n 1)
if [ -z "$peer" ] || [ -z "$ours" ]; then
    echo "compare-with-peer: could not read a median (peer: '$peer', ours: '$ours')" >&2
    exit 1
fi
awk -v ours="$ours" -v peer="$peer" 'BEGIN {
    printf "stress scene, median of 300 frames after 30 of warm-up\n"
    printf "  ours (software rasterizer):        %8.3f ms\n", ours
    printf "  peer (SDL2 software renderer):     %8.3f ms\n", peer
    printf "  peer / ours:                       %8.1f x\n", peer / ours
}'

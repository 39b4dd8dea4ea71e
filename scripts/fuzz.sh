#!/usr/bin/env bash
# Fuzzes the picture decoder: builds its libFuzzer target with clang in
# build-fuzz/ and runs it for SECONDS (default 60) on a corpus grown from the
# pictures in assets/ and the malformed files in fuzz/seeds/.
#   scripts/fuzz.sh [SECONDS] [PROCESSES]
# Fails when an input crashes the decoder, trips a sanitizer or the decoder's
# own checks, takes over 10 s, or allocates more at once than the largest
# picture we accept needs (8192 x 8192 x 4 bytes = 256 MiB). Such inputs are
# left in build-fuzz/findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
processes=${2:-1}
build=$root/build-fuzz

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DKELVARION_FUZZ=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target png_decode_fuzzer

corpus=$build/corpus
findings=$build/findings
mkdir -p "$corpus" "$findings"
# Seeds named by their content, so pictures of the same name do not collide.
while IFS= read -r -d '' seed; do
  cp "$seed" "$corpus/$(sha1sum <"$seed" | cut -c1-40)"
done < <(find "$root/assets" "$root/fuzz/seeds" -name '*.png' -print0)

parallel=()
[ "$processes" -gt 1 ] && parallel=(-fork="$processes")
"$build/fuzz/png_decode_fuzzer" "${parallel[@]}" \
  -max_total_time="$seconds" -timeout=10 -max_len=16384 \
  -malloc_limit_mb=256 -rss_limit_mb=1024 \
  -dict="$root/fuzz/png.dict" -use_value_profile=1 -print_final_stats=1 \
  -artifact_prefix="$findings/" "$corpus"

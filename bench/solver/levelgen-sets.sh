#!/bin/sh
# The generated sets the fast search is measured on, the same for every run (fixed seeds):
#   levelgen-sets.sh LEVELGEN DIR
# writes DIR/rooms20x20p10.txt, p15 and p20: 100 rooms of 20 × 20 each, with 10, 15 and 20
# pieces, scrambled by 400 random pulls; the seeds those of the benchmark's anyP sets. And
# DIR/shortest20x20p10.txt: 40 rooms of 20 × 20 with 10 pieces, 15 pulls from solved, for the
# shortest search.
set -eu
levelgen=$1 dir=$2
mkdir -p "$dir"
for pieces in 10 15 20; do
  out="$dir/rooms20x20p$pieces.txt"
  : > "$out"
  k=0
  while [ $k -lt 100 ]; do
    "$levelgen" --set 1 --rows 20 --cols 20 --pieces $pieces --rects 10 --span 4 --pillars 12 --pulls 400 \
      --seed $((9000 + 37 * k + 1000 * pieces)) >> "$out"
    k=$((k + 1))
  done
done
"$levelgen" --set 40 --rows 20 --cols 20 --pieces 10 --pulls 15 --seed 1 > "$dir/shortest20x20p10.txt"

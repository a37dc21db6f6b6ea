#!/bin/sh
# The fast search over sets of levels, each level within a time and memory limit, several at once:
#   any-sets.sh SOLVER SECONDS JOBS SET...
# A SET is a directory of one-level files (*.sok, *.xsb, *.SBX) or a collection file, each level
# solved by `SOLVER --any --max-seconds SECONDS --max-memory 2048`. Prints per set the share solved
# within 1 s, 10 s and 60 s (of those within the limit) and the median and slowest time.
# Extra solver flags go in SOLVER_FLAGS. KEEP=PREFIX keeps a line per level in PREFIX.SET:
#   file:level rc seconds moves limit positions megabytes
# where limit names what ended an undecided search (time, memory, position) or is "none".
set -eu
solver=$1 seconds=$2 jobs=$3
shift 3
for set in "$@"; do
  if [ -d "$set" ]; then
    find -L "$set" -maxdepth 1 -type f \( -name '*.sok' -o -name '*.xsb' -o -name '*.SBX' -o -name '*.txt' \) | sort | sed 's/$/ 1/'
  else
    n=$(grep -c '^;' "$set" || true)
    [ "$n" -gt 0 ] || n=$(grep -c '^Title:' "$set" || true)
    seq 1 "$n" | sed "s|^|$set |"
  fi | xargs -P "$jobs" -L 1 sh -c '
      start=$(date +%s.%N)
      err=$(mktemp)
      out=$(timeout $(( '"$seconds"' + 30 )) "$0" --any $SOLVER_FLAGS --max-seconds '"$seconds"' --max-memory 2048 --level "$2" "$1" 2>"$err") && rc=0 || rc=$?
      end=$(date +%s.%N)
      moves=$(echo "$out" | sed -n "s/^moves \([0-9]*\).*/\1/p")
      limit=$(sed -n "s/.*gave up at the \([a-z]*\) limit.*/\1/p" "$err")
      held=$(sed -n "s/.*kept \([0-9]*\) of .*held \([0-9.]*\) MB.*/\1 \2/p" "$err")
      rm -f "$err"
      echo "$1:$2 $rc $(echo "$end - $start" | bc) ${moves:-0} ${limit:-none} ${held:-0 0}"' "$solver" > /tmp/any-sets.$$
  awk -v set="$(basename "$set")" '
    { n++; if ($2 == 0) { s1 += ($3 <= 1); s10 += ($3 <= 10); s60 += ($3 <= 60); t[++k] = $3 } }
    $2 == 3 { ended[$5]++ }
    END {
      printf "%-24s %4d levels  solved within 1 s %5.1f%%  10 s %5.1f%%  60 s %5.1f%%\n", set, n, 100*s1/n, 100*s10/n, 100*s60/n
      for (limit in ended) printf "%-24s %4d undecided at the %s limit\n", "", ended[limit], limit
    }' /tmp/any-sets.$$
  [ -n "${KEEP:-}" ] && cp /tmp/any-sets.$$ "$KEEP.$(basename "$set")"
  rm -f /tmp/any-sets.$$
done

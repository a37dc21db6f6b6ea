#!/bin/sh
# The fast search over sets of levels, each level within a time and memory limit, several at once:
#   any-sets.sh SOLVER SECONDS JOBS SET...
# A SET is a directory of one-level files (*.sok, *.xsb, *.SBX) or a collection file, each level
# solved by `SOLVER --any --max-seconds SECONDS --max-memory 2048`. Prints per set the share solved
# within 1 s, 10 s and 60 s (of those within the limit), and how many undecided levels each limit ended.
# With OLD_SOLVER set to an earlier solver, each set is run by it first and then by SOLVER, the
# two lines one under the other ("old", "new"). Extra solver flags go in SOLVER_FLAGS.
# Each level runs on one thread (--threads 1) unless SOLVER_FLAGS names --threads N; a solver
# without that option runs without it, so old and new can share the flags.
# SEARCH=shortest runs the shortest search instead of --any: "solved" then means proven shortest.
# KEEP=PREFIX keeps a line per level in PREFIX[.LABEL].SET:
#   file:level rc seconds moves limit positions megabytes resident
# where limit names what ended an undecided search (time, memory, position) or is "none",
# megabytes what the search counted as held and resident the process's peak resident size (MB).
# Runs that grew past 100 MB resident are compared with what they held: the summary names the
# worst gap, which stays within a few per cent while the count is exact. The resident size is
# taken less the program's own, that of a run on a one-push level.
set -eu
solver=$1 seconds=$2 jobs=$3
shift 3
SOLVER_FLAGS=${SOLVER_FLAGS:-}
[ "${SEARCH:-any}" = shortest ] || SOLVER_FLAGS="--any $SOLVER_FLAGS"
export SOLVER_FLAGS

levels() {
  if [ -d "$1" ]; then
    find -L "$1" -maxdepth 1 -type f \( -name '*.sok' -o -name '*.xsb' -o -name '*.SBX' -o -name '*.txt' \) | sort | sed 's/$/ 1/'
  else
    n=$(grep -c '^;' "$1" || true)
    [ "$n" -gt 0 ] || n=$(grep -c '^Title:' "$1" || true)
    seq 1 "$n" | sed "s|^|$1 |"
  fi
}

# run SOLVER LABEL SET: one line of shares; per-level lines kept in $KEEP.LABEL.SET when asked.
run() {
  RUN_FLAGS=$SOLVER_FLAGS
  if ! "$1" --help 2>/dev/null | grep -q -- --threads; then
    RUN_FLAGS=$(echo "$RUN_FLAGS" | sed 's/--threads *[0-9]*//')
  elif ! echo "$RUN_FLAGS" | grep -q -- --threads; then
    RUN_FLAGS="$RUN_FLAGS --threads 1"
  fi
  export RUN_FLAGS
  one=$(mktemp --suffix=.sok)
  printf '#####\n#@$.#\n#####\n' > "$one"
  /usr/bin/time -f %M -o "$one.rss" "$1" --any "$one" > /dev/null 2>&1 || true
  own=$(( $(tail -n 1 "$one.rss" | tr -cd 0-9) / 1024 ))
  rm -f "$one" "$one.rss"
  levels "$3" | xargs -r -P "$jobs" -L 1 sh -c '
      start=$(date +%s.%N)
      err=$(mktemp) rss=$(mktemp)
      out=$(timeout $(( '"$seconds"' + 30 )) /usr/bin/time -f %M -o "$rss" "$0" $RUN_FLAGS --max-seconds '"$seconds"' --max-memory 2048 --level "$2" "$1" 2>"$err") && rc=0 || rc=$?
      end=$(date +%s.%N)
      moves=$(echo "$out" | sed -n "s/^moves \([0-9]*\).*/\1/p")
      limit=$(sed -n "s/.*gave up at the \([a-z]*\) limit.*/\1/p" "$err")
      held=$(sed -n "s/.*kept \([0-9]*\) of .*held \([0-9.]*\) MB.*/\1 \2/p" "$err")
      resident=$(( $(tail -n 1 "$rss" | tr -cd 0-9) / 1024 ))
      rm -f "$err" "$rss"
      echo "$1:$2 $rc $(echo "$end - $start" | bc) ${moves:-0} ${limit:-none} ${held:-0 0} $resident"' "$1" > /tmp/any-sets.$$
  awk -v set="$(basename "$3")" -v label="$2" -v own="$own" '
    { n++; if ($2 == 0) { s1 += ($3 <= 1); s10 += ($3 <= 10); s60 += ($3 <= 60); t[++k] = $3 } }
    $2 == 3 { ended[$5]++ }
    $8 >= 100 { big++; gap = ($8 - own - $7) / ($8 - own); if (gap < 0) gap = -gap; if (gap > worst) { worst = gap; worstAt = $1 } }
    END { if (n == 0) { printf "%-24s %-4s no levels\n", set, label; exit }
          printf "%-24s %-4s %4d levels  solved within 1 s %5.1f%%  10 s %5.1f%%  60 s %5.1f%%\n", set, label, n, 100*s1/n, 100*s10/n, 100*s60/n
          for (limit in ended) printf "%-24s %-4s %4d undecided at the %s limit\n", "", label, ended[limit], limit
          if (big) printf "%-24s %-4s %4d runs past 100 MB resident: held within %.1f%% of it less the program%s own %d MB (worst %s)\n", "", label, big, 100*worst, "\047s", own, worstAt }' /tmp/any-sets.$$
  if [ -n "${KEEP:-}" ]; then
    suffix=$(basename "$3")
    [ -z "$2" ] || suffix="$2.$suffix"
    cp /tmp/any-sets.$$ "$KEEP.$suffix"
  fi
  rm -f /tmp/any-sets.$$
}

for set in "$@"; do
  if [ -n "${OLD_SOLVER:-}" ]; then
    run "$OLD_SOLVER" old "$set"
    run "$solver" new "$set"
  else
    run "$solver" "" "$set"
  fi
done

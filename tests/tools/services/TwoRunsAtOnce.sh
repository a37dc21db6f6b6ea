#!/usr/bin/env bash
# Two test runs on one machine at once must not share a display or a sound server. The second run
# plays the real program after the first has ended, so it fails if it was handed the first one's
# display (which vanishes with it).
set -u
services=$1 real_program_tests=$2
out=$(mktemp -d /tmp/scrubbix-two-runs.XXXXXX)
trap 'rm -rf "$out"' EXIT
run() {  # $1 name, $2 seconds to wait before playing
  "$services" sh -c 'echo "$SCRUBBIX_XVFB_DISPLAY $PULSE_SERVER" >"$0/$1.names"; sleep "$2";
    "$3" --gtest_filter=RealProgram.PlaysALevelWithRealKeysAndSavesOnClose' \
    "$out" "$1" "$2" "$real_program_tests" >"$out/$1.log" 2>&1
}
run first 0 & first=$!
run second 4 & second=$!
wait $first; first_rc=$?
wait $second; second_rc=$?
status=0
for name in first second; do
  rc_var=${name}_rc
  if [ "${!rc_var}" -ne 0 ] || ! grep -q '^\[  PASSED  \] 1 test' "$out/$name.log"; then
    echo "the $name run failed:"; cat "$out/$name.log"; status=1
  fi
done
read -r d1 p1 <"$out/first.names"; read -r d2 p2 <"$out/second.names"
echo "first run: display $d1, sound $p1; second run: display $d2, sound $p2"
[ -n "$d1" ] && [ "$d1" != "$d2" ] || { echo "both runs had display '$d1'"; status=1; }
[ "$p1" != "$p2" ] || { echo "both runs had sound server $p1"; status=1; }
exit $status

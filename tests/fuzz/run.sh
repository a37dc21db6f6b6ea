#!/usr/bin/env bash
# Runs the fuzz harnesses built in BUILD, all at once, each for SECONDS, and reports per harness
# the inputs run and what was found. Exits non-zero when any harness found something.
#   tests/fuzz/run.sh BUILD SECONDS [NAME...]   fuzz (every harness when no NAME is given)
#   tests/fuzz/run.sh merge BUILD [NAME...]     minimise what the runs found into corpus/NAME
# Each run starts from the kept corpus and regressions and grows its own copy in BUILD/corpus;
# findings go to BUILD/artifacts/NAME, logs to BUILD/logs/NAME.log.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

harnesses() {
    local build=$1; shift
    if [ $# -gt 0 ]; then printf '%s\n' "$@"; return; fi
    for f in "$build"/*_fuzz; do [ -x "$f" ] && basename "$f" _fuzz; done
}

if [ "${1:-}" = merge ]; then
    build=$2; shift 2
    for name in $(harnesses "$build" "$@"); do
        fresh=$(mktemp -d)
        "$build/${name}_fuzz" -merge=1 "$fresh" "$here/corpus/$name" "$build/corpus/$name" 2>"$build/logs/$name.merge.log"
        rm -rf "$here/corpus/$name"
        mv "$fresh" "$here/corpus/$name"
        chmod 755 "$here/corpus/$name"
        echo "$name: $(ls "$here/corpus/$name" | wc -l) corpus files"
    done
    exit 0
fi

build=$1 seconds=$2; shift 2
mkdir -p "$build/logs"
names=$(harnesses "$build" "$@")
pids=()
for name in $names; do
    work="$build/corpus/$name" artifacts="$build/artifacts/$name/"
    mkdir -p "$work" "$artifacts"
    rm -f "$artifacts"*
    seeds=()
    for d in "$here/corpus/$name" "$here/regressions/$name"; do [ -d "$d" ] && seeds+=("$d"); done
    dict=()
    [ -f "$here/$name.dict" ] && dict=(-dict="$here/$name.dict")
    "$build/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        "${dict[@]}" -artifact_prefix="$artifacts" "$work" "${seeds[@]}" >"$build/logs/$name.log" 2>&1 &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || true; done

status=0
printf '%-16s %12s %8s  %s\n' harness execs corpus found
for name in $names; do
    log="$build/logs/$name.log"
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    found=$(ls "$build/artifacts/$name" 2>/dev/null | tr '\n' ' ')
    printf '%-16s %12s %8s  %s\n' "$name" "${execs:-?}" "$(ls "$build/corpus/$name" | wc -l)" "${found:-nothing}"
    if [ -n "$found" ] || [ -z "$execs" ]; then status=1; fi
done
exit $status

#!/bin/sh
# The level makers' command lines, case by case: what each is given, the exit status it ends
# with, and a line its standard output (">") or standard error ("2>") must hold.
#   command-line-cases.sh SOLVER LEVELGEN RESOURCES   (run in a scratch folder)
solver=$1 levelgen=$2 resources=$3
warmup=$resources/textlevels/Warmup.SBX

# Two levels in the XML format; the second is two moves long.
cat > two.slc <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<SokobanLevels><Title>Two</Title><Description>two rooms</Description><LevelCollection>
<Level Id="one" Width="5" Height="3"><L>#####</L><L>#@$.#</L><L>#####</L></Level>
<Level Id="two" Width="6" Height="3"><L>######</L><L>#@ $.#</L><L>######</L></Level>
</LevelCollection></SokobanLevels>
XML
# Bytes that are no text, read as offsets far beyond the end.
head -c 300 /dev/zero | tr '\0' '\1' > not-a-table.bin

failed=0
check() {  # STATUS STREAM PATTERN PROGRAM ARGS...
    status=$1 stream=$2 pattern=$3
    shift 3
    "$@" > out 2> err
    rc=$?
    where=out
    [ "$stream" = "2>" ] && where=err
    if [ "$rc" -ne "$status" ] || ! grep -q -- "$pattern" "$where"; then
        echo "FAILED: $* (exit $rc, wanted $status and '$pattern' on $stream)"
        sed 's/^/  out: /' out
        sed 's/^/  err: /' err
        failed=1
    fi
}

check 2 "2>" "unknown option '--bogus'"                      "$solver" --bogus "$warmup"
check 2 "2>" "unknown option '-x'"                           "$solver" -x "$warmup"
check 2 "2>" "^usage: solver "                               "$solver" --bogus "$warmup"
check 0 ">"  "^usage: solver "                               "$solver" --help
check 2 "2>" "--improve shortens what --any finds"           "$solver" --improve "$warmup"
check 0 ">"  "(a solution, not necessarily the shortest)"    "$solver" --any --improve "$warmup"
check 0 "2>" "^improvement: from [0-9]* to [0-9]* moves"     "$solver" --any --improve "$warmup"
check 0 "2>" "^search: expanded "                            "$solver" "$warmup"
check 2 "2>" "not a level data file (.*it holds text).*without --dat" "$solver" --dat "$warmup" 1
check 2 "2>" "not a level data file (its table of levels points beyond its end)" "$solver" --dat not-a-table.bin 1
check 0 ">"  "^moves 1 pushes 1$"                            "$solver" two.slc
check 0 ">"  "^moves 2 pushes 1$"                            "$solver" --level 2 two.slc
check 0 ">"  "^moves 2 pushes 1$"                            "$solver" --plain --level 2 two.slc
check 2 "2>" "no level 3 (the file holds 2)"                 "$solver" --level 3 two.slc
check 0 ">"  "^usage: levelgen "                             "$levelgen" --help
check 0 ">"  "^usage: levelgen "                             "$levelgen" -h
check 2 "2>" "unknown option '--bogus'"                      "$levelgen" --bogus
check 2 "2>" "unknown option 'stray'"                        "$levelgen" --set 1 stray
check 2 "2>" "--rows takes a whole number from 1 to 200, not '1x'" "$levelgen" --rows 1x
check 2 "2>" "--set takes a whole number"                    "$levelgen" --set
check 0 ">"  "^X"                                            "$levelgen" --set 1 --seed 3
exit $failed

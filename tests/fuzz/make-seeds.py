#!/usr/bin/env python3
"""Writes seed inputs for every harness from the shipped files, into OUT/NAME/.

    tests/fuzz/make-seeds.py BUILD OUT

BUILD is a build of the tree (for levelbuild, the solver and the level data file). The seeds are
then minimised into corpus/NAME with libFuzzer's -merge=1 (see tools/fuzz.sh corpus).
"""
import os
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RES = os.path.join(ROOT, "resources")

# Command bytes of the level data harness; +132 keeps the direction and asks for "Next Level".
DIRECTIONS = {"u": 0, "d": 1, "r": 2, "l": 3}
NONE, UNDO, REDO, SAVE, RESTORE, RESTART, NEXT, PREVIOUS = 4, 5, 6, 7, 8, 9, 10, 11


def read(path):
    with open(path, "rb") as f:
        return f.read()


def drawings(text):
    """The levels of a drawings file, each as its own text."""
    levels, current = [], []
    for line in text.splitlines():
        if line.strip() == "":
            if any(not l.startswith(";") for l in current):
                levels.append("\n".join(current) + "\n")
            current = []
        else:
            current.append(line)
    if any(not l.startswith(";") for l in current):
        levels.append("\n".join(current) + "\n")
    return levels


def solution(build, args):
    out = subprocess.run([os.path.join(build, "tools/solver/solver"), *args], capture_output=True,
                         text=True, timeout=60)
    return out.stdout.split("\n")[0] if out.returncode == 0 else None


def commands(moves, advance=False):
    codes = [DIRECTIONS[m.lower()] for m in moves]
    if advance and codes:
        codes[-1] += 132
    return bytes(codes)


def level_input(level, cmds, dat):
    return bytes([level]) + struct.pack("<H", len(cmds)) + cmds + dat


def main(build, out):
    def put(name, seed, data):
        os.makedirs(os.path.join(out, name), exist_ok=True)
        with open(os.path.join(out, name, seed), "wb") as f:
            f.write(data)

    dat = read(os.path.join(build, "game/scrubbix.dat"))
    levelbuild = os.path.join(build, "tools/levelbuild")
    levels = drawings(read(os.path.join(RES, "levels/scrubbix-levels.txt")).decode())
    with tempfile.TemporaryDirectory() as tmp:
        for n, drawing in enumerate(levels, 1):
            src, one = os.path.join(tmp, "level.txt"), os.path.join(tmp, "level.dat")
            with open(src, "w") as f:
                f.write(drawing)
            subprocess.run([levelbuild, "build", src, "-o", one], check=True, capture_output=True)
            moves = solution(build, ["--dat", one, "1"])
            if moves is None:
                continue
            single = read(one)
            put("LevelDataFile", f"level-{n:02}", level_input(0, commands(moves, n % 2 == 0), single))
            put("SolverLevelData", f"level-{n:02}", single)
            put("SolverText", f"drawing-{n:02}", bytes([3]) + drawing.encode())
    first = solution(build, ["--dat", os.path.join(build, "game/scrubbix.dat"), "1"])
    put("LevelDataFile", "shipped-first",
        level_input(0, bytes([SAVE]) + commands(first[:2]) + bytes([UNDO, UNDO, REDO, RESTORE, RESTART])
                    + commands(first), dat))
    put("LevelDataFile", "shipped-last", level_input(49, bytes([NEXT, PREVIOUS, NONE, 0, 1, 2, 3]), dat))
    put("LevelDataFile", "shipped-outside", level_input(50, bytes([PREVIOUS, NEXT]), dat))
    put("SolverLevelData", "shipped", dat)

    for name in sorted(n for n in os.listdir(os.path.join(RES, "textlevels")) if n.upper().endswith(".SBX")):
        path = os.path.join(RES, "textlevels", name)
        text = read(path)
        moves = solution(build, ["--sbx", path]) or ""
        cmds = commands(moves)[:255]
        put("TextLevelFile", name, bytes([len(cmds)]) + cmds + text)
        put("TextLevelFile", name + ".crlf", bytes([len(cmds)]) + cmds + text.replace(b"\n", b"\r\n"))
        put("SolverText", name, bytes([0]) + text)
        put("SolverText", name + ".sbx", bytes([1]) + text)
    put("SolverText", "plain", bytes([2]) + b"#######\n#.@ $ #\n# $ . #\n#######\n")
    put("SolverText", "plain-detected", bytes([0]) + b"; two\n  ####\n###  #\n#.*$@#\n#    #\n######\n")

    tunes = read(os.path.join(RES, "tunes/scrubbix.$$a"))
    for key in b"012":
        put("TuneFile", f"shipped-{chr(key)}", bytes([key]) + tunes)
    put("TuneFile", "rests", b"2" + b"2  x                        |\n240\n13 00|\n 4 11|\n14 00|\n 4 11|\n12 00|\n15 00|\nend\n")
    put("TuneFile", "long-line", b"0" + b"-" * 38 + b"1  In the second piece      |\n120\n 6 07|\n")
    put("TuneFile", "crlf", b"1" + tunes.replace(b"\n", b"\r\n"))

    put("ScoreFile", "existing", bytes([0, 3]) + struct.pack("<I", 120) + bytes(range(100)))
    put("ScoreFile", "short", bytes([0, 40]) + struct.pack("<I", 7) + b"\x05\x00\x09")
    put("ScoreFile", "new", bytes([1, 0]) + struct.pack("<I", 70000))

    def item(key, value):
        return bytes([key, len(value)]) + value
    put("SettingsCodec", "all", item(0, struct.pack("<I", 12)) + item(1, struct.pack("<I", 30))
        + item(2, struct.pack("<I", 3)) + item(3, struct.pack("<I", 0)))
    put("SettingsCodec", "odd", item(0, b"\x05\x00") + item(1, struct.pack("<i", -20))
        + item(0x82, struct.pack("<I", 9)) + item(4, b"\x01\x00\x00\x00\x00"))

    put("CollectionFile", "two-levels.xsb", b"Title: One\n#####\n#@$.#\n#####\n\n; Two\n  ####\n###  #\n#.*$@#\n#    #\n######\n")
    put("CollectionFile", "outside.xsb", b"  #### \n###  ##\n#@$ .#\n######\n")
    put("CollectionFile", "crlf.sok", b"Author: someone\r\n#####\r\n#+$ #\r\n#-_*#\r\n#####\r\nTitle: Three\r\n")

    records = (b"# Scrubbix level records: content key, best moves, where the level was last completed.\n"
               b"00000000000000ab 12 Warmup.SBX\n0123456789abcdef 40 Levels.xsb, Level 3\n")
    def record(key, moves, name, text):
        return struct.pack("<QI", key, moves) + bytes([len(name)]) + name + text
    put("RecordFile", "better", record(0xAB, 9, b"Warmup.SBX", records))
    put("RecordFile", "new-name-with-line-end", record(0x77, 30, b"odd\nname", records))
    put("RecordFile", "no-file-yet", record(1, 1, b"", b""))

    solutions = (b"# Scrubbix kept solutions: [level/]content key, the moves of the best completion.\n"
                 b"00000000000000ab rRRl\n1/0123456789abcdef uuLLd\n50/fedcba9876543210 D\n")
    def kept(level, key, moves, text):
        return bytes([level]) + struct.pack("<Q", key) + bytes([len(moves)]) + moves + text
    put("SolutionFile", "shorter", kept(1, 0x0123456789ABCDEF, b"uLL", solutions))
    put("SolutionFile", "longer-wrapped", kept(0, 0xAB, b"rr\nRRl", solutions))
    put("SolutionFile", "line-end-in-moves", kept(7, 5, b"r\n0000000000000001 l", solutions))
    put("SolutionFile", "no-file-yet", kept(3, 1, b"dD", b""))

    snap = b"0000000000000001 5 7 2 2x3 1,2 222184 rrUl before the corner\n"
    put("SnapshotFile", "two", b"# heading\n" + snap + b"00000000000000ff 9 0 0 1x1 0,0 g - \xc3\xbc\r\n")
    put("SnapshotFile", "bad-lines", snap.replace(b"2x3", b"65535x65535") + snap.replace(b"rrUl", b"-") + snap)
    put("ResumeFile", "collection", b"# heading\nfrom collection\npath /home/a/b.xsb\nlevel 3\n"
        b"key 0123456789abcdef\nmoves uuRRl\n")
    put("ResumeFile", "pasted", b"from pasted\nlevel 0\nkey 0000000000000001\nmoves \ntext 12\n#####\n#@$.#\n")

    put("HelpLibrary", "shipped", read(os.path.join(RES, "help/Scrubbix.HLP")))
    put("HelpLibrary", "example", b"@panel 2950 Keys\n@role index\nThe keys of the game:\n\n"
        b"Arrow keys :: move the figure one square\nF2 :: restart the level\n  and more\n\n"
        b"See also [[2100|the rules]], *bold* and \\*.\n\n@panel 2100 Rules\n@role using\n= Rules\n"
        b"- one\n  more\n# two\n```\n<pre> & raw\n```\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])

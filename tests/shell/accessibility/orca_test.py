#!/usr/bin/python3
"""What Debian's screen reader says while the real program is played: Orca runs on the test
services' accessibility bus with its debug log, which holds every line it would speak (no sound
is needed), and each check waits for the line a key should bring: a step, a push, a push onto a
can and a bump into a wall on level 1, a keypad key (the reader's own), a hint, the Select Level
dialog, the level-complete dialog and the watch's verdict; then, each in a run of the game of its
own, the other dialogs and the help window as they open.

    orca_test.py GAME LEVELBUILD

With SCRUBBIX_READER_LOG naming a file, the reader's whole debug log is copied there.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

GAME, LEVELBUILD = map(os.path.abspath, sys.argv[1:3])
LEVELS = ('; Moves\nXXXXXXXX\nXM T C X\nX T    X\nX C    X\nXXXXXXXX\n\n'
          '; Lost\nXXXXXXX\nX     X\nX T   X\nX M  CX\nXXXXXXX\n')
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*[\[{]")
# Orca writes its debug log through a buffer, so a line spoken now might show only at its exit;
# started this way its log file is written line by line.
LINE_BY_LINE = '''
import builtins, runpy, sys
log, plain_open = sys.argv[-1], builtins.open
def line_by_line(file, mode='r', *args, **kwargs):
    if file == log and 'w' in mode:
        kwargs['buffering'] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_by_line
sys.argv[0] = ORCA
runpy.run_path(ORCA, run_name='__main__')
'''
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print('FAILED:', what, flush=True)
    return condition


class Reader:
    """Orca, and what it has said so far."""

    def __init__(self, folder, env):
        self.log = os.path.join(folder, 'orca.log')
        self.heard = 0  # lines of speech already matched
        prefs = os.path.join(folder, 'orca-prefs')
        os.makedirs(prefs)
        orca = shutil.which('orca')
        self.process = subprocess.Popen(
            [sys.executable, '-c', LINE_BY_LINE.replace('ORCA', repr(orca)), '--replace', '--disable', 'braille', '--disable', 'main-window', '-u', prefs,
             '--debug-file', self.log], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)

    def lines(self):
        try:
            with open(self.log, encoding='utf-8', errors='replace') as f:
                return [m.group(1) for m in map(SPOKEN.search, f) if m]
        except FileNotFoundError:
            return []

    def says(self, wanted, seconds=60):
        """Waits until a line spoken after the last one matched contains `wanted`; that line."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            spoken = self.lines()
            for i in range(self.heard, len(spoken)):
                if wanted in spoken[i]:
                    self.heard = i + 1
                    return spoken[i]
            if self.process.poll() is not None:
                break
            time.sleep(0.1)
        return None

    def expect(self, wanted, what):
        line = self.says(wanted)
        check(line is not None, f'{what}: the reader said {wanted!r} (it said {self.lines()[self.heard:]!r})')
        return line

    def settle(self, quiet=0.5, seconds=15):
        """Waits until the reader has said nothing new for `quiet` seconds: a window given the
        focus has then told it, and a key sent next is not crossed by that."""
        end = time.monotonic() + seconds
        count, since = len(self.lines()), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = len(self.lines())
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            self.process.kill()


def key(env, reader, window_name, keys):
    """`keys` (xdotool's names) to the visible window named by the pattern, given the focus first:
    the test display has no window manager to give it."""
    ids = []
    end = time.monotonic() + 30
    while not ids and time.monotonic() < end:
        ids = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', window_name], env=env,
                             capture_output=True, text=True).stdout.split()
        if not ids:
            time.sleep(0.1)
    if not check(ids, f'a window named {window_name}'):
        return
    # Focused again only when it is not: a new focus would close an open menu.
    now = subprocess.run(['xdotool', 'getwindowfocus'], env=env, capture_output=True, text=True).stdout.strip()
    if now not in ids:
        subprocess.run(['xdotool', 'windowfocus', '--sync', ids[-1]], env=env, check=False)
        reader.settle()
    for k in keys.split():
        subprocess.run(['xdotool', 'key', '--clearmodifiers', k], env=env, check=False)


def play(reader, env):
    main = '^Scrubbix - '
    start = 'Level 1: figure at row 2, column 2; 0 of 2 pieces on cans; moves 0'
    key(env, reader, main, '')  # the window gets the focus, as a desktop's window manager gives it
    reader.expect(start, 'the board when the game starts')
    moves = [
        ('Right', 'stepped right, column 3. Level 1: figure at row 2, column 3; 0 of 2 pieces on cans; moves 1'),
        ('Right', 'pushed a piece right, column 4. Level 1: figure at row 2, column 4; 0 of 2 pieces on cans; moves 2'),
        ('Right', 'pushed a piece right onto a can, column 5. Level 1: figure at row 2, column 5; '
                  '1 of 2 pieces on cans; moves 3'),
        ('Up', 'could not move up: a wall. Level 1: figure at row 2, column 5; 1 of 2 pieces on cans; moves 3'),
        # The keypad's arrow is the reader's: the figure stays, and the next step counts 4.
        ('KP_Left Left', 'stepped left, column 4. Level 1: figure at row 2, column 4; 1 of 2 pieces on cans; moves 4'),
    ]
    for keys, said in moves:
        key(env, reader, main, keys)
        reader.expect(said, f'after {keys}')

    key(env, reader, main, 'ctrl+h')
    reader.expect('walk 1 left, then push the piece at row 3, column 3 down', 'the hint in words')

    key(env, reader, main, 'F8')
    reader.expect('Select Game Level', 'the Select Level dialog')
    reader.expect('New Level: slider 1.', 'its slider, as the number beside it')
    key(env, reader, '^Select Game Level$', 'Escape')
    key(env, reader, main, '')

    # The hint taken: its walk and push finish the level.
    key(env, reader, main, 'ctrl+h')
    line = reader.expect('You Did It! dialog', 'the level-complete dialog') or ''
    check('Total Moves: 6' in line and 'Best this level: ***' in line,
          f'the move count and the best with their captions in {line!r}')
    key(env, reader, '^You Did It!$', 'Return')
    key(env, reader, main, '')  # back to the window, as a window manager does when a dialog closes
    reader.expect('Level 2: figure at row 4, column 3; 0 of 1 pieces on cans; moves 0', 'the next level')

    # The watch is on from the profile (the Options menu's item needs Alt, whose press and release
    # Qt hands the reader one by one and, on a busy machine, not always in time for the menu).
    key(env, reader, main, 'Up')
    reader.expect('This position can no longer be won.', "the watch's verdict")


# Each further dialog in a short run of its own, opened by the command line (through the menus
# each needs Alt, see above): its id, its window's title, what the reader says on opening it, and
# keys in it with what the reader says to each. High scores are the built-in levels' only.
DIALOGS = [
    (4500, 'Scrubbix High Scores', ['Scrubbix High Scores dialog', 'List with 50 items'],
     [('Down', 'Level  2 - Not completed'), ('Up', 'Level  1 - Not completed')]),
    (3400, 'Custom Bitmap Size', ['Custom Bitmap Size dialog', 'New Bitmap Size: slider 30.'], []),
    (5100, 'Select Background Color', ['Select Background Color dialog', 'List with 16 items'], [('Right', 'Red')]),
    (9500, 'Scrubbix Product Information', ['Scrubbix Product Information dialog', 'Version 1.2 push button.',
                                            'Closes this window.'], []),
    # General help: the overview's panel, its heading first.
    (9200, 'Scrubbix Help', ['Scrubbix Help', 'Scrubbix label'], []),
    (4910, 'Snapshots', ['Snapshots dialog No snapshots of this level yet.'], []),
    (4920, 'Levels', ['Levels dialog', 'List with 50 items'], []),
]


def gone(env, window_name, seconds=30):
    """Waits until no visible window is named by the pattern; whether none is."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', window_name], env=env,
                              capture_output=True, text=True).stdout.split():
            return True
        time.sleep(0.1)
    return False


def dialogs(reader, env, folder):
    for command, title, opening, keys in DIALOGS:
        game = subprocess.Popen([GAME, '--command', str(command)], cwd=folder, env=dict(env, QT_QPA_PLATFORM='xcb'))
        window = f'^{re.escape(title)}$'
        try:
            key(env, reader, window, '')
            for wanted in opening:
                reader.expect(wanted, f'the window {title} on opening')
            for keys_sent, wanted in keys:
                reader.settle()
                key(env, reader, window, keys_sent)
                reader.expect(wanted, f'in the window {title}, after {keys_sent}')
            key(env, reader, window, 'Escape')
            check(gone(env, window), f'the window {title} closed by Escape')
        finally:
            game.terminate()
            game.wait(20)
        reader.settle()  # the next run's window is not crossed by what this one's end brings


def main():
    # Stopped by ctest's time limit, the reader and the game are still ended.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    if not os.environ.get('SCRUBBIX_XVFB_DISPLAY') or not os.environ.get('DBUS_SESSION_BUS_ADDRESS'):
        print('no test display or session bus (run inside tools/test-services.sh)')
        return 77
    if shutil.which('orca') is None:
        print('no screen reader (orca) installed')
        return 77
    with tempfile.TemporaryDirectory() as folder:
        home = os.path.join(folder, 'home')
        os.makedirs(home)
        source = os.path.join(folder, 'levels.txt')
        with open(source, 'w') as f:
            f.write(LEVELS)
        subprocess.run([LEVELBUILD, 'build', source, '-o', os.path.join(folder, 'scrubbix.dat')], check=True,
                       stdout=subprocess.DEVNULL)
        for name in os.listdir(os.path.dirname(GAME)):
            if name.endswith(('.HLP', '.qm')):
                shutil.copy(os.path.join(os.path.dirname(GAME), name), folder)
        env = dict(os.environ, DISPLAY=os.environ['SCRUBBIX_XVFB_DISPLAY'], HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, '.config'), XDG_DATA_HOME=os.path.join(home, '.local', 'share'))
        for name in ('LANGUAGE', 'LC_ALL', 'LC_MESSAGES', 'LANG', 'QT_LINUX_ACCESSIBILITY_ALWAYS_ON'):
            env.pop(name, None)
        profile = os.path.join(env['XDG_CONFIG_HOME'], 'Scrubbix')
        os.makedirs(profile)
        with open(os.path.join(profile, 'Scrubbix.ini'), 'w') as f:
            f.write('[Scrubbix]\nSolvability%20Watch=@ByteArray(\\x1\\0\\0\\0)\n'
                    'Bitmap%20Size=@ByteArray(\\x1e\\0\\0\\0)\n')
        reader = Reader(folder, env)
        try:
            # The game starts once the reader is up, as on a desktop where it runs from the login.
            if check(reader.says('Screen reader on.'), 'the reader started'):
                game = subprocess.Popen([GAME], cwd=folder, env=dict(env, QT_QPA_PLATFORM='xcb'))
                try:
                    play(reader, env)
                finally:
                    game.terminate()
                    game.wait(20)
                dialogs(reader, env, folder)
        finally:
            reader.stop()
        if os.environ.get('SCRUBBIX_READER_LOG'):  # kept for a look at all the reader said
            shutil.copy(reader.log, os.environ['SCRUBBIX_READER_LOG'])
        if failures:
            print('The reader said:', *reader.lines(), sep='\n  ')
            with open(reader.log, encoding='utf-8', errors='replace') as f:
                print('Its log ends:', *f.readlines()[-15:], sep='  ')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())

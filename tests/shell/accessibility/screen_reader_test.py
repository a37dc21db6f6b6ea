#!/usr/bin/python3
"""The real program as a screen reader sees it, through AT-SPI on the test services' accessibility
bus: the board by its name, a move changing its description, the level-complete dialog's buttons
named and reached with Tab, the menus, and a box's text; in English and in German.

    screen_reader_test.py GAME LEVELBUILD LANGUAGE
"""
import contextlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

GAME, LEVELBUILD, LANGUAGE = sys.argv[1:4]
TEXTS = {
    'en': {'board': 'Board', 'menus': ['Game', 'Options', 'Help'], 'dialog': 'You Did It!',
           'buttons': ['Next Level', 'Restart Level'], 'box': 'Data file SCRUBBIX.DAT not found!',
           'start': 'Level 1: figure at row 2, column 3; 0 of 1 pieces on cans; moves 0',
           'moved': 'Level 1: figure at row 2, column 4; 0 of 1 pieces on cans; moves 1',
           'colours': 'Select Background Color', 'colours keys': ['alt+o', 'b'],
           'black': 'Black', 'dark grey': 'Dark grey'},
    'de': {'board': 'Spielfeld', 'menus': ['Spiel', 'Optionen', 'Hilfe'], 'dialog': 'Geschafft!',
           'buttons': ['Nächstes Level', 'Level neu starten'],
           'box': 'Die Datendatei SCRUBBIX.DAT wurde nicht gefunden!',
           'start': 'Level 1: Figur in Zeile 2, Spalte 3; Müllstücke auf Tonnen: 0 von 1; Züge: 0',
           'moved': 'Level 1: Figur in Zeile 2, Spalte 4; Müllstücke auf Tonnen: 0 von 1; Züge: 1',
           'colours': 'Hintergrundfarbe wählen', 'colours keys': ['alt+o', 'h'],
           'black': 'Schwarz', 'dark grey': 'Dunkelgrau'},
}[LANGUAGE]
LEVELS = '; Two Steps\nXXXXXXX\nX M TCX\nXXXXXXX\n\n; Second\nXXXXXX\nXM TCX\nXXXXXX\n'
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print('FAILED:', what, flush=True)
    return condition


def wait_for(find, seconds=15):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.1)
    return None


def nodes(root):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        try:
            stack.extend(node.getChildAtIndex(i) for i in range(min(node.childCount, 400)))
        except Exception:
            pass


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def find(app, role, name=None):
    for node in nodes(app):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def key(window_name, keys):
    env = dict(os.environ, DISPLAY=os.environ['SCRUBBIX_XVFB_DISPLAY'])
    ids = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', window_name], env=env,
                         capture_output=True, text=True).stdout.split()
    if not check(ids, f'a window named {window_name}'):
        return
    subprocess.run(['xdotool', 'windowfocus', '--sync', ids[0]], env=env, check=False)
    subprocess.run(['xdotool', 'key', '--clearmodifiers', *([keys] if isinstance(keys, str) else keys)], env=env,
                   check=False)


def start(folder, arguments=()):
    env = dict(os.environ, QT_QPA_PLATFORM='xcb', DISPLAY=os.environ['SCRUBBIX_XVFB_DISPLAY'],
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', HOME=os.path.join(folder, 'home'),
               XDG_CONFIG_HOME=os.path.join(folder, 'home', '.config'))
    env.pop('LANGUAGE', None)
    if LANGUAGE != 'en':
        env['LANGUAGE'] = LANGUAGE
    return subprocess.Popen([GAME, *arguments], cwd=folder, env=env)


@contextlib.contextmanager
def game_on_bus(folder):
    """The game started in `folder`, as its application on the accessibility bus; None when it
    does not show there."""
    game = start(folder)
    try:
        app = wait_for(lambda: application(game.pid))
        yield app if check(app, 'the game on the accessibility bus') else None
    finally:
        game.terminate()
        game.wait(20)


def played(folder):
    with game_on_bus(folder) as app:
        if app is None:
            return
        board = wait_for(lambda: find(app, pyatspi.ROLE_TABLE, TEXTS['board']))
        if not check(board, f'a table named {TEXTS["board"]}'):
            return
        check(wait_for(lambda: board.description == TEXTS['start']), f'description {board.description!r}')
        table = board.queryTable()
        check((table.nRows, table.nColumns) == (3, 7), f'table of {table.nRows} x {table.nColumns}')
        bar = find(app, pyatspi.ROLE_MENU_BAR)
        menus = [bar.getChildAtIndex(i).name for i in range(bar.childCount)] if bar else []
        check(menus[:3] == TEXTS['menus'], f'menus {menus}')
        items = [n for n in nodes(bar) if n.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
                                                           pyatspi.ROLE_RADIO_MENU_ITEM)] if bar else []
        check(len(items) > 40, f'{len(items)} menu items')
        named = [i.name for i in items]
        check(all(n and '\t' not in n for n in named), f'menu items named without their keys: {named}')

        key('^Scrubbix - ', 'Right')
        check(wait_for(lambda: board.description == TEXTS['moved']), f'after a move: {board.description!r}')

        key('^Scrubbix - ', 'Right')  # onto the can: the level is done
        dialog = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, TEXTS['dialog']))
        if not check(dialog, f'the dialog {TEXTS["dialog"]}'):
            return
        buttons = [b for b in nodes(dialog) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        check(sorted(b.name for b in buttons) == sorted(TEXTS['buttons']), f'buttons {[b.name for b in buttons]}')
        for b in buttons:
            states = b.getState()
            check(states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING),
                  f'{b.name} focusable and showing')
        focused = lambda: [b.name for b in buttons if b.getState().contains(pyatspi.STATE_FOCUSED)]
        first = wait_for(focused)
        check(first, 'a button has the focus')
        reached = set(first or [])
        for _ in range(3):
            key(f'^{TEXTS["dialog"]}$', 'Tab')
            now = wait_for(lambda: (f := focused()) and f, 3)
            reached.update(now or [])
        check(reached == set(TEXTS['buttons']), f'Tab reaches {sorted(reached)}')
        key(f'^{TEXTS["dialog"]}$', 'Escape')
        colours(app)


def colours(app):
    """The background colours: a list of sixteen named colours, the selected one marked, the
    selection following the arrow keys."""
    key('^Scrubbix - ', TEXTS['colours keys'])
    dialog = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, TEXTS['colours']))
    if not check(dialog, f'the dialog {TEXTS["colours"]}'):
        return
    cells = wait_for(lambda: find(dialog, pyatspi.ROLE_LIST))
    if not check(cells, 'a list of colours'):
        return
    items = [cells.getChildAtIndex(i) for i in range(cells.childCount)]
    names = [i.name for i in items]
    check(len(set(names)) == 16 and TEXTS['black'] in names and TEXTS['dark grey'] in names, f'colours {names}')
    check(all(i.getRole() == pyatspi.ROLE_LIST_ITEM for i in items), 'each colour a list item')
    selected = lambda: [i.name for i in items if i.getState().contains(pyatspi.STATE_SELECTED)]
    first = selected()
    check(len(first) == 1, f'selected {first}')
    cells.queryComponent().grabFocus()
    wait_for(lambda: cells.getState().contains(pyatspi.STATE_FOCUSED), 5)
    key(f'^{TEXTS["colours"]}$', 'Right')
    following = names[names.index(first[0]) + 1] if len(first) == 1 and first[0] != names[-1] else None
    check(wait_for(lambda: selected() == [following], 5), f'after Right: selected {selected()}, not {following}')
    focused = [i.name for i in items if i.getState().contains(pyatspi.STATE_FOCUSED)]
    check(focused == [following], f'the focus on {focused}')
    key(f'^{TEXTS["colours"]}$', 'Escape')


def box(folder):
    with game_on_bus(folder) as app:
        if app is not None:
            check(wait_for(lambda: find(app, pyatspi.ROLE_LABEL, TEXTS['box'])), f'a box saying {TEXTS["box"]}')


def main():
    if not os.environ.get('SCRUBBIX_XVFB_DISPLAY') or not os.environ.get('DBUS_SESSION_BUS_ADDRESS'):
        print('no test display or session bus (run inside tools/test-services.sh)')
        return 77
    with tempfile.TemporaryDirectory() as folder:
        os.makedirs(os.path.join(folder, 'home'))
        source = os.path.join(folder, 'levels.txt')
        with open(source, 'w') as f:
            f.write(LEVELS)
        subprocess.run([LEVELBUILD, 'build', source, '-o', os.path.join(folder, 'scrubbix.dat')], check=True,
                       stdout=subprocess.DEVNULL)
        # The help libraries and translations of the game folder the program was built into.
        for name in os.listdir(os.path.dirname(GAME)):
            if name.endswith(('.HLP', '.qm')):
                shutil.copy(os.path.join(os.path.dirname(GAME), name), folder)
        played(folder)
    with tempfile.TemporaryDirectory() as folder:
        os.makedirs(os.path.join(folder, 'home'))
        for name in os.listdir(os.path.dirname(GAME)):
            if name.endswith('.qm'):
                shutil.copy(os.path.join(os.path.dirname(GAME), name), folder)
        box(folder)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the texts of the program's tables as QT_TRANSLATE_NOOP lines, for lupdate.

    tabletexts.py OUT [--typed FILE...] [--table CONTEXT FILE NAME]...

--typed: in each FILE, every constexpr table's `.text = "..."` and `.title = "..."` rows, with the
table's element type as the context (MenuEntry, ControlTemplate, DialogTemplate), so a new row
or a new dialog needs nothing but its translation.
--table: the table NAME of FILE under CONTEXT: its `.text` rows, or else every string in it.
"""
import re
import sys

LITERAL = r'"(?:[^"\\\n]|\\.)*"'
GROUP = re.compile(r'(?:' + LITERAL + r'\s*)+')
DESIGNATED = re.compile(r'\.(?:text|title)\s*=\s*((?:' + LITERAL + r'\s*)+)')
TABLE = re.compile(r'\b(?:constexpr|const)\s+(?:std::array<[^;{]*>|[\w:]+)\s+(\w+)\s*(?:\[\s*\w*\s*\])?\s*=?\s*\{')
TYPED = re.compile(r'\bconstexpr\s+(\w+)\s+(\w+)\s*(?:\[\s*\w*\s*\])?\s*=?\s*\{')


def without_comments(text):
    out, i = [], 0
    pattern = re.compile(LITERAL + r"|//[^\n]*|/\*.*?\*/|'(?:[^'\\\n]|\\.)*'", re.S)
    for m in pattern.finditer(text):
        out.append(text[i:m.start()])
        token = m.group(0)
        out.append(token if token[0] in '"\'' else ' ')
        i = m.end()
    out.append(text[i:])
    return ''.join(out)


def body(text, start):
    """The text of the braces opening at `start`, strings skipped."""
    depth, i = 0, start
    while i < len(text):
        c = text[i]
        if c == '"':
            i = re.compile(LITERAL).match(text, i).end()
            continue
        if c == '{':
            depth += 1
        elif c == '}':
            depth -= 1
            if depth == 0:
                return text[start + 1:i]
        i += 1
    raise SystemExit('unbalanced braces')


def texts_of(table, plain_too):
    found = [m.group(1).strip() for m in DESIGNATED.finditer(table)]
    if not found and plain_too:
        found = [m.group(0).strip() for m in GROUP.finditer(table)]
    return [t for t in found if re.sub(r'"\s*"', '', t) != '']


def main(argv):
    out, rows, i = argv[1], [], 2
    while i < len(argv):
        if argv[i] == '--typed':
            i += 1
            while i < len(argv) and not argv[i].startswith('--'):
                text = without_comments(open(argv[i], encoding='utf-8').read())
                for m in TYPED.finditer(text):
                    for t in texts_of(body(text, m.end() - 1), False):
                        rows.append((m.group(1), t))
                i += 1
        elif argv[i] == '--table':
            context, path, name = argv[i + 1:i + 4]
            text = without_comments(open(path, encoding='utf-8').read())
            tables = [m for m in TABLE.finditer(text) if m.group(1) == name]
            if len(tables) != 1:
                raise SystemExit(f'{path}: no single table {name}')
            rows += [(context, t) for t in texts_of(body(text, tables[0].end() - 1), True)]
            i += 4
        else:
            raise SystemExit(f'unknown argument {argv[i]}')
    lines = ['// Written by tools/texts/tabletexts.py from the tables; not compiled.\n']
    lines += [f'QT_TRANSLATE_NOOP("{c}", {t})\n' for c, t in rows]
    new = ''.join(lines)
    try:
        if open(out, encoding='utf-8').read() == new:
            return
    except OSError:
        pass
    open(out, 'w', encoding='utf-8').write(new)


if __name__ == '__main__':
    main(sys.argv)

#!/usr/bin/env python3
"""Lists the Qt names whose mention in a meta-object changes what moc writes:
Qt's QObject classes and gadgets, the types Qt's headers declare as meta-types,
and the Qt namespace. Read by cmake/orvane_moc.py.

Usage: moc_qt_names.py <output> <Qt module include folder>...
"""
import os
import re
import sys

CLASS = re.compile(r'^\s*(?:class|struct)\s+(?:Q_\w+_EXPORT\s+)?(?:Q_DECL_\w+\s+)?(Q\w+)\b[^;]*$')
# A declared template (QList<QFoo>) adds nothing: moc knows Qt's containers itself.
DECLARED = re.compile(r'^\s*Q_DECLARE_(?:METATYPE|INTERFACE)\s*\(\s*(?:const\s+)?(Q\w+)\s*(?:[,)*]|::)')


def scan(path, names):
    current = None
    try:
        with open(path, encoding='utf-8', errors='replace') as f:
            for line in f:
                m = CLASS.match(line)
                if m:
                    current = m.group(1)
                    continue
                stripped = line.strip()
                if current and stripped.startswith(('Q_OBJECT', 'Q_GADGET')):
                    names.add(current)
                m = DECLARED.match(line)
                if m:
                    names.add(m.group(1))
    except OSError:
        pass


def main():
    out, folders = sys.argv[1], sys.argv[2:]
    names = {'Qt'}
    for folder in folders:
        if os.path.isdir(folder):
            for name in sorted(os.listdir(folder)):
                if name.endswith('.h'):
                    scan(os.path.join(folder, name), names)
    text = '\n'.join(sorted(names)) + '\n'
    try:
        with open(out, encoding='utf-8') as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(out, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Settles lang/*.ts after a merge or rebase: the texts come from the merged
code, the translations from every side of the merge.

  scripts/merge_translations.py            # during a merge with conflicts in lang/
  scripts/merge_translations.py A.ts B.ts  # fill lang/lang_Chs.ts from these files

Without arguments the conflicting stages of lang/lang_Chs.ts (ours, theirs)
are the sources. The file is then rescanned from UI/ with
scripts/update_translations.sh, every text without a translation takes the one
a source gives for the same context and source text, and the result is
rescanned once more so it keeps lupdate's own layout. Texts no side translated
are listed; translate them by hand.
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHS = os.path.join(ROOT, "lang", "lang_Chs.ts")


def read_translations(path):
    found = {}
    root = ET.parse(path).getroot()
    for ctx in root.iter("context"):
        name = ctx.findtext("name") or ""
        for msg in ctx.iter("message"):
            src = msg.findtext("source") or ""
            tr = msg.find("translation")
            if tr is None or tr.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if tr.text:
                found[(name, src)] = tr.text
    return found


def stage(n, rel):
    out = subprocess.run(["git", "show", f":{n}:{rel}"], cwd=ROOT, capture_output=True)
    if out.returncode != 0:
        return None
    fd, path = tempfile.mkstemp(suffix=".ts")
    with os.fdopen(fd, "wb") as f:
        f.write(out.stdout)
    return path


def main(argv):
    sources = list(argv[1:])
    temps = []
    if not sources:
        rel = "lang/lang_Chs.ts"
        for n in (2, 3):
            p = stage(n, rel)
            if p:
                temps.append(p)
        sources = temps
        if not sources:
            print("no conflicting stages of lang/lang_Chs.ts; name the files to fill from", file=sys.stderr)
            return 2
        # Start from our side so the file parses; the rescan brings the texts.
        with open(sources[0], "rb") as src, open(CHS, "wb") as dst:
            dst.write(src.read())
        subprocess.run(["git", "checkout", "--ours", "--", "lang/lang_Eng.ts"], cwd=ROOT, capture_output=True)

    known = {}
    for s in sources:
        known.update(read_translations(s))

    subprocess.run([os.path.join(ROOT, "scripts", "update_translations.sh")], cwd=ROOT, check=True,
                   capture_output=True)
    tree = ET.parse(CHS)
    missing = []
    for ctx in tree.getroot().iter("context"):
        name = ctx.findtext("name") or ""
        for msg in ctx.iter("message"):
            src = msg.findtext("source") or ""
            tr = msg.find("translation")
            if tr is None:
                continue
            if tr.get("type") == "unfinished" or not tr.text:
                text = known.get((name, src))
                if text:
                    tr.text = text
                    tr.attrib.pop("type", None)
                else:
                    missing.append(f"{name} | {src}")
    with open(CHS, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
    subprocess.run([os.path.join(ROOT, "scripts", "update_translations.sh")], cwd=ROOT, check=True,
                   capture_output=True)
    for t in temps:
        os.unlink(t)
    if missing:
        print("untranslated:\n  " + "\n  ".join(missing))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

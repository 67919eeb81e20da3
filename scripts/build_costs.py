#!/usr/bin/env python3
"""Where a build's time went, from Ninja's own log.

  scripts/build_costs.py [build-dir] [--top N]

Prints the costliest build steps, the time per kind of step (compiles per
folder, moc, links) and the critical path: the chain of steps, each waiting
for the one before, that ended last. Reads only the last build's entries.
"""
import collections
import os
import subprocess
import sys


def read_log(path):
    entries = {}
    with open(path) as f:
        header = f.readline()
        if not header.startswith("# ninja log"):
            sys.exit(f"{path}: not a ninja log")
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    # A fresh build starts at 0; a later one appends with lower start times.
    last_start = 0
    run = []
    for row in rows:
        if len(row) < 4:
            continue
        start, end = int(row[0]), int(row[1])
        if run and start < last_start and start == 0:
            run = []
        last_start = start
        run.append((start, end, row[3]))
    for start, end, out in run:
        entries[out] = (start, end)
    return entries


def kind(out):
    name = os.path.basename(out)
    if "mocs_compilation" in out:
        return "moc unit " + out.split("/CMakeFiles/")[-1].split(".dir")[0]
    if "_autogen/" in out and name.startswith("moc_"):
        return "moc (included)"
    if name.endswith((".o", ".gch")):
        if "/Unity/" in out:
            folder = out.split("/CMakeFiles/")[0]
        else:
            folder = out.split("/CMakeFiles/")[0]
        return "compile " + (folder or ".")
    if name.endswith((".a", ".so")) or "/bin/" in out:
        return "link"
    return "other"


def query_inputs(build, out):
    try:
        text = subprocess.run(["ninja", "-C", build, "-t", "query", out],
                              capture_output=True, text=True, check=True).stdout
    except (subprocess.CalledProcessError, FileNotFoundError):
        return []
    inputs, section = [], None
    for line in text.splitlines():
        s = line.strip()
        if s.startswith("input:"):
            section = "in"
            continue
        if s.startswith("outputs:"):
            section = None
            continue
        if section == "in" and line.startswith("    "):
            inputs.append(s.lstrip("| ").strip())
    return inputs


def critical_path(build, entries):
    path = []
    out = max(entries, key=lambda o: entries[o][1])
    seen = set()
    while out and out not in seen:
        seen.add(out)
        path.append(out)
        best = None
        for inp in query_inputs(build, out):
            if inp in entries and (best is None or entries[inp][1] > entries[best][1]):
                best = inp
            elif inp not in entries:
                # Phony or alias steps: look one level through.
                for sub in query_inputs(build, inp):
                    if sub in entries and (best is None or entries[sub][1] > entries[best][1]):
                        best = sub
        out = best
    return list(reversed(path))


def main():
    args = sys.argv[1:]
    top = 25
    if "--top" in args:
        i = args.index("--top")
        top = int(args[i + 1])
        del args[i:i + 2]
    build = args[0] if args else "build"
    entries = read_log(os.path.join(build, ".ninja_log"))
    if not entries:
        sys.exit("no build steps in the log")
    wall = max(e for _, e in entries.values()) - min(s for s, _ in entries.values())
    total = sum(e - s for s, e in entries.values())
    print(f"{len(entries)} steps, wall {wall / 1000:.0f} s, summed {total / 1000:.0f} s "
          f"(parallelism {total / max(wall, 1):.1f})\n")

    print(f"Costliest {top} steps:")
    for out, (s, e) in sorted(entries.items(), key=lambda kv: kv[1][0] - kv[1][1])[:top]:
        print(f"  {(e - s) / 1000:8.1f} s  {out}")

    by_kind = collections.Counter()
    count = collections.Counter()
    for out, (s, e) in entries.items():
        by_kind[kind(out)] += e - s
        count[kind(out)] += 1
    print("\nBy kind (summed):")
    for k, ms in by_kind.most_common():
        print(f"  {ms / 1000:8.0f} s  {100 * ms / total:5.1f} %  {count[k]:5d}  {k}")

    print("\nCritical path:")
    for out in critical_path(build, entries):
        s, e = entries[out]
        print(f"  {s / 1000:7.1f} → {e / 1000:7.1f} s  ({(e - s) / 1000:6.1f} s)  {out}")


if __name__ == "__main__":
    main()

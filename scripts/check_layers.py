#!/usr/bin/env python3
"""Refuses an include that points up the client's layers.

    svc/include <- UI/common <- UI/kit <- UI/video <- feature folders <- UI/shell

Each file may include headers of its own layer and of the layers below it;
feature folders may include one another. Nothing outside the service's own
tests and benchmarks (tests/svc, bench/svc) includes the stand-in's internals
(svc/sim), but tests, benchmarks and tools may include its test control,
svc/sim/sim_control.h.

Usage: check_layers.py [project root]. Prints one line per upward include,
"file:line: ...", and exits 1 when there is any.
"""

import os
import re
import sys

# The layers from the bottom up: a folder may include from its own rank and
# below. Feature folders (any other UI/<folder>) share one rank.
BASE_LAYERS = ["svc/include", "UI/common", "UI/kit", "UI/video"]
FEATURE_RANK = len(BASE_LAYERS)
SHELL_RANK = FEATURE_RANK + 1
TOP_RANK = SHELL_RANK + 1  # benchmarks and tools: anything of the client

SIM_CONTROL = "svc/sim/sim_control.h"
# What every tool may include ("host_support/...").
TOOL_SUPPORT = "tools/host_support"

# Test folders that test a layer other than UI/<same name>: the service's own
# tests, and the end-to-end tests through the main window.
TEST_LAYER = {"svc": "svc", "e2e": "UI/shell"}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".ui")
GENERATED = re.compile(r"^(ui_.*\.h|.*\.moc|moc_.*\.cpp|qrc_.*\.cpp)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
UI_HEADER = re.compile(r"<header>([^<]+)</header>")


def folder_of(path):
    """The layer folder of a project-relative path: UI/kit, svc/sim, tests/kit..."""
    parts = path.split("/")
    if parts[0] in ("UI", "svc", "tests", "tools", "bench") and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0]


def rank_of_ui(folder):
    if folder in BASE_LAYERS:
        return BASE_LAYERS.index(folder)
    if folder == "UI/shell":
        return SHELL_RANK
    if folder.startswith("UI/"):
        return FEATURE_RANK
    return None


class Rule:
    """What one folder may include."""

    def __init__(self, rank, own=(), sim="none"):
        self.rank = rank  # UI/svc layers up to this rank
        self.own = set(own)  # further folders of its own (test helpers)
        self.sim = sim  # "none", "control" or "all"

    def allows(self, target):
        folder = folder_of(target)
        if folder in self.own:
            return True
        if folder == "svc/sim":
            return self.sim == "all" or (self.sim == "control" and target == SIM_CONTROL)
        rank = rank_of_ui(folder)
        if rank is None:
            return False
        return rank <= self.rank

    def describe(self):
        layers = [l for l in BASE_LAYERS if BASE_LAYERS.index(l) <= self.rank]
        if self.rank >= FEATURE_RANK:
            layers.append("feature folders")
        if self.rank >= SHELL_RANK:
            layers.append("UI/shell")
        extra = sorted(self.own)
        if self.sim == "control":
            extra.append(SIM_CONTROL)
        elif self.sim == "all":
            extra.append("svc/sim")
        return ", ".join(layers + extra)


def rule_for(path):
    folder = folder_of(path)
    if folder == "svc/include":
        return Rule(0)
    if folder == "svc/sim":
        return Rule(0, own=["svc/sim"], sim="all")
    if folder.startswith("UI/"):
        return Rule(rank_of_ui(folder))
    if folder.startswith("tests/"):
        name = folder.split("/", 1)[1]
        own = [folder, "tests/support"]
        if name == "support":
            return Rule(BASE_LAYERS.index("UI/kit"), own=own)
        layer = TEST_LAYER.get(name, "UI/" + name)
        if layer == "svc":
            return Rule(0, own=own, sim="all")
        return Rule(rank_of_ui(layer), own=own, sim="control")
    if folder == "bench/svc":
        return Rule(0, own=[folder, "bench"], sim="all")
    if folder in ("bench",) or folder.startswith("tools/"):
        return Rule(TOP_RANK, own=[folder, TOOL_SUPPORT], sim="control")
    return None


def resolve(root, path, name):
    """The project-relative path an include names, or None."""
    here = os.path.dirname(path)
    for base in (here, "UI", "svc/include", "svc/sim", "tests/support", "tools"):
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate.replace(os.sep, "/")
    return None


def includes(root, path):
    """(line number, included name) of a source or form."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            pattern = UI_HEADER if path.endswith(".ui") else INCLUDE
            for match in pattern.finditer(line):
                yield number, match.group(1).strip()


def sources(root):
    for top in ("svc", "UI", "tests", "bench", "tools"):
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames[:] = [d for d in dirnames if d not in ("node_modules",)]
            for filename in sorted(filenames):
                if filename.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(dirpath, filename), root).replace(os.sep, "/")


def check(root):
    errors = []
    for path in sources(root):
        rule = rule_for(path)
        if rule is None:
            continue
        for number, name in includes(root, path):
            if GENERATED.match(os.path.basename(name)):
                continue
            target = resolve(root, path, name)
            if target is None:
                errors.append(f"{path}:{number}: \"{name}\" is no file of the project")
                continue
            if not rule.allows(target):
                if folder_of(target) == "svc/sim":
                    errors.append(f"{path}:{number}: includes \"{name}\", an internal of the stand-in "
                                  f"(svc/sim); {folder_of(path)} may include: {rule.describe()}")
                    continue
                errors.append(
                    f"{path}:{number}: includes \"{name}\" ({folder_of(target)}), above "
                    f"{folder_of(path)}, which may include: {rule.describe()}")
    return errors


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    errors = check(root)
    for line in errors:
        print(line)
    if errors:
        print(f"{len(errors)} include(s) against the layers")
        return 1
    print("layers: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Groups each target's sources into unity batches that share no file-local name.

  scripts/unity_groups.py <input> <output> <batch size>

<input> holds one "target<TAB>source" line per source (absolute paths);
<output> gets one "target<TAB>source<TAB>group" line per grouped source.
Sources that compile together must not both define a name of the same
namespace in an anonymous namespace, as a static function or variable, as a
namespace-scope constant or as a macro: in one unit they would collide, or
worse, overload each other quietly. Sources are grouped in their listed order,
each into the first batch that has room and shares none of its names.
"""
import os
import re
import sys

RESERVED = {"if", "for", "while", "return", "switch", "else", "namespace", "class", "struct",
            "enum", "using", "case", "default", "do", "try", "catch", "sizeof", "decltype",
            "operator", "template", "typename", "public", "private", "protected", "delete",
            "new", "throw", "static_assert", "Q_DECLARE_METATYPE", "Q_OBJECT"}
DECL = re.compile(r"^(?:(?:static|inline|constexpr|const|extern|thread_local|unsigned|signed|volatile)\s+)*"
                  r"(?:[\w:]+(?:\s*<[^;{}()]*>)?(?:\s*[\*&]+\s*|\s+))+(\w+)\s*(\(|=|\[|\{|;)")
TYPE = re.compile(r"^(?:class|struct|union|enum(?:\s+class|\s+struct)?)\s+(\w+)")
ALIAS = re.compile(r"^using\s+(\w+)\s*=")
NS_OPEN = re.compile(r"namespace\s*(\w*(?:::\w+)*)\s*\{")
USING_NS = re.compile(r"^using\s+namespace\s+([\w:]+)\s*;")
USING_DECL = re.compile(r"^using\s+((?:\w+::)*\w+)::(\w+)\s*;")
EXTERN_C = re.compile(r'extern\s*""\s*\{')


def strip(text):
    """Comments, strings and characters blanked, newlines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            delim_end = text.find("(", i + 2)
            close = ")" + text[i + 2:delim_end] + '"'
            j = text.find(close, delim_end + 1)
            j = n if j < 0 else j + len(close)
            out.append('""' + "\n" * text.count("\n", i, j))
            i = j
        elif c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            out.append('""')
            i = j + 1
        elif c == "'" and i > 0 and not text[i - 1].isalnum():
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            out.append("' '")
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def scan(path, want_local):
    """File-local names of a source, or the names a header declares per
    named namespace ({namespace: set of names}) when want_local is false."""
    try:
        raw = open(path, encoding="utf-8", errors="replace").read()
    except OSError:
        return set() if want_local else {}
    names = set()
    declared = {}
    if want_local:
        for m in re.finditer(r"^\s*#\s*define\s+(\w+)", raw, re.M):
            names.add("#" + m.group(1))
        # A metatype declared in a source specialises a Qt template: twice in
        # one unit is a redefinition.
        for m in re.finditer(r"^\s*Q_DECLARE_METATYPE\((.+)\)\s*;?\s*$", raw, re.M):
            names.add("metatype " + re.sub(r"\s+", "", m.group(1)))
    text = strip(raw)
    # A stack of scopes: ("ns", name) or ("anon", "") or ("block", "").
    stack = []
    statement = ""
    for line in text.split("\n"):
        s = line.strip()
        if s.startswith("#"):
            continue
        at_ns_scope = all(kind != "block" for kind, _ in stack)
        if at_ns_scope and s:
            in_anon = any(kind == "anon" for kind, _ in stack)
            path_key = "::".join(name for kind, name in stack if kind == "ns")
            candidate = (statement + " " + s).strip() if statement else s
            local = in_anon or re.match(r"^(static|constexpr|const)\b", candidate)
            if want_local:
                # A using at namespace scope reaches every later source of the
                # batch (an anonymous namespace is one for the whole unit).
                m = USING_NS.match(candidate)
                if m:
                    names.add("using " + m.group(1))
                m = USING_DECL.match(candidate)
                if m:
                    names.add("using-decl " + m.group(1) + " " + m.group(2))
            if not want_local and path_key:
                m = USING_NS.match(candidate)
                if m:
                    declared.setdefault(path_key, set()).add("using " + m.group(1).strip(":"))
            if candidate.startswith("using namespace") or candidate.startswith("namespace"):
                pass
            elif local == bool(want_local) or (not want_local and path_key):
                for rx in (TYPE, ALIAS, DECL):
                    m = rx.match(candidate)
                    if m and m.group(1) not in RESERVED:
                        if want_local:
                            names.add(path_key + "::" + m.group(1))
                        elif not in_anon:
                            declared.setdefault(path_key, set()).add(m.group(1))
                        break
            # A declaration may continue on the next line (template heads).
            statement = candidate if re.match(r"^template\b", candidate) and not re.search(r"[;{(]", s) else ""
        # Track braces on this line.
        pos = 0
        while pos < len(line):
            m = NS_OPEN.match(line, pos) if line.startswith("namespace", pos) else None
            if m and (pos == 0 or not (line[pos - 1].isalnum() or line[pos - 1] == "_")):
                stack.append(("ns", m.group(1)) if m.group(1) else ("anon", ""))
                pos = m.end()
                continue
            m = EXTERN_C.match(line, pos) if line.startswith("extern", pos) else None
            if m:
                stack.append(("ns", ""))
                pos = m.end()
                continue
            c = line[pos]
            if c == "{":
                stack.append(("block", ""))
            elif c == "}":
                if stack:
                    stack.pop()
            pos += 1
    return names if want_local else declared


def local_names(path):
    return scan(path, True)


def namespace_index(roots):
    """The names each named namespace declares in the project's headers."""
    index = {}
    for root in roots:
        for dirpath, dirnames, files in os.walk(root):
            dirnames[:] = [d for d in dirnames if not d.startswith(".") and d != "build"]
            for f in files:
                if f.endswith(".h"):
                    for ns, found in scan(os.path.join(dirpath, f), False).items():
                        index.setdefault(ns, set()).update(found)
    return index


def keyed(path, index):
    """{key: origin}: a name the source defines belongs to the source; one a
    using-directive brings to the global scope belongs to its namespace, so
    that two sources using the same namespace still share a batch."""
    keys = {}
    for name in local_names(path):
        if name.startswith("using-decl "):
            _, ns, imported = name.split(" ")
            keys.setdefault("::" + imported, "ns " + ns.strip(":"))
        elif name.startswith("using "):
            # Namespaces a namespace uses bring their names along.
            todo, seen = [name[6:].lstrip(":")], set()
            while todo:
                ns = todo.pop()
                if ns in seen:
                    continue
                seen.add(ns)
                for imported in index.get(ns, ()):
                    if imported.startswith("using "):
                        todo.append(imported[6:])
                    else:
                        keys.setdefault("::" + imported, "ns " + ns)
        else:
            keys[name] = path
    return keys


def main():
    src_list, out_path, batch = sys.argv[1], sys.argv[2], int(sys.argv[3])
    targets = {}
    for row in open(src_list, encoding="utf-8"):
        row = row.rstrip("\n")
        if not row:
            continue
        target, source = row.split("\t", 1)
        targets.setdefault(target, []).append(source)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    index = namespace_index([os.path.join(root, d) for d in ("svc", "UI", "tests", "tools", "bench")])
    rows = []
    for target, sources in targets.items():
        groups = []  # [{key: origin}, count]
        for source in sources:
            keys = keyed(source, index)
            for number, group in enumerate(groups):
                if group[1] < batch and all(group[0].get(k, o) == o for k, o in keys.items()):
                    group[0].update(keys)
                    group[1] += 1
                    break
            else:
                groups.append([dict(keys), 1])
                number = len(groups) - 1
            rows.append(f"{target}\t{source}\t{target}_u{number}")
    with open(out_path, "w", encoding="utf-8") as out:
        out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The one boundary for files: the program's code above the platform layers (app, lib, outside, support,
text) asks platform/win32 what a path names, writes through its one writer, and takes its locks, sockets
and temporaries there. It calls no file function of its own but the plain reads listed, each with its
reason, in boundary-allowed.txt beside this folder.

    check.py SOURCE_FOLDER BUILD_FOLDER [ALLOWED_LIST]

The check reads what the build's objects refer to, not how the code spells it: every undefined symbol of
every object compiled from a source of those folders (nm's "U"), found through the relocations that refer
to it at a line of the tree's sources (the build's line tables; through the inline functions and tables of
a system header up to the line of the tree that uses them), and every undefined symbol of the libraries
and programs made of them. A symbol of the list of calls (calls.py) that only platform/win32 may make fails
the check, unless the list allows that call in that file as a plain read (or a printer's file). What no symbol shows is read from
the text (text.py): a stat record's device and inode, the environment's names of the temporary and the
current folder, and the mode of an open (open, fopen, std::ifstream, QFile::open), whose symbol is one for
a read and a write. Before the tree, the check proves itself on planted objects (proof.py).
"""

import concurrent.futures
import json
import os
import re
import shlex
import sys

# The modules beside this one, read without leaving their compiled forms in the checkout.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import calls  # noqa: E402
import elf  # noqa: E402
import text  # noqa: E402

SCOPE = ("app", "lib", "outside", "support", "text")


class Finding:
    def __init__(self, file, line, category, name, symbol="", through=(), detail=""):
        self.file, self.line, self.category, self.name = file, line, category, name
        self.symbol, self.through, self.detail = symbol, tuple(through), detail

    def key(self):
        return (self.file, self.line, self.category, self.name)

    def __str__(self):
        where = f"{self.file}:{self.line}" if self.line else self.file
        said = f"{where}: {self.category}: {self.name}"
        if self.symbol:
            said += f" (symbol `{self.symbol}`" + "".join(f", through `{t}`" for t in self.through) + ")"
        return said + (f": {self.detail}" if self.detail else "")


class Build:
    """A checkout and its build: the objects of the build, each with its sources, and where a path lies."""

    def __init__(self, root, build):
        self.root, self.build = os.path.realpath(root), os.path.realpath(build)
        with open(os.path.join(self.build, "compile_commands.json"), encoding="utf-8") as f:
            commands = json.load(f)
        self.objects = []  # (object, sources, compile folder)
        for entry in commands:
            folder = entry["directory"]
            output = entry.get("output")
            if output is None:
                words = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
                output = words[words.index("-o") + 1]
            source = os.path.join(folder, entry["file"])
            sources = [source]
            if re.search(r"/CMakeFiles/[^/]+\.dir/Unity/unity_", source):
                with open(source, encoding="utf-8") as f:
                    sources = re.findall(r'^#include "([^"]+)"', f.read(), re.M)
            self.objects.append((os.path.join(folder, output), sources, folder))

    def place(self, path, folder=None):
        """A path as the check says it (relative to the checkout, else to the build), whether it lies in the
        checked folders (a source of them, or one the build made for one of them), and the path itself."""
        full = os.path.realpath(os.path.join(folder or self.build, path))
        for base in (self.build, self.root):
            relative = os.path.relpath(full, base)
            if not relative.startswith(".."):
                shown = os.path.relpath(full, self.root)
                return (relative if shown.startswith("..") else shown), relative.split(os.sep)[0] in SCOPE, full
        return full, False, full

    def inside(self, path):
        full = os.path.realpath(path)
        return any(not os.path.relpath(full, base).startswith("..") for base in (self.root, self.build))

    def target_of(self, obj):
        match = re.search(r"^(.*)/CMakeFiles/([^/]+)\.dir/", os.path.relpath(obj, self.build))
        return (match.group(2), match.group(1)) if match else (None, None)


def object_findings(build, obj, sources, folder, names, shown):
    """The calls of the list an object refers to at lines of the checked folders (names: its undefined
    symbols; shown: their demangled forms)."""
    checked = [build.place(s, folder)[:2] for s in sources]
    wanted = {name for name in names if calls.rule_of(shown[name]) is not None}
    if not wanted or not any(scoped for _, scoped in checked):
        return []
    found = []
    texts = {}
    for name, file, line, through in elf.References(obj, wanted, build.inside).find():
        symbol = shown[name]
        category, short, mode, argument = calls.rule_of(symbol)
        through = tuple(elf.demangle(through).get(t, t) for t in through) if through else ()
        if file is None:
            # No line of the tree's sources says where (data nothing uses): the object's sources do.
            inside = [path for path, scoped in checked if scoped]
            if not inside:
                continue
            where = inside[0] if len(inside) == 1 else build.place(obj)[0]
            detail = "" if len(inside) == 1 else "no line says which of its sources: " + ", ".join(inside)
            if mode is not None:
                category, detail = "write", "no line shows its mode" + (", " + detail if detail else "")
            found.append(Finding(where, 0, category, short, symbol, through, detail))
            continue
        path, scoped, full = build.place(file, folder)
        if not scoped:
            continue
        detail = ""
        if mode is not None:
            if path not in texts:
                with open(full, encoding="utf-8", errors="surrogateescape") as f:
                    texts[path] = text.Source(path, f.read())
            reads, said = text.mode_reads(texts[path], mode, argument, line)
            if not reads:
                category, detail = "write", f"not a plain read: {said}"
        found.append(Finding(path, line, category, short, symbol, through, detail))
    return found


def library_findings(build, referred):
    """The calls of the list that a library or program made of the checked folders refers to and none of
    the build's objects does: they come from a library linked in from outside the tree."""
    targets = {}
    for obj, _, _ in build.objects:
        target, folder = build.target_of(obj)
        if target and folder.split(os.sep)[0] in SCOPE:
            targets[target] = folder
    found = []
    for folder, folders, files in os.walk(build.build):
        folders[:] = [f for f in folders if f != "CMakeFiles"]
        for name in files:
            target = name[3:-3] if name.startswith("lib") and name.endswith(".so") else name
            path = os.path.join(folder, name)
            if target not in targets or os.path.islink(path):
                continue
            with open(path, "rb") as f:
                if f.read(4) != b"\x7fELF":
                    continue
            names = elf.undefined(path, dynamic=True)
            shown = elf.demangle(names)
            for n in sorted(names):
                rule = calls.rule_of(shown[n])
                if rule is not None and shown[n] not in referred:
                    found.append(Finding(build.place(path)[0], 0, rule[0], rule[1], shown[n],
                                         detail="none of the build's objects refers to it: it comes from a "
                                                "library linked in from outside the tree"))
    return found


def text_findings(build):
    found = []
    for layer in SCOPE:
        for folder, folders, files in os.walk(os.path.join(build.root, layer)):
            folders.sort()
            for name in sorted(files):
                if not name.endswith(text.SUFFIXES):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="surrogateescape") as f:
                    source = text.Source(os.path.relpath(path, build.root), f.read())
                for line, category, what in text.unseen(source):
                    found.append(Finding(source.path, line, category, what,
                                         detail="no symbol shows it: read from the text"))
    return found


def scan(root, build_folder, jobs=4):
    """Every call of the list that the checked code makes, and the faults of the build."""
    build = Build(root, build_folder)
    found, undefined = [], {}
    for obj, _, _ in build.objects:
        if os.path.exists(obj):
            undefined[obj] = elf.undefined(obj)
        else:
            found.append(Finding(build.place(obj)[0], 0, "build", "missing", detail="the object is not built"))
    shown = elf.demangle(set().union(*undefined.values()))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        checked = [(o, s, f, undefined[o], shown) for o, s, f in build.objects if o in undefined]
        for result in pool.map(lambda item: object_findings(build, *item), checked):
            found += result
    found += library_findings(build, set(shown.values()))
    found += text_findings(build)
    unique = {}
    for finding in found:
        unique.setdefault(finding.key(), finding)
    return sorted(unique.values(), key=lambda f: (f.file, f.line, f.category, f.name))


# ---------------------------------------------------------------------------------------------------------
# The list of allowed calls.


class Entry:
    def __init__(self, number, file, category, name, reason):
        self.number, self.file, self.category, self.name, self.reason = number, file, category, name, reason

    def __str__(self):
        return f"{self.file} | {self.category} | {self.name} | {self.reason}"


def read_list(content, where):
    """The entries of a list and the faults of its lines."""
    entries, faults = [], []
    known = calls.names_said()
    for number, line in enumerate(content.splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        fields = [field.strip() for field in line.split(" | ", 3)]
        if len(fields) != 4 or not all(fields):
            faults.append(f"{where}:{number}: not \"file | category | call | reason\": {line.strip()}")
            continue
        entry = Entry(number, *fields)
        if entry.category not in calls.CATEGORIES:
            faults.append(f"{where}:{number}: no such category: {entry.category}")
        elif entry.category not in calls.LISTABLE:
            faults.append(f"{where}:{number}: only plain reads (and a printer's file) may be listed; a "
                          f"{entry.category} goes through platform/win32: {entry.name}")
        elif entry.name not in known:
            faults.append(f"{where}:{number}: no such call: {entry.name}")
        else:
            entries.append(entry)
    return entries, faults


def check(found, entries):
    """The calls no entry allows, and the entries that allow none. An entry allows the calls of its name and
    category in its file."""
    used = set()
    unlisted = []
    for finding in found:
        entry = next((e for e in entries if (e.file, e.category, e.name) ==
                      (finding.file, finding.category, finding.name)), None)
        if entry is None:
            unlisted.append(finding)
        else:
            used.add(id(entry))
    return unlisted, [e for e in entries if id(e) not in used]


def report(unlisted, unused, list_faults, allowed, out):
    for line in list_faults:
        print(line, file=out)
    for finding in unlisted:
        print(finding, file=out)
        description = calls.CATEGORIES.get(finding.category, "")
        if finding.category in calls.ROUTES:
            print(f"    {description}; platform/win32 answers: {calls.ROUTES[finding.category]}", file=out)
        if finding.category in calls.LISTABLE and finding.line:
            print(f"    or, where it needs no answer of the platform, list it with why in {allowed}:", file=out)
            print(f"    {finding.file} | {finding.category} | {finding.name} | WHY", file=out)
    for entry in unused:
        print(f"{allowed}:{entry.number}: listed but not found: {entry}", file=out)
        print("    the call is gone from the file: remove the entry", file=out)


def main(arguments):
    if len(arguments) not in (2, 3):
        print("usage: check.py SOURCE_FOLDER BUILD_FOLDER [ALLOWED_LIST]", file=sys.stderr)
        return 2
    root, build = arguments[0], arguments[1]
    allowed = arguments[2] if len(arguments) == 3 else os.path.join(
        os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "boundary-allowed.txt")
    if not os.path.relpath(os.path.realpath(allowed), os.path.realpath(root)).startswith(".."):
        allowed = os.path.relpath(os.path.realpath(allowed), os.path.realpath(root))
    import proof  # noqa: E402
    faults = proof.prove(build)
    if faults:
        print("The check does not find the calls it is for:")
        print("\n".join(faults))
        return 1
    with open(os.path.join(root, allowed), encoding="utf-8") as f:
        entries, list_faults = read_list(f.read(), allowed)
    unlisted, unused = check(scan(root, build), entries)
    report(unlisted, unused, list_faults, allowed, sys.stdout)
    if list_faults or unlisted or unused:
        print(f"The file boundary does not hold: {len(unlisted)} calls above the platform not allowed, "
              f"{len(unused)} entries unused, {len(list_faults)} faults of the list. The categories and the "
              "answers of platform/win32 are in platform/win32/README.md, \"The one boundary for files\".")
        return 1
    print(f"{len(entries)} plain reads above the platform, each listed; no other file call.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

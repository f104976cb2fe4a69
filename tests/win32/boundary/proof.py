"""The proof: before it reads the tree, the check builds planted sources (plants/) in a temporary folder
laid out as a checkout and its build, with the flags of the build's own objects, and must find in them
exactly what they plant: each statement under a "finds:" (or "allowed:") comment must give the calls it
names and nothing else may be found. The plants hold the forms of calls the text check proved itself on and
those it did not see, a source of platform/win32 compiled in one unit with one of the checked folders, a
library that links in a file call from outside the tree, the text-only forms in every kind of source, look-
alikes that are no file calls, and a list that allows exactly what it names."""

import json
import os
import re
import shlex
import shutil
import subprocess
import tempfile
import concurrent.futures

import calls
import check
import text

PLANTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "plants")
MARKER = re.compile(r"^\s*//\s*(finds|allowed|finds \(no line\)):\s*(.*)$")

PROOF_LIST = """# the proof's list
lib/plant/listed.cpp | read | stat | why it may
lib/plant/listed.cpp | read | fopen | a read
lib/plant/listed.cpp | read | open | a read behind a macro
lib/plant/listed.cpp | read | lstat | gone from the file
lib/plant/listed.cpp | remove | unlink | a remove is never listed
lib/plant/listed.cpp | read | stat
lib/plant/listed.cpp | read | unlinked | no such call
"""
WANT_LIST_FAULTS = [
    "proof-list:6: only plain reads (and a printer's file) may be listed; a remove goes through platform/win32: "
    "unlink",
    'proof-list:7: not "file | category | call | reason": lib/plant/listed.cpp | read | stat',
    "proof-list:8: no such call: unlinked",
]
WANT_UNLISTED = ["write fopen", "write open", "remove unlink"]
WANT_UNUSED = ["lib/plant/listed.cpp | read | lstat | gone from the file",
               "lib/plant/listed.cpp | read | open | a read behind a macro"]


def expectations(path, content):
    """What a planted source says the check finds: (file, first line, last line, category, name, allowed)."""
    lines = content.split("\n")
    expected = []
    for number, line in enumerate(lines, 1):
        marker = MARKER.match(line)
        if not marker:
            continue
        last = number
        while last < len(lines) and lines[last].strip() and not MARKER.match(lines[last]):
            last += 1
        first = number + 1
        if marker.group(1) == "finds (no line)":
            first = last = 0  # data no code of the object uses: no line says where
        for part in marker.group(2).split(";"):
            category, _, name = part.strip().partition(" ")
            expected.append((path, first, last, category, name.strip(), marker.group(1) == "allowed"))
    return expected


def compile_command(build):
    """The compiler and flags of an object of the build that uses Qt's widgets (with what the proof does not
    want: its output, warnings as errors, dependency files), and the C compiler."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        commands = json.load(f)
    entry = next(e for e in commands if "-DQT_WIDGETS_LIB" in e.get("command", ""))
    words = shlex.split(entry["command"])
    flags, skip = [], False
    for word in words[1:]:
        if skip:
            skip = False
        elif word in ("-o", "-c", "-MT", "-MF"):
            skip = True
        elif word == "-MD" or word.startswith("-Werror") or word.endswith("_EXPORTS"):
            continue
        else:
            flags.append(word)
    qt = next(w for w in flags if w.endswith("/qt6"))
    for module in ("QtCore", "QtGui", "QtWidgets", "QtPrintSupport", "QtNetwork"):
        flags += ["-isystem", f"{qt}/{module}"]
    flags.append("-w")
    c_compiler = "cc"
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("CMAKE_C_COMPILER:"):
                c_compiler = line.split("=", 1)[1].strip()
    c_flags = [w for w in flags if w.startswith(("-g", "-O", "-fsanitize", "-fno-", "-fPIC"))] + ["-w"]
    return words[0], flags, c_compiler, c_flags


def prove(build):
    """The faults of the check on its plants: none when it finds every planted call, and only those."""
    faults = []
    work = tempfile.mkdtemp(prefix="boundary-proof-")
    try:
        root = os.path.join(work, "checkout")
        out = os.path.join(root, "build")
        target = os.path.join(out, "lib", "plant", "CMakeFiles", "plant.dir")
        plant = os.path.join(root, "lib", "plant")
        for folder in (plant, os.path.join(root, "platform", "win32", "src"), target + "/Unity",
                       os.path.join(out, "bin"), os.path.join(work, "elsewhere")):
            os.makedirs(folder)
        for name in os.listdir(PLANTS):
            if name not in ("platform.cpp", "elsewhere.c"):
                shutil.copy(os.path.join(PLANTS, name), plant)
        shutil.copy(os.path.join(PLANTS, "platform.cpp"), os.path.join(root, "platform", "win32", "src"))
        # What no symbol shows, in every kind of source.
        for suffix in text.SUFFIXES:
            if suffix != ".cpp":
                shutil.copy(os.path.join(PLANTS, "unseen.cpp"), os.path.join(plant, "unseen" + suffix))
        unity = os.path.join(target, "Unity", "unity_0_cxx.cxx")
        with open(unity, "w", encoding="utf-8") as f:
            f.write(f'#include "{plant}/mixed.cpp"\n#include "{root}/platform/win32/src/platform.cpp"\n')

        cxx, flags, cc, c_flags = compile_command(build)
        units = [(os.path.join(plant, n), n.endswith(".c")) for n in sorted(os.listdir(PLANTS))
                 if n.endswith((".cpp", ".c")) and n not in ("mixed.cpp", "platform.cpp", "elsewhere.c")]
        units.append((unity, False))
        entries, jobs = [], []
        for source, is_c in units:
            obj = os.path.join(target, os.path.basename(source) + ".o")
            command = ([cc] + c_flags if is_c else [cxx] + flags + ["-I", plant]) + ["-o", obj, "-c", source]
            entries.append({"directory": out, "file": source, "output": obj, "command": shlex.join(command)})
            jobs.append(command)
        elsewhere = os.path.join(work, "elsewhere", "elsewhere.o")
        jobs.append([cc] + c_flags + ["-o", elsewhere, "-c", os.path.join(PLANTS, "elsewhere.c")])
        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            results = list(pool.map(lambda c: subprocess.run(c, capture_output=True, text=True), jobs))
        for command, result in zip(jobs, results):
            if result.returncode != 0:
                return [f"a plant does not build: {shlex.join(command)}\n{result.stderr}"]
        with open(os.path.join(out, "compile_commands.json"), "w", encoding="utf-8") as f:
            json.dump(entries, f)
        subprocess.run(["ar", "rcs", os.path.join(work, "elsewhere", "libelsewhere.a"), elsewhere], check=True)
        subprocess.run([cc, "-shared", "-o", os.path.join(out, "bin", "libplant.so"),
                        os.path.join(target, "library.c.o"), os.path.join(work, "elsewhere", "libelsewhere.a")],
                       check=True, capture_output=True)

        expected = []
        for name in sorted(os.listdir(plant)):
            with open(os.path.join(plant, name), encoding="utf-8") as f:
                expected += expectations("lib/plant/" + name, f.read())
        expected.append(("build/bin/libplant.so", 0, 0, "write", "lchown", False))
        found = check.scan(root, out)
        planted = {category for _, _, _, category, _, _ in expected}
        for category in sorted(set(calls.CATEGORIES) - planted):
            faults.append(f"no call of the category is planted: {category}")
        met = set()
        for finding in found:
            match = [e for e in expected if (e[0], e[3], e[4]) == (finding.file, finding.category, finding.name)
                     and e[1] <= finding.line <= e[2]]
            if not match:
                faults.append(f"found where nothing is planted: {finding}")
            met.update(match)
        for e in expected:
            if e not in met:
                faults.append(f"a planted call is not found: {e[0]}:{e[1]}: {e[3]}: {e[4]}")

        entries, list_faults = check.read_list(PROOF_LIST, "proof-list")
        unlisted, unused = check.check([f for f in found if f.file == "lib/plant/listed.cpp"], entries)
        for what, got, want in (("list faults", list_faults, WANT_LIST_FAULTS),
                                ("calls not allowed", [f"{f.category} {f.name}" for f in unlisted], WANT_UNLISTED),
                                ("entries unused", [str(e) for e in unused], WANT_UNUSED)):
            if sorted(got) != sorted(want):
                faults.append(f"the allowed list is not held exactly: {what} {got}, not {want}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return faults

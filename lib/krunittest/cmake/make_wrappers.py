#!/usr/bin/env python3
"""Writes the test procedures of the self-test from their table (data/wrappers.tsv).

    make_wrappers.py --table TSV --out DIR [--names TSV] [--slots TSV] [--namespace NS] [--include HEADER]...

One row per tested function: the procedure TESTPROC_<function> logs its inputs, calls the function once,
checks every output and the result, writes and counts the verdict on the function's counter slot and
returns it. With --names the table is held against the function-name tables, which also name the
libraries: one row per slot, each slot's row naming its function (or empty); the build stops otherwise.
With --slots the slots of the hand-written tests are named too (name, library index, function number,
what counts there): every name and every slot stands once, and a slot the function-name tables give a
function goes by that function's name.

Out: wrappers.h (the declarations and the table of all procedures), wrappers_<library>.cpp (the
procedures of one library of the function-name tables, its name in lower case; wrappers_<index>.cpp
without them), wrapper_table.cpp and slots.h (the counter slots by name: each row's slot by its function,
then the hand-written tests' slots). Files are written only when their text changes.
"""

import argparse
import os
import re
import sys

NUMBER_TYPES = {"double", "float"}
PLAIN_TYPES = {"double": "double", "float": "float", "int": "int", "BOOL": "BOOL", "bool": "bool",
               "short": "SHORT", "char": "const char*"}
CONSTANT_SIZES = {"MAX_PROFLEN": "krunittest::MAX_PROFLEN"}
RESERVED = {"context", "norm", "tolerance", "verdict", "slot", "rcode", "test_rcode"}


class TableError(Exception):
    pass


class Param:
    """One parameter of a tested function: direction, type text, name, text-buffer size, flags, comment."""

    def __init__(self, text, where):
        self.comment = ""
        if " # " in text:
            text, self.comment = text.split(" # ", 1)
        elif text.endswith(" #"):
            text = text[:-2]
        self.zero_one = text.endswith(" {01}")
        if self.zero_one:
            text = text[: -len(" {01}")]
        m = re.fullmatch(r"(i|s|o|io) (enum2 \w+|enum \w+|\w+) (\w+)(?:\[(\w+)\])?", text.strip())
        if not m:
            raise TableError(f"{where}: a parameter that is not '<i|s|o|io> <type> <name>[size]': '{text}'")
        self.direction, self.type, self.name, self.size = m.groups()
        if self.type == "char" and self.direction in ("o", "io") and not self.size:
            raise TableError(f"{where}: the text buffer {self.name} has no size")
        if self.size and self.type != "char":
            raise TableError(f"{where}: only a text buffer has a size ({self.name})")
        if self.zero_one and self.type not in ("BOOL", "int", "bool"):
            raise TableError(f"{where}: {{01}} on {self.name}, which is no flag")
        if self.name in RESERVED or self.name.endswith("_expected"):
            raise TableError(f"{where}: the parameter name {self.name} is the procedure's own")

    @property
    def is_enum(self):
        return self.type.startswith(("enum ", "enum2 ")) or self.type not in PLAIN_TYPES

    @property
    def is_text(self):
        return self.type == "char"

    @property
    def floating(self):
        return self.type in NUMBER_TYPES


class Row:
    def __init__(self, cells, line, libraries):
        where = f"line {line}"
        if len(cells) < 6:
            raise TableError(f"{where}: fewer than six columns")
        self.line = line
        self.function, library, number, self.norm, self.call, self.result = cells[:6]
        where = f"line {line} ({self.function})"
        if not re.fullmatch(r"\w+", self.function):
            raise TableError(f"{where}: no function name")
        self.library, self.number = int(library), int(number)
        if libraries is not None and self.library not in libraries:
            raise TableError(f"{where}: library index {self.library} has no function-name table")
        if self.norm not in ("0", "record", "header", "loads"):
            raise TableError(f"{where}: norm '{self.norm}' is none of 0, record, header, loads")
        self.low_byte = self.result.endswith(" {byte}")
        if self.low_byte:
            self.result = self.result[: -len(" {byte}")]
        if self.result != "-" and not re.fullmatch(r"(enum2 \w+|enum \w+|\w+)", self.result):
            raise TableError(f"{where}: result '{self.result}'")
        if self.result == "char":
            raise TableError(f"{where}: a text result")
        self.params = [Param(c, where) for c in cells[6:] if c]
        names = [p.name for p in self.params]
        if len(set(names)) != len(names):
            raise TableError(f"{where}: a parameter name twice")
        for p in self.params:
            if p.size and p.size not in CONSTANT_SIZES:
                size = next((q for q in self.params if q.name == p.size), None)
                if size is None or size.type != "int" or size.direction not in ("i", "s"):
                    raise TableError(f"{where}: the size {p.size} of {p.name} is no int input")
        if self.call == "round" and [p.direction for p in self.params] != ["i", "i"]:
            raise TableError(f"{where}: a rounding procedure takes a value and a number of decimals")
        if self.call == "-" and (self.params or self.result != "-"):
            raise TableError(f"{where}: a function not called has no parameters and no result")

    @property
    def tolerance(self):
        return any(p.floating for p in self.params) or self.result in NUMBER_TYPES

    @property
    def reads_tolerance(self):
        outputs = [p for p in self.params if p.direction in ("o", "io")]
        return any(p.floating for p in outputs) or self.result in NUMBER_TYPES

    @property
    def callee(self):
        return self.function if self.call == "=" else self.call


def read_table(path, libraries):
    rows = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            rows.append(Row(line.split("\t"), n, libraries))
    return rows


def read_names(path):
    """The function-name tables: the name of each slot and the name of each library index, in order."""
    names, libraries = {}, {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            index, library, number, name = line.rstrip("\n").split("\t")
            names[(int(index), int(number))] = name
            libraries.setdefault(int(index), library)
    return names, libraries


class OwnSlot:
    """A slot of hand-written tests: its name, library index, function number and what counts there."""

    def __init__(self, cells, line):
        where = f"line {line}"
        if len(cells) != 4:
            raise TableError(f"{where}: not the four columns name, library, number, comment")
        self.name, library, number, self.comment = cells
        if not re.fullmatch(r"[A-Za-z]\w*", self.name):
            raise TableError(f"{where}: no slot name")
        if not re.fullmatch(r"\d+", library) or not re.fullmatch(r"\d+", number):
            raise TableError(f"{where} ({self.name}): library and number are no numbers")
        self.library, self.number = int(library), int(number)


def read_slots(path):
    slots = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            slots.append(OwnSlot(line.split("\t"), n))
    return slots


def check_slots(rows, slots, names):
    """Every slot name and every slot once; a slot of a named function by that function's name."""
    errors = []
    named = {r.function: (r.library, r.number) for r in rows}
    taken = {(r.library, r.number): r.function for r in rows}
    for s in slots:
        slot = (s.library, s.number)
        if s.name in named:
            errors.append(f"the slot name {s.name} stands twice")
        if slot in taken:
            errors.append(f"{s.name} and {taken[slot]} name one slot {slot}")
        elif names is not None and names.get(slot):
            errors.append(f"{s.name}: slot {slot} is the slot of {names[slot]}")
        named[s.name] = slot
        taken[slot] = s.name
    if errors:
        raise TableError("; ".join(errors))


def check_against_names(rows, names):
    errors = []
    seen = {}
    for r in rows:
        slot = (r.library, r.number)
        if slot in seen:
            errors.append(f"{r.function} and {seen[slot]} count on one slot {slot}")
        seen[slot] = r.function
        if slot not in names:
            errors.append(f"{r.function}: no row {slot} in the function-name tables")
        elif names[slot] not in ("", r.function):
            errors.append(f"{r.function}: slot {slot} names {names[slot]}")
    if errors:
        raise TableError("; ".join(errors))


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def member_type(p):
    if p.type == "char":
        return "const char*"
    if p.type.startswith("enum2 "):
        return "SHORT"
    if p.is_enum:
        return "int"
    return PLAIN_TYPES[p.type]


def result_type(row):
    if row.result in ("BOOL",):
        return "bool"
    if row.result.startswith("enum2 "):
        return "SHORT"
    if row.result in PLAIN_TYPES:
        return PLAIN_TYPES[row.result]
    return "int"


def signature(row, definition=False):
    args = ["STR_MVLIB_UNITTEST_CONTEXT* context"]
    if row.norm in ("record", "header"):
        args.append("const NormFnRecord* norm")
    for p in row.params:
        if p.direction == "io" and p.is_text:
            args += [f"const char* {p.name}", f"const char* {p.name}_expected"]
        else:
            args.append(f"{member_type(p)} {p.name}")
    if row.result != "-":
        args.append(f"{result_type(row)} rcode")
    if row.tolerance:
        # Floating inputs alone bring a tolerance that no check reads.
        args.append("double tolerance" if row.reads_tolerance or not definition else "double /*tolerance*/")
    return f"bool TESTPROC_{row.function}({', '.join(args)})"


def log_call(p):
    name, value, comment = c_string("var_" + p.name), p.name, c_string(p.comment)
    kind = {"double": "Double", "float": "Float", "BOOL": "BOOL", "bool": "Bool", "char": "Text",
            "short": "Enum2", "int": "Enum"}.get(p.type)
    if kind is None:
        kind = "Enum2" if p.type.startswith("enum2 ") else "Enum"
    return f"MvLib_UnitTest_Log{kind}(context, {c_string(p.type)}, {name}, {value}, {comment});"


def check_call(type_text, name, expected, actual, comment=""):
    t, n, c = c_string(type_text), c_string(name), c_string(comment)
    if type_text == "double":
        return f"MvLib_UnitTest_CheckDouble(context, {t}, {n}, {expected}, {actual}, tolerance, {c})"
    if type_text == "float":
        return f"MvLib_UnitTest_CheckFloat(context, {t}, {n}, {expected}, {actual}, tolerance, {c})"
    if type_text == "char":
        return f"MvLib_UnitTest_CheckText(context, {t}, {n}, {expected}, {actual}, {c})"
    if type_text == "BOOL":
        return f"MvLib_UnitTest_CheckBOOL(context, {t}, {n}, {expected}, {actual}, {c})"
    if type_text == "bool":
        return f"MvLib_UnitTest_CheckBool(context, {t}, {n}, {expected}, {actual}, {c})"
    if type_text == "short":
        return f"MvLib_UnitTest_CheckEnum2(context, {t}, {n}, {expected}, {actual}, {c})"
    return f"MvLib_UnitTest_CheckEnum(context, {t}, {n}, {expected}, {actual}, {c})"


def wrapper(row):
    out = [f"// {row.function}: library {row.library}, number {row.number}.", signature(row, True), "{"]
    body = []
    buffers = [p for p in row.params if p.is_text and p.direction in ("o", "io")]
    for p in buffers:
        size = CONSTANT_SIZES.get(p.size, p.size)
        text = f", {p.name}" if p.direction == "io" else ""
        body.append(f"std::vector<char> buffer_{p.name};")
        body.append(f"if (!krunittest::TakeBuffer(buffer_{p.name}, {size}{text}))")
        body.append("    return false;")
    body.append(f"STR_MVLIB_UNITTEST_COUNTER* slot = MvLib_UnitTest_GetCounter(context, {row.library}, "
                f"{row.number});")
    body.append("++slot->iAantalCalls;")
    norm = {"0": "0", "record": "krunittest::NormOf(norm)", "header": "krunittest::NormOf(norm)",
            "loads": "krunittest::LoadsNorm()"}[row.norm]
    body.append(f"MvLib_UnitTest_BeginTest(context, {c_string(row.function)}, {norm});")
    if row.call == "-":
        # The function is not called: the header and a passed result line alone.
        body.append("const bool verdict = true;")
        body.append('MvLib_UnitTest_CheckBOOL(context, "BOOL", "bTestResult", 1, verdict ? 1 : 0, "");')
        body.append("MvLib_UnitTest_CountResult(context, verdict, slot);")
        body.append("return verdict;")
        return out + ["    " + b for b in body] + ["}"]
    body.append('MvLib_UnitTest_WriteLine(context, "[input]");')
    for p in row.params:
        if p.direction == "i":
            body.append(log_call(p))
    callee = row.callee
    args = []
    if row.norm == "record":
        args.append("norm")
    for p in row.params:
        index = len(args)
        if p.is_text and p.direction in ("o", "io"):
            args.append(f"buffer_{p.name}.data()")
        elif p.direction in ("o", "io"):
            if p.is_enum:
                local_type = f"krunittest::OutputOf<&{callee}, {index}>"
            else:
                local_type = PLAIN_TYPES[p.type]
            if p.direction == "o":
                body.append(f"{local_type} test_{p.name}{{}};")
            else:
                body.append(f"auto test_{p.name} = static_cast<{local_type}>({p.name});")
            args.append(f"&test_{p.name}")
        elif p.is_enum:
            args.append(f"krunittest::EnumArg{{{p.name}}}")
        elif p.zero_one:
            args.append(f"{p.name} != 0")
        else:
            args.append(p.name)
    if row.call == "round":
        value, decimals = row.params[0].name, row.params[1].name
        rounded = f"MvLib_UnitTest_RoundHalfAway({value}, {decimals})"
        if row.result == "float":
            rounded = f"static_cast<float>({rounded})"
        body.append(f"const {PLAIN_TYPES[row.result]} test_rcode = {rounded};")
    elif row.result != "-":
        body.append(f"const auto test_rcode = {callee}({', '.join(args)});")
    else:
        body.append(f"{callee}({', '.join(args)});")
    body.append('MvLib_UnitTest_WriteLine(context, "[output]");')
    body.append("bool verdict = true;")
    for p in row.params:
        if p.direction not in ("o", "io"):
            continue
        if p.is_text:
            expected = p.name + "_expected" if p.direction == "io" else p.name
            check = check_call("char", "var_" + p.name, expected, f"buffer_{p.name}.data()", p.comment)
        else:
            actual = f"test_{p.name}"
            if p.is_enum:
                actual = f"static_cast<{member_type(p)}>({actual})"
            check = check_call(p.type, "test_" + p.name, p.name, actual, p.comment)
        body.append(f"verdict &= {check};")
    if row.result != "-":
        actual = "test_rcode"
        if row.low_byte:
            actual = "static_cast<BYTE>(test_rcode)"
        elif row.result == "BOOL":
            actual = "test_rcode != 0 ? 1 : 0"
        elif row.result.startswith("enum2 "):
            actual = "static_cast<SHORT>(test_rcode)"
        elif row.result not in PLAIN_TYPES:
            actual = "static_cast<int>(test_rcode)"
        body.append(f"verdict &= {check_call(row.result, 'test_rcode', 'rcode', actual, 'u Test returncode')};")
    body.append("MvLib_UnitTest_LogTestResult(context, verdict);")
    body.append("MvLib_UnitTest_CountResult(context, verdict, slot);")
    body.append("return verdict;")
    return out + ["    " + b for b in body] + ["}"]


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def open_namespace(ns):
    return [f"namespace {ns}", "{"] if ns else []


def close_namespace(ns):
    return [f"}} // namespace {ns}"] if ns else []


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--table", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--names")
    parser.add_argument("--slots")
    parser.add_argument("--namespace", default="")
    parser.add_argument("--include", action="append", default=[])
    args = parser.parse_args()
    try:
        names, libraries = read_names(args.names) if args.names else (None, None)
        rows = read_table(args.table, libraries)
        if names is not None:
            check_against_names(rows, names)
    except TableError as e:
        sys.exit(f"{args.table}: {e}")
    try:
        slots = read_slots(args.slots) if args.slots else []
        check_slots(rows, slots, names)
    except TableError as e:
        sys.exit(f"{args.slots}: {e}")
    # One source per library: every library of the function-name tables (the build expects them all), or
    # every index the rows use.
    if libraries is not None:
        files = {index: name.lower() for index, name in libraries.items()}
    else:
        files = {index: str(index) for index in sorted({r.library for r in rows})}
    os.makedirs(args.out, exist_ok=True)
    stamp = "// Written by make_wrappers.py from " + os.path.basename(args.table) + "."
    ns = args.namespace

    header = [stamp, "#pragma once", "", "#include <krunittest/context.h>", "", "struct NormFnRecord;", ""]
    header += open_namespace(ns)
    for r in rows:
        header.append(signature(r) + ";")
    header += close_namespace(ns)
    # The table of the procedures is the self-test's (or the namespace's of procedures made for a test).
    table_ns = ns or "krunittest"
    header += [""] + open_namespace(table_ns)
    header += ["// Every procedure with its tested function and counter slot.", "struct WrapperEntry", "{",
               "    const char* function;", "    int library;", "    int number;", "    void (*address)();",
               "};", "extern const WrapperEntry kWrappers[];", f"inline constexpr int kWrapperCount = {len(rows)};"]
    header += close_namespace(table_ns)
    write_if_changed(os.path.join(args.out, "wrappers.h"), "\n".join(header) + "\n")

    includes = ['#include "wrappers.h"', "", "#include <krunittest/wrapper_support.h>"]
    includes += [f'#include "{h}"' if not h.startswith("<") else f"#include {h}" for h in args.include]
    for library, stem in files.items():
        members = [r for r in rows if r.library == library]
        text = [stamp] + includes + [""] + open_namespace(ns)
        for r in members:
            text += wrapper(r) + [""]
        text += close_namespace(ns)
        write_if_changed(os.path.join(args.out, f"wrappers_{stem}.cpp"), "\n".join(text) + "\n")

    table = [stamp, '#include "wrappers.h"', ""] + open_namespace(table_ns) + ["const WrapperEntry kWrappers[] = {"]
    for r in rows:
        table.append(f"    {{{c_string(r.function)}, {r.library}, {r.number}, "
                     f"reinterpret_cast<void (*)()>(&TESTPROC_{r.function})}},")
    table += ["};", "static_assert(sizeof kWrappers / sizeof kWrappers[0] == kWrapperCount);"]
    table += close_namespace(table_ns)
    write_if_changed(os.path.join(args.out, "wrapper_table.cpp"), "\n".join(table) + "\n")

    sources = os.path.basename(args.table) + (" and " + os.path.basename(args.slots) if args.slots else "")
    named = [f"// Written by make_wrappers.py from {sources}.", "#pragma once", "",
             "#include <krunittest/context.h>", ""]
    named += open_namespace(table_ns + "::slots")
    named.append("// The slots of the tested functions, by their names.")
    for r in rows:
        named.append(f"inline constexpr krunittest::CounterSlot {r.function}{{{r.library}, {r.number}}};")
    if slots:
        named.append("// The slots of the hand-written tests.")
    for s in slots:
        if s.comment:
            named.append(f"// {s.comment}")
        named.append(f"inline constexpr krunittest::CounterSlot {s.name}{{{s.library}, {s.number}}};")
    named += close_namespace(table_ns + "::slots")
    write_if_changed(os.path.join(args.out, "slots.h"), "\n".join(named) + "\n")


if __name__ == "__main__":
    main()

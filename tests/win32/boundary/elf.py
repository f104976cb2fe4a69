"""What an ELF object or library refers to: its symbols, the relocations that refer to them and, by the
line tables of the build, the source line of each."""

import bisect
import os
import struct
import subprocess

SHT_SYMTAB, SHT_RELA, SHT_DYNSYM = 2, 4, 11
SHN_UNDEF = 0
STT_OBJECT, STT_FUNC = 1, 2


class Elf:
    """A 64-bit little-endian ELF file: its sections, symbols and relocations."""

    def __init__(self, path):
        self.path = path
        with open(path, "rb") as f:
            self.data = f.read()
        d = self.data
        if d[:4] != b"\x7fELF" or d[4] != 2 or d[5] != 1:
            raise ValueError(f"{path}: not a 64-bit little-endian ELF file")
        shoff = struct.unpack_from("<Q", d, 40)[0]
        shentsize, shnum, shstrndx = struct.unpack_from("<HHH", d, 58)
        self.sections = []
        for i in range(shnum):
            name, stype, _, _, offset, size, link, info, _, _ = struct.unpack_from(
                "<IIQQQQIIQQ", d, shoff + i * shentsize)
            self.sections.append({"name": name, "type": stype, "offset": offset, "size": size, "link": link,
                                  "info": info})
        self.names = self.sections[shstrndx]

    def string(self, table, at):
        start = table["offset"] + at
        return self.data[start:self.data.index(b"\0", start)].decode("utf-8", "surrogateescape")

    def section_name(self, index):
        return self.string(self.names, self.sections[index]["name"])

    def symbols(self, kind=SHT_SYMTAB, only_undefined=False):
        """The symbols of the symbol table: (name, value, size, type, section index)."""
        for table in self.sections:
            if table["type"] != kind:
                continue
            strings = self.sections[table["link"]]
            for name, info, _, shndx, value, size in struct.iter_unpack(
                    "<IBBHQQ", self.data[table["offset"]:table["offset"] + table["size"]]):
                if only_undefined and shndx != SHN_UNDEF:
                    continue
                yield self.string(strings, name), value, size, info & 0xF, shndx

    def relocations(self):
        """Every relocation: (index of the section it applies to, offset, index of its symbol)."""
        for section in self.sections:
            if section["type"] != SHT_RELA or self.sections[section["link"]]["type"] != SHT_SYMTAB:
                continue
            for offset, info, _ in struct.iter_unpack(
                    "<QQq", self.data[section["offset"]:section["offset"] + section["size"]]):
                yield section["info"], offset, info >> 32


def demangle(names):
    """The demangled form of each name (c++filt), as a dict."""
    names = sorted(set(names))
    mangled = [name for name in names if name.startswith("_Z")]
    result = {name: name for name in names}
    if mangled:
        out = subprocess.run(["c++filt"], input="\n".join(mangled) + "\n", capture_output=True, text=True,
                             check=True).stdout.split("\n")
        result.update(zip(mangled, out))
    return result


def undefined(path, dynamic=False):
    """The names of the symbols a file refers to and does not define."""
    elf = Elf(path)
    return {name for name, _, _, _, _ in elf.symbols(SHT_DYNSYM if dynamic else SHT_SYMTAB, True) if name}


def leb(data, at, signed=False):
    """A LEB128 number at at, and where it ends."""
    value, shift = 0, 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return (value - (1 << shift) if signed and byte & 0x40 else value), at


class Lines:
    """The line tables of an object (.debug_line, DWARF 4 and 5, its relocations applied): for each section
    of code, its rows (address, file, line), a row without a file where a sequence ends. Read here rather than
    by addr2line, which takes the first file of a DWARF 5 table for its second."""

    def __init__(self, elf):
        self.rows = {}
        sections = {elf.section_name(i): i for i in range(len(elf.sections))}
        if ".debug_line" not in sections:
            return
        line = elf.sections[sections[".debug_line"]]
        data = bytearray(elf.data[line["offset"]:line["offset"] + line["size"]])
        targets = {}  # offset of a relocated address -> the section it is in
        symbols = list(elf.symbols())
        for section in elf.sections:
            if section["type"] != SHT_RELA or section["info"] != sections[".debug_line"]:
                continue
            for offset, info, addend in struct.iter_unpack(
                    "<QQq", elf.data[section["offset"]:section["offset"] + section["size"]]):
                name, value, _, _, shndx = symbols[info >> 32]
                kind = info & 0xFFFFFFFF
                if kind == 1:  # R_X86_64_64: an address
                    struct.pack_into("<Q", data, offset, (value + addend) & (2**64 - 1))
                    targets[offset] = shndx
                elif kind in (10, 11):  # R_X86_64_32(S): an offset into a string section
                    struct.pack_into("<I", data, offset, (value + addend) & (2**32 - 1))
        strings = {}
        for name in (".debug_line_str", ".debug_str"):
            if name in sections:
                section = elf.sections[sections[name]]
                strings[name] = elf.data[section["offset"]:section["offset"] + section["size"]]
        at = 0
        while at < len(data):
            at = self._unit(bytes(data), at, targets, strings)

    @staticmethod
    def _string(table, at):
        return table[at:table.index(b"\0", at)].decode("utf-8", "surrogateescape")

    def _entries(self, data, at, strings):
        """A DWARF 5 table of directories or files: [{content type: value}], and where it ends."""
        count = data[at]
        at += 1
        formats = []
        for _ in range(count):
            content, at = leb(data, at)
            form, at = leb(data, at)
            formats.append((content, form))
        number, at = leb(data, at)
        entries = []
        for _ in range(number):
            entry = {}
            for content, form in formats:
                if form == 0x08:  # string
                    end = data.index(b"\0", at)
                    value, at = data[at:end].decode("utf-8", "surrogateescape"), end + 1
                elif form in (0x1F, 0x0E):  # line_strp, strp
                    offset = struct.unpack_from("<I", data, at)[0]
                    at += 4
                    value = self._string(strings[".debug_line_str" if form == 0x1F else ".debug_str"], offset)
                elif form == 0x0F:  # udata
                    value, at = leb(data, at)
                elif form in (0x0B, 0x05, 0x06, 0x07, 0x1E):  # data1, 2, 4, 8, 16
                    size = {0x0B: 1, 0x05: 2, 0x06: 4, 0x07: 8, 0x1E: 16}[form]
                    value, at = int.from_bytes(data[at:at + size], "little"), at + size
                elif form == 0x09:  # block
                    size, at = leb(data, at)
                    value, at = None, at + size
                else:
                    raise ValueError(f"a form of a line table this reader does not know: {form:#x}")
                entry[content] = value
            entries.append(entry)
        return entries, at

    def _unit(self, data, at, targets, strings):
        length = struct.unpack_from("<I", data, at)[0]
        end = at + 4 + length
        version = struct.unpack_from("<H", data, at + 4)[0]
        at += 6
        if version >= 5:
            at += 2  # address and segment selector sizes
        header_length = struct.unpack_from("<I", data, at)[0]
        at += 4
        program = at + header_length
        minimum = data[at]
        at += 2 if version >= 4 else 1  # the least instruction length, and ops per instruction
        at += 1  # default is_stmt
        line_base = struct.unpack_from("<b", data, at)[0]
        line_range, opcode_base = data[at + 1], data[at + 2]
        lengths = data[at + 3:at + 2 + opcode_base]
        at += 2 + opcode_base
        if version >= 5:
            folders, at = self._entries(data, at, strings)
            files, at = self._entries(data, at, strings)
            folders = [f.get(1, "") for f in folders]
            folders = [f if os.path.isabs(f) or not folders else os.path.join(folders[0], f) for f in folders]
            names = [os.path.join(folders[f.get(2, 0)], f.get(1, "")) for f in files]
            first = 1
        else:
            folders = [""]
            while data[at]:
                end_name = data.index(b"\0", at)
                folders.append(data[at:end_name].decode("utf-8", "surrogateescape"))
                at = end_name + 1
            at += 1
            names = [""]
            while data[at]:
                end_name = data.index(b"\0", at)
                name = data[at:end_name].decode("utf-8", "surrogateescape")
                folder, at = leb(data, end_name + 1)
                _, at = leb(data, at)
                _, at = leb(data, at)
                names.append(os.path.join(folders[folder], name))
            first = 1
        at = program

        def reset():
            return {"address": 0, "file": first, "line": 1, "section": None}

        state = reset()
        while at < end:
            opcode = data[at]
            at += 1
            if opcode >= opcode_base:
                adjusted = opcode - opcode_base
                state["address"] += (adjusted // line_range) * minimum
                state["line"] += line_base + adjusted % line_range
                self._row(state, names)
            elif opcode == 0:
                size, at = leb(data, at)
                sub = data[at]
                if sub == 1:  # end of a sequence
                    self._row(state, None)
                    state = reset()
                elif sub == 2:  # set the address
                    state["address"] = struct.unpack_from("<Q", data, at + 1)[0]
                    state["section"] = targets.get(at + 1)
                at += size
            elif opcode == 1:
                self._row(state, names)
            elif opcode == 2:
                advance, at = leb(data, at)
                state["address"] += advance * minimum
            elif opcode == 3:
                advance, at = leb(data, at, signed=True)
                state["line"] += advance
            elif opcode == 4:
                state["file"], at = leb(data, at)
            elif opcode == 8:
                state["address"] += ((255 - opcode_base) // line_range) * minimum
            elif opcode == 9:
                state["address"] += struct.unpack_from("<H", data, at)[0]
                at += 2
            else:
                for _ in range(lengths[opcode - 1]):
                    _, at = leb(data, at)
        for rows in self.rows.values():
            rows.sort(key=lambda row: (row[0], row[1] is not None))
        return end

    def _row(self, state, names):
        if state["section"] is None:
            return
        file = None
        if names is not None and 0 <= state["file"] < len(names):
            file = names[state["file"]]
        self.rows.setdefault(state["section"], []).append((state["address"], file, state["line"]))

    def line(self, section, offset):
        """The (file, line) of an offset of a section, or (None, 0)."""
        rows = self.rows.get(section, [])
        at = bisect.bisect_right(rows, offset, key=lambda row: row[0]) - 1
        if at < 0 or rows[at][1] is None:
            return None, 0
        return rows[at][1], rows[at][2]


class References:
    """Where an object refers to each of some symbols: the lines of its code, each through the functions
    and data of the object that stand between (an inline function of a system header, a table of
    pointers): (symbol, path, line, through)."""

    def __init__(self, path, wanted, inside):
        """wanted: the names of the symbols to look for; inside(path): whether a source line is one to say
        (a source of the tree) rather than one to follow further up (a system header)."""
        self.elf = Elf(path)
        self.path = path
        self.inside = inside
        self.symbols = list(self.elf.symbols())
        self.by_section = {}
        for index, (name, value, size, stype, shndx) in enumerate(self.symbols):
            if stype in (STT_FUNC, STT_OBJECT) and shndx not in (SHN_UNDEF,) and shndx < len(self.elf.sections):
                self.by_section.setdefault(shndx, []).append((value, size, index))
        self.referrers = {}  # symbol index -> [(section index, offset)]
        for section, offset, symbol in self.elf.relocations():
            self.referrers.setdefault(symbol, []).append((section, offset))
        self.wanted = {index for index, symbol in enumerate(self.symbols)
                       if symbol[4] == SHN_UNDEF and symbol[0] in wanted}
        self.lines = Lines(self.elf)

    def line(self, section, offset):
        return self.lines.line(section, offset)

    def holders(self, section, offset):
        """The function or data symbols whose bytes hold the offset (one function may have several names: a
        constructor's complete and base object forms)."""
        return [index for value, size, index in self.by_section.get(section, ())
                if value <= offset < value + max(size, 1)]

    def find(self):
        """Every (symbol name, file, line, through) where the object's own code refers to a wanted symbol;
        file None where no line of the tree's sources says where."""
        found = set()
        for symbol in self.wanted:
            self._walk(symbol, self.symbols[symbol][0], (), set(), found)
        return found

    def _walk(self, symbol, name, through, seen, found):
        places = self.referrers.get(symbol, [])
        if not places:
            found.add((name, None, 0, through))  # data or code that nothing of the object refers to
        for section, offset in places:
            file, number = self.line(section, offset)
            if file is not None and self.inside(file):
                found.add((name, file, number, through))
                continue
            holders = [h for h in self.holders(section, offset) if h not in seen]
            if not holders or len(seen) > 8:
                found.add((name, None, 0, through))
                continue
            referred = [h for h in holders if self.referrers.get(h)] or holders[:1]
            for holder in referred:
                self._walk(holder, name, through + (self.symbols[holder][0],), seen | set(holders), found)

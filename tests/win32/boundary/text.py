"""What no symbol shows, read from the text of the sources: an identity compare by a stat record's device
and inode (fields, no calls), the environment's names of the temporary and the current folder, and the
mode of an open that the symbol check found (open, fopen, std::ifstream, QFile::open: one symbol for a read
and for a write)."""

import re

# Sources by their suffix, headers among them.
SUFFIXES = (".c", ".cc", ".cp", ".cpp", ".cxx", ".c++", ".C", ".h", ".hh", ".hpp", ".hxx", ".h++", ".H",
            ".inl", ".ipp", ".tpp", ".tcc", ".ixx", ".cppm")

# Names that are file questions wherever they stand in code: a stat record's identity fields, the
# system's temporary folder.
TOKENS = {"st_ino": "identity", "st_dev": "identity", "stx_ino": "identity", "stx_dev_major": "identity",
          "stx_dev_minor": "identity", "P_tmpdir": "temporary", "O_TMPFILE": "temporary"}
# String literals that name the environment's temporary or current folder, or the system's temporary folder.
LITERALS = {"TMPDIR": "temporary", "TMP": "temporary", "TEMP": "temporary", "XDG_RUNTIME_DIR": "temporary",
            "/tmp": "temporary", "PWD": "cwd", "OLDPWD": "cwd"}

READ_FLAGS = {"O_RDONLY", "O_CLOEXEC", "O_NOFOLLOW", "O_DIRECTORY", "O_PATH", "O_NONBLOCK", "O_NDELAY",
              "O_NOCTTY", "O_NOATIME", "O_LARGEFILE"}
READ_STREAM = {"binary", "in", "ate"}
READ_QT = {"ReadOnly", "Text", "Unbuffered", "ExistingOnly"}


# A comment, a raw string, a string or a character literal (not a digit separator: 1'000).
LEXEMES = re.compile(r"//[^\n]*|/\*.*?(?:\*/|\Z)"
                     r'|(?<!\w)(?:u8|u|U|L)?R"([^()\\\s]{0,16})\(.*?(?:\)\1"|\Z)'
                     r'|"(?:[^"\\\n]|\\.)*"?'
                     r"|(?<![0-9A-Fa-f_])'(?:[^'\\\n]|\\.)*'?", re.S)


def strip(text):
    """Two copies of text, position for position: code (comments and the contents of string and character
    literals blanked, line breaks kept) and shown (comments blanked)."""
    code, shown, at = [], [], 0

    def blank(part):
        return re.sub(r"[^\n]", " ", part)

    for match in LEXEMES.finditer(text):
        code.append(text[at:match.start()])
        shown.append(text[at:match.start()])
        lexeme = match.group(0)
        if lexeme.startswith(("//", "/*")):
            code.append(blank(lexeme))
            shown.append(blank(lexeme))
        else:
            quote = min(i for i in (lexeme.find('"'), lexeme.find("'")) if i >= 0)
            tail = 1 if len(lexeme) > quote + 1 and lexeme[-1] == lexeme[quote] else 0
            code.append(lexeme[:quote + 1] + blank(lexeme[quote + 1:len(lexeme) - tail]) + lexeme[len(lexeme) - tail:])
            shown.append(lexeme)
        at = match.end()
    code.append(text[at:])
    shown.append(text[at:])
    return "".join(code), "".join(shown)


class Source:
    def __init__(self, path, text):
        self.path = path
        self.code, self.shown = strip(text)
        self.starts = [0] + [m.end() for m in re.finditer("\n", text)]

    def line(self, at):
        lo, hi = 0, len(self.starts)
        while lo + 1 < hi:
            mid = (lo + hi) // 2
            lo, hi = (mid, hi) if self.starts[mid] <= at else (lo, mid)
        return lo + 1

    def said(self, start, end):
        return re.sub(r"\s+", " ", self.shown[start:end]).strip()


def close_of(code, at):
    """The index after the bracket that closes the one at at."""
    depth = 0
    for i in range(at, len(code)):
        if code[i] in "([{":
            depth += 1
        elif code[i] in ")]}":
            depth -= 1
            if depth == 0:
                return i + 1
    return len(code)


def arguments(code, open_at, close_at):
    spans, depth, first = [], 0, open_at + 1
    for i in range(open_at + 1, close_at - 1):
        if code[i] in "([{":
            depth += 1
        elif code[i] in ")]}":
            depth -= 1
        elif code[i] == "," and depth == 0:
            spans.append((first, i))
            first = i + 1
    if code[first:close_at - 1].strip() or spans:
        spans.append((first, close_at - 1))
    return spans


def words(text):
    return set(re.findall(r"[A-Za-z_]\w*", text))


def flags_read(code):
    """open's flags: read only when made of the read flags alone."""
    return bool(code) and re.fullmatch(r"[\s\w|()]*", code) is not None and words(code) <= READ_FLAGS


def fmode_read(source, span):
    """fopen's mode: read only for a literal without w, a or +."""
    literal = re.fullmatch(r'\s*(?:u8|u|U|L)?"([^"\\]*)"\s*', source.shown[span[0]:span[1]])
    return literal is not None and not re.search(r"[wa+]", literal.group(1))


def stream_read(code, need_in):
    """A stream's open mode (std::ios::...): read only when it names nothing but in, binary and ate."""
    if code is None:
        return not need_in
    names = words(code) - {"std", "ios", "ios_base", "basic_ios", "openmode", "_Ios_Openmode"}
    return bool(names) and names <= READ_STREAM and (not need_in or "in" in names)


def qt_read(code):
    names = words(code or "") - {"QIODevice", "QIODeviceBase", "QFile", "QFileDevice", "OpenModeFlag",
                                 "OpenMode"}
    return "ReadOnly" in names and names <= READ_QT


# The calls of each kind of mode, as the code writes them: a name before "(" (or "{" for a stream made).
CALL_NAMES = {
    "flags": r"(?:open|open64|openat|openat64)",
    "fmode": r"(?:fopen|fopen64|freopen|freopen64|fdopen)",
    "stream": r"(?:ifstream|basic_ifstream\s*<[^;{}()]*>|open)",
    "filebuf": r"open",
    "qopen": r"open",
}


def calls_at(source, kind, line):
    """The calls of a kind whose text spans the line: (start, end, [argument spans])."""
    code = source.code
    pattern = re.compile(r"(?<![\w])" + CALL_NAMES[kind] + r"(\s+[A-Za-z_]\w*)?\s*([({])")
    first = source.starts[max(0, line - 30)] if line - 30 < len(source.starts) else 0
    found = []
    for match in pattern.finditer(code, first):
        if source.line(match.start()) > line:
            break
        open_at = match.start(2)
        end = close_of(code, open_at)
        if source.line(match.start()) <= line <= source.line(end - 1):
            found.append((match.start(), end, arguments(code, open_at, end)))
    return found


def qfile_reads(source, line):
    """Whether the QFile made or named on a line is opened to read only: it is opened, by its name in this
    source or where it is made, and every open reads only (an open through a pointer of its base class
    shows no symbol: so a QFile whose opening the text cannot see counts as written)."""
    code = source.code
    first = source.starts[max(0, line - 1)]
    last = source.starts[line] if line < len(source.starts) else len(code)
    window = code[first:last]
    made = re.search(r"\bQFile\s*(?:\*\s*)?([A-Za-z_]\w*)\s*[({=]", window) or \
        re.search(r"\b([A-Za-z_]\w*)\s*=\s*(?:new\s+)?QFile\s*[({]", window) or \
        re.search(r"\b([A-Za-z_]\w*)\s*(?:\.|->)\s*setFileName\s*\(", window)
    if made:
        name = made.group(1)
        opens = [m for m in re.finditer(r"(?<![\w.>])" + re.escape(name) + r"\s*(?:\.|->)\s*open\s*\(", code)]
        if not opens:
            return False, f"{name} is opened nowhere this source shows"
        for match in opens:
            end = close_of(code, match.end() - 1)
            if not qt_read(code[match.end():end - 1]):
                return False, source.said(match.start(), end)
        return True, source.said(first + made.start(), first + made.end())
    chained = re.search(r"\bQFile\s*\(", window)
    if chained:
        end = close_of(code, first + chained.end() - 1)
        opened = re.match(r"\s*\.\s*open\s*\(", code[end:])
        if opened:
            stop = close_of(code, end + opened.end() - 1)
            return qt_read(code[end + opened.end():stop - 1]), source.said(first + chained.start(), stop)
    return False, "no QFile made or named there that the text shows opened"


def mode_reads(source, kind, argument, line):
    """Whether the open of a kind that a symbol places on a line reads only, and what the text there is:
    every call of the kind that spans the line must be one whose mode reads only, and one must be there (a
    macro, a pointer or a wrapper shows no plain call there)."""
    if kind == "qfile":
        return qfile_reads(source, line)
    found = calls_at(source, kind, line)
    if not found:
        return False, "no plain call of it stands there"
    for start, end, spans in found:
        said = source.said(start, end)
        mode = source.code[spans[argument][0]:spans[argument][1]] if argument < len(spans) else None
        if kind == "flags":
            reads = mode is not None and flags_read(mode)
        elif kind == "fmode":
            reads = argument < len(spans) and fmode_read(source, spans[argument])
        elif kind == "stream":
            reads = stream_read(mode, need_in=False)
        elif kind == "filebuf":
            reads = stream_read(mode, need_in=True)
        else:
            reads = qt_read(mode)
        if not reads:
            return False, said
    return True, source.said(found[0][0], found[0][1])


def unseen(source):
    """What no symbol shows in a source: (line, category, what)."""
    found = []
    for match in re.finditer(r"(?<!\w)(" + "|".join(TOKENS) + r")(?!\w)", source.code):
        found.append((source.line(match.start()), TOKENS[match.group(1)], match.group(1)))
    for match in re.finditer(r'"([^"\\\n]*)"', source.shown):
        value = match.group(1)
        name = value if value in LITERALS else "/tmp" if value.startswith("/tmp/") else None
        # a string literal of the code: its quotes stand in the code, its letters are blanked there
        literal = source.code[match.start():match.end()]
        if name is not None and literal == '"' + " " * len(value) + '"':
            found.append((source.line(match.start()), LITERALS[name], f'"{value}"'))
    return sorted(found)

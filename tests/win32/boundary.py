#!/usr/bin/env python3
"""The one boundary for files: code above the platform (app, lib, outside, support) asks platform/win32 what
a path names, writes through its one writer, and takes its locks, sockets and temporaries in its private
folder. It calls no OS or library file function of its own; the plain reads that need no answer of the
platform are listed, each with its reason, in boundary-allowed.txt beside this script.

    boundary.py SOURCE_FOLDER [ALLOWED_LIST]

Every C and C++ source under the four folders is read with its comments, string and character literals
and #include lines blanked (positions kept), so that only code counts and a call split over lines is
one call. What a name is may be said by another source: the object-like macros that stand for a file
function or class are read as their body wherever they are used, and an object of a file class or a
filesystem path declared in a header (a member) is known in every source; through a path, an unqualified
call finds std::filesystem's function of its name. Each call found is said as "file:line: category:
code", with where platform/win32 answers its category and, for a read, the line of the list that would
allow it. A call that is not listed fails the
check, and so does a listed one that is gone, a listed call of another category than "read" and a line
of the list that cannot be read. Before the tree, the check proves itself on planted files in a
temporary folder: one call of each category in each file kind (a category without one fails), a call
split over lines, a call through a macro, by a path's type or a using-declaration, of an object named by
auto or declared in another file, calls in comments and strings, look-alikes that are no file calls, and a
list that allows exactly what it names.
"""

import bisect
import os
import re
import shutil
import sys
import tempfile

LAYERS = ("app", "lib", "outside", "support")
# Every suffix of a C or C++ source or header.
SUFFIXES = (".c", ".cc", ".cp", ".cpp", ".cxx", ".c++", ".C", ".h", ".hh", ".hpp", ".hxx", ".h++", ".H",
            ".inl", ".ipp", ".tpp", ".tcc", ".ixx", ".cppm")
# Those of headers, whose declarations other sources see.
HEADERS = (".h", ".hh", ".hpp", ".hxx", ".h++", ".H", ".inl", ".ipp", ".tpp", ".tcc")

CATEGORIES = {
    "identity": "an identity compare: a device or inode number, two names compared as files",
    "link": "a link resolved: realpath, readlink, a canonical path, a link's target",
    "rename": "a rename",
    "lock": "a lock: flock, lockf, fcntl's record locks, QLockFile, a named semaphore",
    "write": "a file opened for writing (or with a mode not seen), made, copied, truncated, linked, "
             "its mode, owner or times changed",
    "remove": "a file removed",
    "folder": "a folder made or removed",
    "temporary": "a temporary file or folder, or the system's temporary folder",
    "socket": "a socket",
    "cwd": "the current folder asked or changed, or a path made absolute against it",
    "read": "a plain read: what kind of file a name is, reading a file or a folder",
}
# The only category the list of allowed calls may hold.
LISTABLE = "read"
# Where the answer of each category is in platform/win32 (its README, "The one boundary for files").
ROUTES = {
    "identity": "IdentityOf, IsSameFile (<win32/identity.h>)",
    "link": "ResolvedPath, AbsolutePath, WritePlace (<win32/identity.h>)",
    "rename": "OutputFile, WriteOutputFile (<win32/replace.h>), MoveFileExA (<win32/files.h>)",
    "lock": "FileGuard, IsGuardedElsewhere (<win32/guard.h>), RunHold, IsLeftByEndedRun (<win32/runhold.h>), "
            "CreateSemaphoreA of a name (<win32/sync.h>)",
    "write": "OutputFile, WriteOutputFile, WriteFileReplacing (<win32/replace.h>), CopyFileA (<win32/files.h>)",
    "remove": "DeleteFileA (<win32/files.h>)",
    "folder": "CreateDirectoryA, RemoveDirectoryA (<win32/files.h>)",
    "temporary": "CreatePrivateTemporary, CreatePrivateTemporaryFolder, CreateTemporaryFolderIn "
                 "(<win32/privatefolder.h>)",
    "socket": "RuntimeFolder (<win32/privatefolder.h>); the one socket between instances is platform/mfcui's",
    "cwd": "GetCurrentDirectoryA, SetCurrentDirectoryA (<win32/files.h>), AbsolutePath (<win32/identity.h>)",
    "read": "GetFileAttributesA, FindFirstFileA, CreateFileA (<win32/files.h>)",
}


# ---------------------------------------------------------------------------------------------------------
# The text of a source as the compiler sees its code.


def blank(text, start, end, out):
    """Blanks out[start:end], keeping the line breaks."""
    for i in range(start, end):
        if text[i] != "\n":
            out[i] = " "


def strip_source(text):
    """Two copies of text, position for position: code (comments, the contents of string and character
    literals and #include lines blanked, line continuations joined) and shown (only the comments and
    #include lines blanked), for saying a call as it stands."""
    code = list(text)
    shown = list(text)
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "\\" and i + 1 < n and text[i + 1] == "\n":
            code[i] = shown[i] = " "
            i += 2
        elif text.startswith("//", i):
            end = i
            while end < n and text[end] != "\n":
                end += 2 if text[end] == "\\" and end + 1 < n and text[end + 1] == "\n" else 1
            blank(text, i, end, code)
            blank(text, i, end, shown)
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            blank(text, i, end, code)
            blank(text, i, end, shown)
            i = end
        elif c == '"':
            raw = re.search(r"(?<![\w])(?:u8|u|U|L)?R$", text[max(0, i - 8):i])
            if raw:
                delimiter = re.match(r'"([^()\\\s]{0,16})\(', text[i:])
                if delimiter:
                    close = ")" + delimiter.group(1) + '"'
                    end = text.find(close, i + len(delimiter.group(0)))
                    end = n if end < 0 else end + len(close)
                    blank(text, i + 1, end - 1, code)
                    i = end
                    continue
            end = i + 1
            while end < n and text[end] != '"' and text[end] != "\n":
                end += 2 if text[end] == "\\" else 1
            blank(text, i + 1, min(end, n), code)
            i = end + 1
        elif c == "'":
            # A digit separator (1'000'000) is no character literal.
            word = re.search(r"[0-9A-Za-z_.]+$", text[max(0, i - 64):i])
            if word and word.group(0)[0].isdigit():
                i += 1
                continue
            end = i + 1
            while end < n and text[end] != "'" and text[end] != "\n":
                end += 2 if text[end] == "\\" else 1
            blank(text, i + 1, min(end, n), code)
            i = end + 1
        else:
            i += 1
    code = "".join(code)
    shown = "".join(shown)
    # Header names are no code: #include <fstream>, __has_include(<QFile>).
    for match in re.finditer(r"(?m)^[ \t]*#[ \t]*(?:include|include_next|import)\b.*$|"
                             r"__has_include(?:_next)?\s*\(\s*<[^>]*>\s*\)", code):
        code = code[:match.start()] + " " * (match.end() - match.start()) + code[match.end():]
        shown = shown[:match.start()] + " " * (match.end() - match.start()) + shown[match.end():]
    return code, shown


def matching_close(code, start):
    """The index after the bracket that closes the one at start, or len(code)."""
    depth = 0
    for i in range(start, len(code)):
        if code[i] in "([{":
            depth += 1
        elif code[i] in ")]}":
            depth -= 1
            if depth == 0:
                return i + 1
    return len(code)


def split_arguments(code, open_at, close_at):
    """The arguments between the brackets at open_at and close_at - 1, as [start, end) spans."""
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


def skip_space(code, i):
    while i < len(code) and code[i].isspace():
        i += 1
    return i


def skip_space_back(code, i):
    """The index after the last character before i that is not blank."""
    while i > 0 and code[i - 1].isspace():
        i -= 1
    return i


def ends_directive(code, at, then):
    """Whether the code at at ends a preprocessor line and then stands on a line after it: the two are no
    one name."""
    if "\n" not in code[at:then]:
        return False
    line_start = code.rfind("\n", 0, at) + 1
    return code[line_start:at].lstrip().startswith("#")


KEYWORDS = {"return", "case", "else", "throw", "co_return", "co_await", "co_yield", "new", "delete", "sizeof",
            "not", "and", "or", "do"}


def word_before(code, at):
    """The identifier that ends at at, and where it starts; ("", at) when none does."""
    start = at
    while start > 0 and (code[start - 1].isalnum() or code[start - 1] == "_"):
        start -= 1
    word = code[start:at]
    if not word or word[0].isdigit():
        return "", at
    return word, start


class Call:
    """A name found in the code: where its expression starts (qualifiers and receiver included), how it
    stands (qualified by what, a member of what) and its arguments when it is called."""

    def __init__(self, source, start, end):
        code = source.code
        self.source = source
        self.name = code[start:end]
        self.start = start
        self.qualifiers = []  # ["std", "filesystem"] for std::filesystem::name; [""] for ::name
        self.receiver = None  # the object of object.name / object->name; "()" for an object made there
        self.receiver_type = None  # the class of an object made there: QDir for QDir().mkpath(...)
        at = skip_space_back(code, start)
        while code[at - 2:at] == "::" and at >= 2:
            colons = at - 2
            at = skip_space_back(code, colons)
            word, word_start = word_before(code, at)
            if word and word not in KEYWORDS and not ends_directive(code, at, colons):
                self.qualifiers.insert(0, word)
                self.start = word_start
                at = skip_space_back(code, word_start)
            else:
                self.qualifiers.insert(0, "")
                self.start = colons
                break
        if code[at - 1:at] == "." or code[at - 2:at] == "->":
            dot = at - (1 if code[at - 1] == "." else 2)
            before = skip_space_back(code, dot)
            if code[before - 1:before] == ")":
                depth, j = 0, before - 1
                while j >= 0:
                    depth += {")": 1, "(": -1}.get(code[j], 0)
                    if depth == 0:
                        break
                    j -= 1
                word, word_start = word_before(code, skip_space_back(code, j))
                self.receiver = "()"
                self.receiver_type = word or None
                self.start = word_start if word else j
            else:
                word, word_start = word_before(code, before)
                self.receiver = word or "?"
                self.start = word_start if word else dot
        after = skip_space(code, end)
        self.open_at = after if after < len(code) and code[after] in "({" else None
        self.end = end
        self.arguments = []
        if self.open_at is not None:
            self.end = matching_close(code, self.open_at)
            self.arguments = split_arguments(code, self.open_at, self.end)

    @property
    def plain(self):
        """Called as a C function: unqualified and no member, or as ::name or std::name."""
        return self.receiver is None and self.qualifiers in ([], [""], ["std"], ["", "std"])

    @property
    def called(self):
        return self.open_at is not None and self.source.code[self.open_at] == "("

    def argument(self, index):
        """The code of an argument, blanks joined, or None."""
        if index >= len(self.arguments):
            return None
        start, end = self.arguments[index]
        return " ".join(self.source.code[start:end].split())

    def literal(self, index):
        """The text of an argument that is a string literal, or None."""
        if index >= len(self.arguments):
            return None
        start, end = self.arguments[index]
        text = self.source.shown[start:end].strip()
        match = re.fullmatch(r'(?:u8|u|U|L)?"((?:[^"\\]|\\.)*)"', text)
        return match.group(1) if match else None


FILESYSTEM_ALIAS = re.compile(r"\bnamespace\s+(\w+)\s*=\s*(?:::\s*)?std\s*::\s*(?:experimental\s*::\s*)?"
                              r"filesystem\s*;")
FILESYSTEM_USED = re.compile(r"\busing\s+namespace\s+(?:::\s*)?std\s*::\s*(?:experimental\s*::\s*)?"
                             r"filesystem\s*;")
# A using-declaration: "using std::filesystem::copy;", "using fs::remove, fs::rename;".
USING_DECLARATION = re.compile(r"\busing\s+(?!namespace\b)((?:(?:::\s*)?\w+\s*::\s*)+\w+"
                               r"(?:\s*,\s*(?:(?:::\s*)?\w+\s*::\s*)+\w+)*)\s*;")
# An object-like macro: "#define NAME body" (a function-like one has "(" right after its name).
OBJECT_MACRO = re.compile(r"(?m)^[ \t]*#[ \t]*define[ \t]+([A-Za-z_]\w*)(?![\w(])")
QUALIFIED_NAME = re.compile(r"(?:::\s*)?(?:[A-Za-z_]\w*\s*::\s*)*([A-Za-z_]\w*)")
# Where a macro's name stands as no use of it.
NOT_A_USE = re.compile(r"(?:#\s*(?:define|undef|ifdef|ifndef)\s+|\bdefined\s*\(?\s*)$")


class Source:
    """A source file: its code, the text of its calls and its lines. The code is read first alone, then
    with what the whole tree says of its names (prepare)."""

    def __init__(self, path, text):
        self.path = path
        self.text = text
        self.code, self.shown = strip_source(text)
        self.line_starts = [0] + [m.end() for m in re.finditer("\n", text)]
        # Where the code holds a macro's body in place of its name: its start and end, where the name stands
        # in the text, and how far the code after it is moved.
        self.expansions = []
        self.filesystem = {"filesystem", "fs"} | set(FILESYSTEM_ALIAS.findall(self.code))
        self.filesystem_unqualified = False
        self.filesystem_used = set()  # names of std::filesystem that stand unqualified by a using-declaration
        self.usings = []  # (start, end, name, category) of those using-declarations
        self.paths = set()  # the names of filesystem paths it declares
        self.tree = Tree()

    def macros(self):
        """The object-like macros whose body is one (qualified) name: name -> body."""
        found = {}
        for match in OBJECT_MACRO.finditer(self.code):
            end = self.code.find("\n", match.end())
            while end > 0 and self.text[end - 1] == "\\":  # the line continues
                end = self.code.find("\n", end + 1)
            body = " ".join(self.code[match.end():len(self.code) if end < 0 else end].split())
            if body and QUALIFIED_NAME.fullmatch(body):
                found[match.group(1)] = body
        return found

    def prepare(self, tree):
        """Reads the code with what the tree says: its macros expanded, its names of std::filesystem."""
        self.tree = tree
        self.filesystem |= tree.aliases
        if tree.macros:
            self.expand(tree)
        self.filesystem_unqualified = FILESYSTEM_USED.search(self.code) is not None
        for match in USING_DECLARATION.finditer(self.code):
            for number, part in enumerate(re.finditer(r"(?:(?:::\s*)?\w+\s*::\s*)+(\w+)", match.group(1))):
                qualifiers = re.findall(r"(\w+)\s*::", part.group(0))
                name = part.group(1)
                if not qualifiers or qualifiers[-1] not in self.filesystem:
                    continue
                rule = FILESYSTEM_RULES.get(name, FILESYSTEM_OWN_RULES.get(name))
                if rule is None and name not in FILESYSTEM_TYPES:
                    continue
                self.filesystem_used.add(name)
                if name in FILESYSTEM_TYPES:
                    continue
                # Where a name's category depends on its arguments, the using-declaration takes the worst.
                category = rule if not callable(rule) else "write"
                start = match.start() if number == 0 else match.start(1) + part.start()
                self.usings.append((start, match.start(1) + part.end(), name, category))

    def expand(self, tree):
        """Puts each macro's body in place of its name, in the code and in the text shown."""
        names = re.compile(r"\b(?:" + "|".join(map(re.escape, sorted(tree.macros, key=len, reverse=True)))
                           + r")\b")
        code, shown, at, shift = [], [], 0, 0
        for match in names.finditer(self.code):
            if NOT_A_USE.search(self.code[max(0, match.start() - 32):match.start()]):
                continue
            body = tree.macros[match.group(0)]
            code.append(self.code[at:match.start()])
            shown.append(self.shown[at:match.start()])
            code.append(body)
            shown.append(body)
            start = match.start() + shift
            shift += len(body) - len(match.group(0))
            self.expansions.append((start, start + len(body), match.start(), match.end(), shift))
            at = match.end()
        self.shown_text = self.shown
        self.code = "".join(code) + self.code[at:]
        self.shown = "".join(shown) + self.shown[at:]

    def original(self, position, name_end=False):
        """The position in the text of a position of the code: inside a macro's body, where its name starts
        (or, for the end of a span, ends)."""
        index = bisect.bisect_right(self.expansions, (position, float("inf"))) - 1
        if index < 0:
            return position
        start, end, name_start, name_stop, shift = self.expansions[index]
        if position >= end:
            return position - shift
        return name_stop if name_end and position > start else name_start

    def line(self, position):
        """The line of a position of the code; a position inside a macro's body is the line of its name."""
        return bisect.bisect_right(self.line_starts, self.original(position))

    def said(self, start, end):
        """The code from start to end as one line, as the text has it (a macro by its name)."""
        shown = self.shown_text if self.expansions else self.shown
        if self.expansions:
            start, end = self.original(start), self.original(end, name_end=True)
        text = " ".join(shown[start:end].split())
        text = re.sub(r"\s*::\s*", "::", text)
        return re.sub(r"\s+\)", ")", re.sub(r"\(\s+", "(", text))


class Tree:
    """What the sources say of names that another source uses: the aliases of std::filesystem, the
    object-like macros that stand for a file function or class, and what headers declare (members): the
    objects of the file classes and the filesystem paths."""

    def __init__(self, sources=()):
        self.aliases = set()
        self.macros = {}
        for source in sources:
            self.aliases.update(FILESYSTEM_ALIAS.findall(source.code))
            self.macros.update(source.macros())
        # Only a macro that comes to a file function or class is put in place of its name.
        for name in list(self.macros):
            body, seen = self.macros[name], {name}
            while QUALIFIED_NAME.fullmatch(body).group(1) in self.macros and body not in seen:
                seen.add(body)
                body = self.macros[QUALIFIED_NAME.fullmatch(body).group(1)]
            self.macros[name] = body
        self.macros = {name: body for name, body in self.macros.items()
                       if NAMES.fullmatch(QUALIFIED_NAME.fullmatch(body).group(1))}
        self.objects = {}  # name -> the file classes objects of that name are declared with
        self.paths = set()  # the names of filesystem paths and directory entries
        self.sources = list(sources)
        for source in self.sources:
            source.prepare(self)
        for source in self.sources:
            source.paths = path_names(source)
            if source.path.endswith(HEADERS):
                for name, cls in declared_objects(source.code):
                    self.objects.setdefault(name, set()).add(cls)
                self.paths |= source.paths


# ---------------------------------------------------------------------------------------------------------
# The rules: what each name is when the code calls it.

WRITE_FLAGS = {"O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND"}
READ_FLAGS = {"O_RDONLY", "O_CLOEXEC", "O_NOFOLLOW", "O_DIRECTORY", "O_PATH", "O_NONBLOCK", "O_NDELAY",
              "O_NOCTTY", "O_NOATIME", "O_LARGEFILE", "O_SYNC", "O_DSYNC", "O_RSYNC", "O_DIRECT", "O_ASYNC"}
LOCK_COMMANDS = {"F_SETLK", "F_SETLKW", "F_GETLK", "F_OFD_SETLK", "F_OFD_SETLKW", "F_OFD_GETLK", "F_SETLK64",
                 "F_SETLKW64", "F_GETLK64", "F_SETLEASE", "F_GETLEASE"}
OTHER_COMMANDS = {"F_GETFD", "F_SETFD", "F_GETFL", "F_SETFL", "F_DUPFD", "F_DUPFD_CLOEXEC", "F_GETPIPE_SZ",
                  "F_SETPIPE_SZ", "F_ADD_SEALS", "F_GET_SEALS", "F_GETOWN", "F_SETOWN", "F_GETSIG",
                  "F_SETSIG", "F_NOTIFY"}


def by_flags(flags):
    """An open's category by its flags' code: read only when every flag is a known one that writes
    nothing."""
    if flags is None:
        return "write"
    words = set(re.findall(r"[A-Za-z_]\w*", flags))
    if "O_TMPFILE" in words:
        return "temporary"
    if words & WRITE_FLAGS:
        return "write"
    if words <= READ_FLAGS and re.fullmatch(r"[\sA-Z_0-9|()]*", flags):
        return "read"
    return "write"


def by_mode(call, index):
    """fopen's category by its mode: read only for a literal mode without w, a or +."""
    mode = call.literal(index)
    return "read" if mode is not None and not re.search(r"[wa+]", mode) else "write"


def fcntl_category(call):
    """fcntl is a lock unless its command is a known one that locks nothing."""
    command = call.argument(1) or ""
    words = set(re.findall(r"[A-Za-z_]\w*", command))
    if words and words <= OTHER_COMMANDS:
        return None
    return "lock"


def arity(count, category):
    """The category when the call has count arguments (a look-alike of another arity is no file call)."""
    counts = count if isinstance(count, tuple) else (count,)
    return lambda call: category if len(call.arguments) in counts else None


def connect_category(call):
    if len(call.arguments) != 3:
        return None
    global_call = call.qualifiers == [""]
    return "socket" if global_call or "sockaddr" in (call.argument(1) or "") else None


def bind_category(call):
    if "std" in call.qualifiers or len(call.arguments) != 3:
        return None
    return "socket"


# C and POSIX functions, called as name, ::name or std::name.
C_CALLS = {
    "read": ["stat", "stat64", "lstat", "lstat64", "fstat", "fstat64", "fstatat", "fstatat64", "newfstatat",
             "statx", "access", "faccessat", "faccessat2", "euidaccess", "eaccess", "opendir", "fdopendir",
             "scandir", "scandirat", "glob", "nftw", "ftw", "fts_open", "statfs", "statvfs", "pathconf"],
    "write": ["creat", "creat64", "truncate", "truncate64", "symlink", "symlinkat", "linkat", "mknod",
              "mknodat", "mkfifo", "mkfifoat", "chmod", "fchmodat", "lchmod", "chown", "lchown", "fchownat",
              "utime", "utimes", "lutimes", "utimensat", "futimesat", "shm_open", "setxattr", "lsetxattr",
              "removexattr", "lremovexattr",
              # the same on a descriptor: its file's size, mode, owner, times or attributes
              "ftruncate", "ftruncate64", "fallocate", "fallocate64", "posix_fallocate", "posix_fallocate64",
              "fchmod", "fchown", "futimens", "futimes", "fsetxattr", "fremovexattr"],
    "remove": ["unlink", "unlinkat"],
    "folder": ["mkdir", "mkdirat", "rmdir"],
    "rename": ["renameat", "renameat2"],
    "lock": ["flock", "lockf", "lockf64", "sem_open"],
    "temporary": ["mkstemp", "mkstemp64", "mkstemps", "mkostemp", "mkostemps", "mkdtemp", "mktemp", "tmpfile",
                  "tmpfile64", "tmpnam", "tmpnam_r", "tempnam"],
    "socket": ["socket", "socketpair", "accept4"],
    "cwd": ["chdir", "fchdir", "getcwd", "getwd", "get_current_dir_name"],
    "link": ["realpath", "canonicalize_file_name", "readlink", "readlinkat"],
    "identity": ["name_to_handle_at"],
}
C_RULES = {name: category for category, names in C_CALLS.items() for name in names}
C_RULES.update({
    "open": lambda call: by_flags(call.argument(1)) if len(call.arguments) in (2, 3) else None,
    "open64": lambda call: by_flags(call.argument(1)),
    "openat": lambda call: by_flags(call.argument(2)) if len(call.arguments) in (3, 4) else None,
    "openat64": lambda call: by_flags(call.argument(2)),
    "openat2": lambda call: "write",
    "fopen": lambda call: by_mode(call, 1),
    "fopen64": lambda call: by_mode(call, 1),
    "freopen": lambda call: by_mode(call, 1),
    "freopen64": lambda call: by_mode(call, 1),
    "fdopen": lambda call: by_mode(call, 1),
    "fcntl": fcntl_category,
    "fcntl64": fcntl_category,
    "link": arity(2, "write"),
    "rename": arity(2, "rename"),
    "remove": arity(1, "remove"),
    "bind": bind_category,
    "connect": connect_category,
    "listen": arity(2, "socket"),
    "accept": arity(3, "socket"),
})


def last_write_time(call):
    """Read with a path (and an error code), set with a time."""
    if len(call.arguments) == 1:
        return "read"
    second = call.argument(1) or ""
    if len(call.arguments) == 2 and re.fullmatch(r"\w*(?:ec|err|error|errc)\w*", second, re.IGNORECASE):
        return "read"
    return "write"


# std::filesystem: these names count only as filesystem::name (or an alias of the namespace).
FILESYSTEM_RULES = {
    "exists": "read", "status": "read", "is_directory": "read", "is_regular_file": "read", "is_empty": "read",
    "is_other": "read", "is_fifo": "read", "is_socket": "read", "is_block_file": "read",
    "is_character_file": "read", "file_size": "read", "space": "read", "directory_entry": "read",
    "last_write_time": last_write_time, "copy": "write", "permissions": "write", "remove": "remove",
    "rename": "rename", "equivalent": "identity", "canonical": "link", "relative": "link", "proximate": "link",
    "absolute": "cwd", "create_directory": "folder",
}
# std::filesystem names that nothing else has: they count unqualified too (no member, no other class's).
FILESYSTEM_OWN_RULES = {
    "weakly_canonical": "link", "read_symlink": "link", "remove_all": "folder", "create_directories": "folder",
    "copy_file": "write", "copy_symlink": "write", "create_symlink": "write", "create_directory_symlink": "write",
    "create_hard_link": "write", "resize_file": "write", "temp_directory_path": "temporary", "current_path": "cwd",
    "symlink_status": "read", "hard_link_count": "read", "is_symlink": "read", "directory_iterator": "read",
    "recursive_directory_iterator": "read",
}

# std::filesystem's types: a using-declaration of one is no call.
FILESYSTEM_TYPES = {"path", "directory_entry", "directory_iterator", "recursive_directory_iterator"}
# std::filesystem's functions that give a path.
FILESYSTEM_PATHS = ("path", "u8path", "absolute", "canonical", "weakly_canonical", "relative", "proximate",
                    "read_symlink", "current_path", "temp_directory_path")

# Qt: static functions of the file classes, and the same names called on an object of them.
QT_FILE_CALLS = {
    "exists": "read", "permissions": "read", "copy": "write", "link": "write", "resize": "write",
    "setPermissions": "write", "setFileTime": "write", "rename": "rename", "remove": "remove",
    "moveToTrash": "remove", "symLinkTarget": "link", "mkdir": "folder", "mkpath": "folder", "rmdir": "folder",
    "rmpath": "folder", "removeRecursively": "folder", "tempPath": "temporary", "temp": "temporary",
    "currentPath": "cwd", "current": "cwd", "setCurrent": "cwd",
}
# Qt: names of a file class that are no question to the file system.
QT_PURE_CALLS = {"decodeName", "encodeName", "cleanPath", "toNativeSeparators", "fromNativeSeparators",
                 "separator", "listSeparator", "isRelativePath", "isAbsolutePath", "match"}
# Qt: member names that only the file classes have.
QT_OWN_MEMBERS = {"canonicalFilePath": "link", "canonicalPath": "link", "symLinkTarget": "link",
                  "readSymLink": "link", "junctionTarget": "link", "mkpath": "folder", "rmpath": "folder",
                  "removeRecursively": "folder", "moveToTrash": "remove"}
# Qt: the file classes, and what an object of them is.
QT_CLASSES = {"QFile": None, "QSaveFile": "write", "QTemporaryFile": "temporary", "QTemporaryDir": "temporary",
              "QLockFile": "lock", "QLocalServer": "socket", "QLocalSocket": "socket", "QFileInfo": "read",
              "QDir": "read", "QDirIterator": "read", "QFileSystemWatcher": "read", "QStorageInfo": "read"}
QT_WRITE_MODES = {"WriteOnly", "ReadWrite", "Append", "Truncate", "NewOnly"}

# C++ streams: what an object of each is.
STREAMS = {"ifstream": "read", "wifstream": "read", "basic_ifstream": "read", "ofstream": "write",
           "wofstream": "write", "basic_ofstream": "write", "fstream": "write", "wfstream": "write",
           "basic_fstream": "write", "filebuf": "write", "wfilebuf": "write", "basic_filebuf": "write"}

# Names that are file questions wherever they stand.
TOKENS = {"st_ino": "identity", "st_dev": "identity", "stx_ino": "identity", "stx_dev_major": "identity",
          "stx_dev_minor": "identity", "O_TMPFILE": "temporary", "P_tmpdir": "temporary",
          "O_CREAT": "write", "O_TRUNC": "write", "sockaddr_un": "socket", "AF_UNIX": "socket",
          "AF_LOCAL": "socket", "PF_UNIX": "socket", "PF_LOCAL": "socket", "TempLocation": "temporary"}
TOKENS.update({command: "lock" for command in LOCK_COMMANDS})
# The tokens that are flags of a call: inside a call found, they are part of it.
FLAG_TOKENS = {"O_TMPFILE", "O_CREAT", "O_TRUNC", "sockaddr_un", "AF_UNIX", "AF_LOCAL", "PF_UNIX",
               "PF_LOCAL"} | LOCK_COMMANDS

# A string literal that names the environment's temporary folder.
TEMPORARY_VARIABLE = re.compile(r'(?<![\w"])(?:u8|u|U|L)?"TMPDIR"')

NAMES = re.compile(r"\b(?:" + "|".join(sorted(set(C_RULES) | set(FILESYSTEM_RULES) | set(FILESYSTEM_OWN_RULES)
                                             | set(QT_FILE_CALLS) | set(QT_OWN_MEMBERS) | set(QT_CLASSES)
                                             | set(STREAMS) | set(TOKENS) | {"open"}, key=len,
                                             reverse=True)) + r")\b")


def decide(rule, call):
    return rule(call) if callable(rule) else rule


class Finding:
    def __init__(self, source, start, end, category):
        self.file = source.path
        self.line = source.line(start)
        self.category = category
        self.code = source.said(start, end)
        self.start, self.end = start, end

    def __str__(self):
        return f"{self.file}:{self.line}: {self.category}: {self.code}"


def declared_name(code, end):
    """The name that a declaration after a type (ending at end) gives, and where it ends: "QFile f(...)",
    "QFile* f", "const QFile& f"; (None, end) when none follows."""
    match = re.match(r"\s*[*&]*\s*(?:const\s+)?[*&]*\s*([A-Za-z_]\w*)\s*[({=;,)\[]", code[end:])
    if match and match.group(1) not in KEYWORDS | {"operator", "const"}:
        return match.group(1), end + match.end(1)
    return None, end


def auto_declared(code, at):
    """The name an object made at at is given by "auto name = " (or "auto name{", "auto name("), or None."""
    match = re.search(r"\bauto\s*[*&]*\s*([A-Za-z_]\w*)\s*(?:=|\(|\{)\s*$", code[max(0, at - 200):at])
    return match.group(1) if match else None


WRITE_STREAM_MODE = re.compile(r"\bios(?:_base)?\s*::\s*(?:out|trunc|app)\b")
FILE_CLASSES = re.compile(r"(?<![\w.>])(?:(?:::\s*)?std\s*::\s*)?("
                          + "|".join(sorted(set(STREAMS) | set(QT_CLASSES))) + r")\b(?:\s*<[^;<>]*>)?")


def declared_objects(code):
    """The objects of the file classes a source declares (its members too), as (name, class)."""
    for match in FILE_CLASSES.finditer(code):
        if code.startswith("::", skip_space(code, match.end())):
            continue
        name = declared_name(code, match.end())[0] or auto_declared(code, match.start())
        if name is not None:
            yield name, match.group(1)


def path_type(source):
    """A pattern of the types of std::filesystem's paths as the source may write them."""
    names = "|".join(sorted(source.filesystem))
    qualified = r"(?:(?:::\s*)?std\s*::\s*)?(?:experimental\s*::\s*)?(?:" + names + r")\s*::\s*"
    unqualified = source.filesystem_unqualified or {"path", "directory_entry"} & source.filesystem_used
    declared = r"(?<![\w.:>])(?:" + qualified + (")?" if unqualified else ")") + r"(?:path|directory_entry)\b"
    return qualified, declared


def path_names(source):
    """The names of filesystem paths a source declares: variables, parameters and members of the type, made
    by "auto name = fs::path(...)" or another function that gives a path, and a loop's entry of a folder."""
    code = source.code
    qualified, declared_type = path_type(source)
    names = set()
    for match in re.finditer(declared_type, code):
        name, end = declared_name(code, match.end())
        while name is not None:
            names.add(name)
            more = re.match(r"\s*,\s*[*&]*\s*([A-Za-z_]\w*)\s*[;,=({]", code[end:])
            name, end = (more.group(1), end + more.end(1)) if more else (None, end)
    made = (r"\bauto\s*[*&]*\s*([A-Za-z_]\w*)\s*[=({]\s*" + qualified + "(?:" + "|".join(FILESYSTEM_PATHS)
            + r")\b")
    names.update(re.findall(made, code))
    entry = (r"\bfor\s*\(\s*(?:const\s+)?(?:auto|" + declared_type + r")\s*[*&]*\s*([A-Za-z_]\w*)\s*:\s*(?:"
             + qualified + r")?(?:recursive_)?directory_iterator\b")
    names.update(re.findall(entry, code))
    return names


def found_by_lookup(call):
    """Whether an unqualified call finds std::filesystem's function by its argument's type: an argument is a
    path or an entry of a folder (a name the tree declares so, or a path made there). A declaration of a
    function of that name (a type before it, a parameter declared) is no call."""
    code = call.source.code
    word, _ = word_before(code, skip_space_back(code, call.start))
    if word and word not in KEYWORDS:
        return False
    qualified, declared_type = path_type(call.source)
    made = qualified + r"(?:path|u8path)\s*[({]|(?:\.|->)\s*path\s*\(\s*\)"
    arguments = [call.argument(index) for index in range(len(call.arguments))]
    parameter = declared_type + r"\s*[*&]*\s*(?:const\s+)?[*&]*\s*[A-Za-z_]\w*\s*$"
    if any(re.search(parameter, a) for a in arguments):
        return False
    paths = call.source.paths | call.source.tree.paths
    return any(re.search(made, a) or set(re.findall(r"[A-Za-z_]\w*", a)) & paths for a in arguments)


def with_arguments(code, end):
    """The end of what stands at end, with the bracketed arguments that follow it."""
    after = skip_space(code, end)
    return matching_close(code, after) if after < len(code) and code[after] in "({" else end


def chained_member(code, end):
    """The member called on what ends at end (".name(" or "->name("): its name, and where its call starts
    and ends; (None, end, end) when none follows."""
    match = re.match(r"\s*(?:\.|->)\s*([A-Za-z_]\w*)\s*\(", code[end:])
    if not match:
        return None, end, end
    return match.group(1), end + match.end() - 1, matching_close(code, end + match.end() - 1)


def opens_of(code, name, after):
    """The modes (the arguments' code) of every name.open(...) or name->open(...) after a position."""
    modes = []
    for match in re.finditer(r"(?<![\w.>])" + re.escape(name) + r"\s*(?:\.|->)\s*open\s*\(", code[after:]):
        open_at = after + match.end() - 1
        modes.append(code[open_at + 1:matching_close(code, open_at) - 1])
    return modes


def qfile_category(modes):
    """A QFile's category by how it is opened: read only when it is opened, and every open reads only."""
    if not modes:
        return "write"
    for mode in modes:
        words = set(re.findall(r"\w+", mode))
        if words & QT_WRITE_MODES or "ReadOnly" not in words:
            return "write"
    return "read"


def scan(source):
    """The file calls in a source, in order."""
    code = source.code
    found = []
    qt_objects = {}  # the variables of Qt's file classes: name -> class
    streams = set()  # the variables of streams declared here
    spans = []  # the calls found: the flags in their arguments are part of them
    consumed = set()  # where a member stands that a call found took in (QDir().mkpath(...))

    for match in NAMES.finditer(code):
        name, at = match.group(0), match.start()
        if at in consumed or (name in FLAG_TOKENS and any(start <= at < end for start, end in spans)):
            continue
        call = Call(source, at, match.end())
        qualifier = call.qualifiers[-1] if call.qualifiers else None
        filesystem = call.receiver is None and (qualifier in source.filesystem or (
            not call.qualifiers and (source.filesystem_unqualified or name in source.filesystem_used)))
        category, end = None, call.end
        if name in TOKENS:
            category, end = TOKENS[name], match.end()
        elif name in STREAMS and call.receiver is None and qualifier in (None, "std"):
            declared, end = declared_name(code, match.end())
            end = with_arguments(code, end)
            declared = declared or auto_declared(code, call.start)
            category = STREAMS[name]
            if declared:
                streams.add(declared)
            # A read stream writes when it is made or opened later with a mode to write.
            modes = [code[match.end():end]] + (opens_of(code, declared, end) if declared else [])
            if category == "read" and any(WRITE_STREAM_MODE.search(mode) for mode in modes):
                category = "write"
        elif name in QT_CLASSES and call.receiver is None and not call.qualifiers:
            after = skip_space(code, match.end())
            if code.startswith("::", after):
                member = re.match(r"::\s*(\w+)", code[after:])
                # Enumerators and types (QFile::ReadOnly, QDir::Filters) ask nothing.
                if member is None or member.group(1) in QT_PURE_CALLS or member.group(1)[0].isupper():
                    continue
                category = QT_FILE_CALLS.get(member.group(1), QT_CLASSES[name] or "read")
                consumed.add(after + member.start(1))
                end = with_arguments(code, after + member.end())
            elif re.search(r"\bnew\s*$", code[max(0, at - 16):at]):
                # An object made with new: the pointer it is given is the object. One declared with its
                # class (QFile* f = new QFile(...)) is found there; else it is found here.
                end = with_arguments(code, match.end())
                pointer = re.search(r"([A-Za-z_]\w*)\s*(?:=|\(|\{)\s*new\s*$", code[max(0, at - 200):at])
                if pointer and qt_objects.get(pointer.group(1)) == name:
                    continue
                category = QT_CLASSES[name]
                if pointer:
                    qt_objects[pointer.group(1)] = name
                if name == "QFile":
                    category = qfile_category(opens_of(code, pointer.group(1), end) if pointer else [])
            else:
                declared, end = declared_name(code, match.end())
                end = with_arguments(code, end)
                category = QT_CLASSES[name]
                # One made for "auto name = QDir(...)" is that name's object.
                declared = declared or auto_declared(code, at)
                if declared:
                    qt_objects[declared] = name
                    if name == "QFile":
                        category = qfile_category(opens_of(code, declared, end))
                else:
                    # An object made for one call: the call says what it is.
                    member, member_open, member_end = chained_member(code, end)
                    if name == "QFile":
                        opened = member == "open"
                        category = qfile_category([code[member_open + 1:member_end - 1]] if opened else [])
                    elif member in QT_FILE_CALLS or member in QT_OWN_MEMBERS:
                        category = QT_FILE_CALLS.get(member) or QT_OWN_MEMBERS[member]
                    if member is not None and (name == "QFile" and member == "open" or member in QT_FILE_CALLS
                                               or member in QT_OWN_MEMBERS):
                        consumed.add(code.rfind(member, end, member_open))
                        end = member_end
        elif call.receiver is not None:
            # A member: of an object of Qt's file classes (declared here, or in another source: a member
            # of a class), or one that only they have; a read stream of another source opened to write.
            known = call.receiver in qt_objects or call.receiver in streams
            classes = set() if known else source.tree.objects.get(call.receiver, set())
            owner = (qt_objects.get(call.receiver) or call.receiver_type
                     or next((c for c in sorted(classes) if c in QT_CLASSES), None))
            if call.called and owner in QT_CLASSES and name in QT_FILE_CALLS:
                category = QT_FILE_CALLS[name]
            elif call.called and name in QT_OWN_MEMBERS:
                category = QT_OWN_MEMBERS[name]
            elif (call.called and name == "open" and any(STREAMS.get(c) == "read" for c in classes)
                  and WRITE_STREAM_MODE.search(code[call.open_at:call.end])):
                category = "write"
        elif name in FILESYSTEM_RULES and filesystem and (call.called or name == "directory_entry"):
            category = decide(FILESYSTEM_RULES[name], call)
            if name == "directory_entry":
                end = with_arguments(code, declared_name(code, match.end())[1])
        elif name in FILESYSTEM_OWN_RULES and call.receiver is None:
            if name.endswith("directory_iterator"):
                declared, end = declared_name(code, match.end())
                arguments_at = skip_space(code, end)
                end = with_arguments(code, end)
                if not declared and re.fullmatch(r"[({]\s*[)}]", code[arguments_at:end]):
                    continue  # the end of an iteration
                category = "read"
            elif call.called:
                category = decide(FILESYSTEM_OWN_RULES[name], call)
        elif (name in FILESYSTEM_RULES and call.receiver is None and not call.qualifiers and call.called
              and found_by_lookup(call)):
            # Unqualified, found by the type of its argument (a filesystem path).
            category = decide(FILESYSTEM_RULES[name], call)
        elif name in C_RULES and call.plain and call.called:
            category = decide(C_RULES[name], call)
        if category is not None:
            found.append(Finding(source, call.start, end, category))
            spans.append((call.start, end))
    # A using-declaration of a name of std::filesystem: that name's call.
    for start, end, name, category in source.usings:
        found.append(Finding(source, start, end, category))
    # The system's temporary folder asked of the environment by its name ("TMPDIR").
    for match in TEMPORARY_VARIABLE.finditer(source.shown):
        if source.code[match.end() - 1] == '"':
            found.append(Finding(source, match.start(), match.end(), "temporary"))
    found.sort(key=lambda finding: finding.start)
    return found


def sources(root):
    """The C and C++ sources above the platform, as paths relative to root."""
    for layer in LAYERS:
        for folder, folders, names in os.walk(os.path.join(root, layer)):
            folders.sort()
            for name in sorted(names):
                if name.endswith(SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root)


def scan_tree(root):
    """The file calls of every source above the platform."""
    read = []
    for path in sources(root):
        with open(os.path.join(root, path), encoding="utf-8", errors="surrogateescape") as f:
            read.append(Source(path, f.read()))
    tree = Tree(read)
    found = []
    for source in tree.sources:
        found += scan(source)
    return found


# ---------------------------------------------------------------------------------------------------------
# The list of allowed calls.


class Entry:
    def __init__(self, number, file, category, reason, code):
        self.number, self.file, self.category, self.reason = number, file, category, reason
        self.code = " ".join(code.split())

    def __str__(self):
        return f"{self.file} | {self.category} | {self.reason} | {self.code}"


def read_list(text, where):
    """The entries of a list and the faults of its lines."""
    entries, faults = [], []
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        fields = [field.strip() for field in line.split(" | ", 3)]
        if len(fields) != 4 or not all(fields):
            faults.append(f"{where}:{number}: not \"file | category | reason | code\": {line.strip()}")
            continue
        entry = Entry(number, *fields)
        if entry.category not in CATEGORIES:
            faults.append(f"{where}:{number}: no such category: {entry.category}")
        elif entry.category != LISTABLE:
            faults.append(f"{where}:{number}: only plain reads may be listed; a {entry.category} goes "
                          f"through platform/win32: {entry.code}")
        else:
            entries.append(entry)
    return entries, faults


def check(found, entries):
    """The calls no entry allows, and the entries that allow no call. An entry allows one call: the one of
    its file and category whose code is its code."""
    unused = list(entries)
    unlisted = []
    for finding in found:
        entry = next((e for e in unused if e.file == finding.file and e.category == finding.category
                      and e.code == finding.code), None)
        if entry is None:
            unlisted.append(finding)
        else:
            unused.remove(entry)
    return unlisted, unused


# ---------------------------------------------------------------------------------------------------------
# The proof: the check finds what it is for, on planted files.

# Planted code and the calls it holds (category, code, and how many lines below the first it stands when it
# does not stand there): every category, most in several forms, some split over lines. Most of these passed
# the grep that this check replaces.
PLANTS = [
    ("int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);",
     ("write", "open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644)")),
    ("int at = openat(folder, name, O_RDWR | O_TRUNC);", ("write", "openat(folder, name, O_RDWR | O_TRUNC)")),
    ("int fd2 = ::open(path,\n                flags);", ("write", "::open(path, flags)")),
    ("std::fstream both(path, std::ios::in | std::ios::out);",
     ("write", "std::fstream both(path, std::ios::in | std::ios::out)")),
    ("std::ofstream out(path);", ("write", "std::ofstream out(path)")),
    ("std::ifstream sneaky(path, std::ios::out);", ("write", "std::ifstream sneaky(path, std::ios::out)")),
    ('FILE* f = std::fopen(path, "w");', ("write", 'std::fopen(path, "w")')),
    ("FILE* g = fopen(path, mode);", ("write", "fopen(path, mode)")),
    ("QFile file(name);\nfile.open(QIODevice::WriteOnly | QIODevice::Truncate);", ("write", "QFile file(name)")),
    ("QFile(name).open(QIODevice::Append);", ("write", "QFile(name).open(QIODevice::Append)")),
    ("QSaveFile saved(name);", ("write", "QSaveFile saved(name)")),
    ("auto* device = new QFile(name);\ndevice->open(QIODevice::WriteOnly);", ("write", "QFile(name)")),
    ("QFile* kept = new QFile(name);\nkept->open(QIODevice::ReadOnly);", ("read", "QFile* kept")),
    ("std::ifstream later;\nlater.open(path, std::ios::app);", ("write", "std::ifstream later")),
    ("std::filesystem::copy_file(from, to);", ("write", "std::filesystem::copy_file(from, to)")),
    ("QFile::copy(from, to);", ("write", "QFile::copy(from, to)")),
    ("::creat(path, 0600);", ("write", "::creat(path, 0600)")),
    ("::symlink(target, path);", ("write", "::symlink(target, path)")),
    ("truncate(path, 0);", ("write", "truncate(path, 0)")),
    ("fs::last_write_time(path, when);", ("write", "fs::last_write_time(path, when)")),
    ("QTemporaryFile temporary;", ("temporary", "QTemporaryFile temporary")),
    ("int t = mkstemp(pattern);", ("temporary", "mkstemp(pattern)")),
    ("auto where = std::filesystem::temp_directory_path();",
     ("temporary", "std::filesystem::temp_directory_path()")),
    ("std::FILE* u = std::tmpfile();", ("temporary", "std::tmpfile()")),
    ("auto place = QStandardPaths::writableLocation(QStandardPaths::TempLocation);",
     ("temporary", "QStandardPaths::TempLocation")),
    ('const char* system = std::getenv("TMPDIR");', ("temporary", '"TMPDIR"')),
    ("int v = ::open(folder, O_TMPFILE | O_RDWR, 0600);", ("temporary", "::open(folder, O_TMPFILE | O_RDWR, 0600)")),
    ("fcntl(fd, F_SETLK, &region);", ("lock", "fcntl(fd, F_SETLK, &region)")),
    ("QLockFile guard(name);", ("lock", "QLockFile guard(name)")),
    ("::flock(fd, LOCK_EX);", ("lock", "::flock(fd, LOCK_EX)")),
    ("chdir(folder);", ("cwd", "chdir(folder)")),
    ("::getcwd(buffer, sizeof buffer);", ("cwd", "::getcwd(buffer, sizeof buffer)")),
    ("auto here = fs::current_path();", ("cwd", "fs::current_path()")),
    ("auto whole = fs::absolute(path);", ("cwd", "fs::absolute(path)")),
    ("bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);",
     ("socket", "bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address)")),
    ("QLocalServer server;", ("socket", "QLocalServer server")),
    ("m_server = new QLocalServer(this);", ("socket", "QLocalServer(this)")),
    ("int s = ::socket(AF_UNIX, SOCK_STREAM, 0);", ("socket", "::socket(AF_UNIX, SOCK_STREAM, 0)")),
    ("sockaddr_un address{};", ("socket", "sockaddr_un")),
    ("std::filesystem::create_directories(path);", ("folder", "std::filesystem::create_directories(path)")),
    ("std::filesystem::\n    remove_all(path);", ("folder", "std::filesystem::remove_all(path)")),
    ("::mkdir(path, 0700);", ("folder", "::mkdir(path, 0700)")),
    ("rmdir(path);", ("folder", "rmdir(path)")),
    ("QDir().mkpath(path);", ("folder", "QDir().mkpath(path)")),
    ("QDir folder(path);\nfolder.mkdir(name);", ("read", "QDir folder(path)"), ("folder", "folder.mkdir(name)", 1)),
    ("QString real = info.canonicalFilePath();", ("link", "info.canonicalFilePath()")),
    ("char* r = realpath(path, nullptr);", ("link", "realpath(path, nullptr)")),
    ("::readlink(path, buffer, sizeof buffer);", ("link", "::readlink(path, buffer, sizeof buffer)")),
    ("auto c = fs::weakly_canonical(path);", ("link", "fs::weakly_canonical(path)")),
    ("rename(from,\n       to);", ("rename", "rename(from, to)")),
    ("std::filesystem::rename(from, to);", ("rename", "std::filesystem::rename(from, to)")),
    ("QFile::rename(from, to);", ("rename", "QFile::rename(from, to)")),
    ("bool same = a.st_ino == b;", ("identity", "a.st_ino")),
    ("bool one = fs::equivalent(a, b);", ("identity", "fs::equivalent(a, b)")),
    ("::unlink(path);", ("remove", "::unlink(path)")),
    ("std::filesystem::remove(path);", ("remove", "std::filesystem::remove(path)")),
    ("std::remove(path);", ("remove", "std::remove(path)")),
    ("std::ifstream in(path, std::ios::binary);", ("read", "std::ifstream in(path, std::ios::binary)")),
    ('std::FILE* h = std::fopen(path, "rb");', ("read", 'std::fopen(path, "rb")')),
    ("int r = ::open(path, O_RDONLY | O_CLOEXEC);", ("read", "::open(path, O_RDONLY | O_CLOEXEC)")),
    ("DIR* d = ::opendir(path);", ("read", "::opendir(path)")),
    ("for (auto& e : fs::directory_iterator(path)) {}", ("read", "fs::directory_iterator(path)")),
    ("QFile text(name);\ntext.open(QIODevice::ReadOnly);", ("read", "QFile text(name)")),
    # A read around a call of another category: both are found.
    ("::stat(realpath(path, nullptr), &st);", ("read", "::stat(realpath(path, nullptr), &st)"),
     ("link", "realpath(path, nullptr)")),
    # std::filesystem's functions found unqualified by the type of an argument, a path or a folder's entry.
    ("fs::path where = base / name;\ncreate_directory(where);", ("folder", "create_directory(where)", 1)),
    ("permissions(where, fs::perms::owner_all);", ("write", "permissions(where, fs::perms::owner_all)")),
    ("bool alike = equivalent(where, fs::path(other));", ("identity", "equivalent(where, fs::path(other))")),
    ("for (const auto& entry : fs::directory_iterator(where))\n    remove(entry, ec);",
     ("read", "fs::directory_iterator(where)"), ("remove", "remove(entry, ec)", 1)),
    ("auto made = fs::u8path(text);\nrename(made, where, ec);", ("rename", "rename(made, where, ec)", 1)),
    ("if (exists(item.path())) {}", ("read", "exists(item.path())")),
    # A descriptor's file changed.
    ("fchmod(fd, 0600); ::fchown(fd, uid, gid); futimens(fd, times); futimes(fd, values);",
     ("write", "fchmod(fd, 0600)"), ("write", "::fchown(fd, uid, gid)"), ("write", "futimens(fd, times)"),
     ("write", "futimes(fd, values)")),
    ("::ftruncate(fd, 0); posix_fallocate(fd, 0, size); fsetxattr(fd, key, value, size, 0);",
     ("write", "::ftruncate(fd, 0)"), ("write", "posix_fallocate(fd, 0, size)"),
     ("write", "fsetxattr(fd, key, value, size, 0)")),
    ('FILE* appended = fdopen(fd, "a");', ("write", 'fdopen(fd, "a")')),
    ('FILE* taken = ::fdopen(fd, "r");', ("read", '::fdopen(fd, "r")')),
    # A macro that stands for a file function, also through another macro or over a line break.
    ("#define REMOVE_FILE ::unlink\nREMOVE_FILE(path);", ("remove", "REMOVE_FILE(path)", 1)),
    ("#define DROP_FILE REMOVE_FILE\nint dropped = DROP_FILE(path);", ("remove", "DROP_FILE(path)", 1)),
    ("#define MAKE_FOLDER \\\n    std::filesystem::create_directory\nMAKE_FOLDER(path);",
     ("folder", "MAKE_FOLDER(path)", 2)),
    # An object of a file class that auto gives its name.
    ("auto home = QDir(path);\nhome.mkdir(name);", ("read", "QDir(path)"), ("folder", "home.mkdir(name)", 1)),
    ("auto opened = QFile(name);\nopened.open(QIODevice::Append);", ("write", "QFile(name)")),
    ("auto stream = std::ifstream(path);\nstream.open(path, std::ios::trunc);",
     ("write", "std::ifstream(path)")),
]

# Planted files whose calls depend on what another file declares, or that hold a using-declaration (it counts
# for the whole file): path, text, and the calls (category, code, line).
PLANTS_APART = [
    ("lib/proof/plant-members.h",
     "class Log {\n    std::ifstream m_log;\n    QDir m_home;\n    fs::path m_root;\n};\n",
     [("read", "std::ifstream m_log", 2), ("read", "QDir m_home", 3)]),
    ("lib/proof/plant-members.cpp",
     "void Log::Open() {\n    m_log.open(m_name, std::ios::app);\n    m_home.mkdir(m_name);\n"
     "    remove(m_root, ec);\n    m_log.open(m_name, std::ios::binary);\n}\n",
     [("write", "m_log.open(m_name, std::ios::app)", 2), ("folder", "m_home.mkdir(m_name)", 3),
      ("remove", "remove(m_root, ec)", 4)]),
    ("outside/proof/plant-using.cpp",
     "using std::filesystem::copy;\nusing fs::permissions, fs::last_write_time;\n"
     "void f() { copy(a, b); permissions(a, mode); last_write_time(a, when); }\n",
     [("write", "using std::filesystem::copy", 1), ("write", "using fs::permissions", 2),
      ("write", "fs::last_write_time", 2), ("write", "copy(a, b)", 3), ("write", "permissions(a, mode)", 3),
      ("write", "last_write_time(a, when)", 3)]),
    # Look-alikes: the same names without a path, a declaration, a member of another class.
    ("app/proof/plant-alike.cpp",
     "bool exists(const fs::path& p);\nvoid f() { copy(first, last, out); status(code); exists(key); }\n"
     "void g(Log& log) { log.mkdir(name); m_list.open(name, std::ios::app); }\n", []),
]

# Code that holds the names of file calls and calls none: comments, strings, look-alikes.
DECOYS = r'''// rename(a, b) in a comment, and ::mkdir(p, 0700)
/* std::ofstream out(path);
   QTemporaryFile t; */
const char* said = "unlink(p); fopen(p, \"w\")";
const char* raw = R"x(remove_all(p) "st_ino" )x";
char quote = '"'; int count = 1'000'000; // "chdir(p)"
auto bound = std::bind(f, 1, 2);
QObject::connect(a, b, c);
v.erase(std::remove(v.begin(), v.end(), 0), v.end());
QBuffer buffer(&bytes);
buffer.open(QIODevice::WriteOnly);
restat(path, &st); my_open(path, O_RDONLY); logger.rename(a, b); store.remove(key);
QString clean = QDir::cleanPath(path) + QFile::decodeName(bytes);
for (auto it = fs::directory_iterator(); it != end;) {}
bool plain = mode == QFile::ReadOnly && filters == QDir::Filters(QDir::Files);
const char* home = std::getenv("HOME"); const char* said2 = "TMPDIR is where";
#include <fstream>
#include <QLockFile>
'''


def plant_text():
    """The planted source: every plant, then the decoys; and the calls it holds as the check says them
    ("line: category: code")."""
    lines, expected = ["namespace fs = std::filesystem;"], []
    for text, *calls in PLANTS:
        for category, code, *below in calls:  # a call below the plant's first line says how far
            expected.append(f"{len(lines) + 1 + sum(below)}: {category}: {code}")
        lines += text.split("\n")
    lines += DECOYS.split("\n")
    return "\n".join(lines) + "\n", expected


PROOF_LIST = """# a list of the proof
lib/proof/reads.cpp | read | why it may | ::stat(p, &st)
lib/proof/reads.cpp | read | the second of two alike | ::stat(p, &st)
lib/proof/reads.cpp | read | gone from the file | ::lstat(p, &st)
lib/proof/reads.cpp | write | a write is never listed | ::unlink(p)
lib/proof/reads.cpp | read | ::stat(p, &st)
"""
PROOF_READS = """int f(const char* p) {
    struct stat st;
    if (::stat(p, &st) == 0 && st.st_ino == 7) return ::unlink(p);
    if (::stat(p, &st) != 0) return 1;
    return ::stat(p, &st);
}
"""
PROOF_OTHER = "int g(const char* p) { struct stat st; return ::stat(p, &st); }\n"


def prove():
    """The faults of the check on its planted files: empty when it finds every planted call, and only
    those, and the list allows exactly what it names."""
    faults = []
    root = tempfile.mkdtemp(prefix="boundary-proof-")
    try:
        expected = []
        for index, suffix in enumerate(SUFFIXES):
            path = os.path.join(LAYERS[index % len(LAYERS)], "proof", "plant" + suffix)
            text, calls = plant_text()
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
            expected += [f"{path}:{call}" for call in calls]
        for path, text, calls in PLANTS_APART:
            expected += [f"{path}:{line}: {category}: {code}" for category, code, line in calls]
        for path, text in [(path, text) for path, text, _ in PLANTS_APART] + [
                ("lib/proof/reads.cpp", PROOF_READS), ("lib/proof/other.cpp", PROOF_OTHER),
                ("lib/proof/notes.txt", "rename(a, b);\n")]:
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        planted = {category for _, *calls in PLANTS for category, *_ in calls}
        for category in sorted(set(CATEGORIES) - planted):
            faults.append(f"no call of the category is planted: {category}")
        found = scan_tree(root)
        said = {str(finding) for finding in found if "/proof/plant" in finding.file}
        for line in expected:
            if line not in said:
                faults.append(f"a planted call is not found: {line}")
        for line in sorted(said - set(expected)):
            faults.append(f"found where nothing is planted: {line}")

        entries, list_faults = read_list(PROOF_LIST, "proof-list")
        unlisted, unused = check([f for f in found if "/proof/plant" not in f.file], entries)
        want_faults = ["proof-list:5: only plain reads may be listed; a write goes through platform/win32: "
                       "::unlink(p)",
                       'proof-list:6: not "file | category | reason | code": lib/proof/reads.cpp | read | '
                       "::stat(p, &st)"]
        want_unlisted = ["lib/proof/other.cpp:1: read: ::stat(p, &st)", "lib/proof/reads.cpp:3: identity: st.st_ino",
                         "lib/proof/reads.cpp:3: remove: ::unlink(p)", "lib/proof/reads.cpp:5: read: ::stat(p, &st)"]
        want_unused = ["lib/proof/reads.cpp | read | gone from the file | ::lstat(p, &st)"]
        for what, got, want in (("list faults", list_faults, want_faults),
                                ("calls not allowed", [str(f) for f in unlisted], want_unlisted),
                                ("entries unused", [str(e) for e in unused], want_unused)):
            if sorted(got) != sorted(want):
                faults.append(f"the allowed list is not held exactly: {what} {got}, not {want}")
    finally:
        shutil.rmtree(root, ignore_errors=True)
    return faults


def main(arguments):
    if len(arguments) not in (1, 2):
        print("usage: boundary.py SOURCE_FOLDER [ALLOWED_LIST]", file=sys.stderr)
        return 2
    root = arguments[0]
    allowed = arguments[1] if len(arguments) == 2 else os.path.join(os.path.dirname(__file__),
                                                                     "boundary-allowed.txt")
    # The list is named relative to the checkout when it lies in it.
    if not os.path.relpath(allowed, root).startswith(".."):
        allowed = os.path.relpath(allowed, root)
    faults = prove()
    if faults:
        print("The check does not find the calls it is for:")
        print("\n".join(faults))
        return 1
    with open(os.path.join(root, allowed), encoding="utf-8") as f:
        entries, list_faults = read_list(f.read(), allowed)
    unlisted, unused = check(scan_tree(root), entries)
    for line in list_faults:
        print(line)
    for finding in unlisted:
        print(finding)
        print(f"    {CATEGORIES[finding.category]}; ask platform/win32: {ROUTES[finding.category]}")
        if finding.category == LISTABLE:
            print(f"    or, when the read needs no answer of it, list it with why in {allowed}:")
            print(f"    {finding.file} | {LISTABLE} | WHY | {finding.code}")
    for entry in unused:
        print(f"{allowed}:{entry.number}: listed but not found: {entry}")
        print("    the call is gone or its code changed: remove the entry, or write the code as the check "
              "says the call")
    if list_faults or unlisted or unused:
        print(f"The file boundary does not hold: {len(unlisted)} calls above the platform not allowed, "
              f"{len(unused)} entries unused, {len(list_faults)} faults of the list. The categories and the "
              "answers of platform/win32 are in platform/win32/README.md, \"The one boundary for files\".")
        return 1
    print(f"{len(entries)} plain reads above the platform, each listed; no other file call.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

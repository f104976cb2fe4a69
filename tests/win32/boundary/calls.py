"""The calls that only platform/win32 may make: each a symbol the compiled code refers to, with its
category, the short name the check says it by (and a list entry names), and, for an open whose mode no
symbol shows, how the text check reads that mode."""

import re

CATEGORIES = {
    "identity": "an identity compare: a device or inode number, two names compared as files",
    "link": "a link resolved: realpath, readlink, a canonical path, a link's target",
    "rename": "a rename",
    "lock": "a lock: flock, lockf, fcntl, a named semaphore, shared memory, QLockFile",
    "write": "a file opened to write, made, copied, truncated, linked, its mode, owner or times changed",
    "remove": "a file removed",
    "folder": "a folder made or removed",
    "temporary": "a temporary file or folder, the system's temporary folder or a folder Qt finds",
    "socket": "a socket",
    "cwd": "the current folder asked or changed, or a path made absolute against it",
    "syscall": "a system call by its number, which may be any of the above",
    "lookup": "a function found by its name at run time, which no symbol shows",
    "printer": "a Qt printer given a file to print into (Qt writes it when it is painted on)",
    "read": "a plain read: what kind of file a name is, reading a file or a folder",
}

# Where platform/win32 answers each category (its README, "The one boundary for files").
ROUTES = {
    "identity": "IdentityOf, IsSameFile (<win32/identity.h>)",
    "link": "ResolvedPath, AbsolutePath, WritePlace (<win32/identity.h>)",
    "rename": "OutputFile, WriteOutputFile (<win32/replace.h>), MoveFileExA (<win32/files.h>)",
    "lock": "FileGuard, IsGuardedElsewhere (<win32/guard.h>), RunHold, IsLeftByEndedRun (<win32/runhold.h>), "
            "CreateSemaphoreA of a name (<win32/sync.h>)",
    "write": "OutputFile, WriteOutputFile, WriteFileReplacing (<win32/replace.h>), CopyFileA, CreateFileA "
             "(<win32/files.h>); settings: the registry (<win32/registry.h>)",
    "remove": "DeleteFileA (<win32/files.h>)",
    "folder": "CreateDirectoryA, RemoveDirectoryA (<win32/files.h>)",
    "temporary": "CreatePrivateTemporary, CreatePrivateTemporaryFolder, CreateTemporaryFolderIn "
                 "(<win32/privatefolder.h>); known folders: SHGetFolderPathA (<win32/env.h>)",
    "socket": "RuntimeFolder (<win32/privatefolder.h>); the one socket between instances is platform/mfcui's",
    "cwd": "GetCurrentDirectoryA, SetCurrentDirectoryA (<win32/files.h>), AbsolutePath (<win32/identity.h>)",
    "syscall": "the call of platform/win32 that answers what the system call does",
    "lookup": "GetProcAddress of a module (<win32/...>) for the program's own modules",
    "printer": "a PDF painted into memory (QPdfWriter on a QBuffer) and written by WriteOutputFile "
               "(<win32/replace.h>)",
    "read": "GetFileAttributesA, FindFirstFileA, CreateFileA (<win32/files.h>)",
}

# The categories a list of allowed calls may hold: plain reads, and a printer given a file that it never
# prints into (the print dialog's proposal and answer).
LISTABLE = ("read", "printer")

# C and POSIX functions, by their symbol (fortified and 64-bit variants included).
C_CALLS = {
    "read": ["stat", "stat64", "lstat", "lstat64", "fstat", "fstat64", "fstatat", "fstatat64", "__xstat",
             "__lxstat", "__fxstat", "__fxstatat", "statx", "access", "faccessat", "faccessat2", "euidaccess",
             "eaccess", "opendir", "fdopendir", "scandir", "scandir64", "scandirat", "glob", "glob64", "nftw",
             "nftw64", "ftw", "ftw64", "fts_open", "statfs", "statfs64", "fstatfs", "statvfs", "statvfs64",
             "fstatvfs", "pathconf"],
    "write": ["creat", "creat64", "truncate", "truncate64", "ftruncate", "ftruncate64", "fallocate",
              "fallocate64", "posix_fallocate", "posix_fallocate64", "symlink", "symlinkat", "link", "linkat",
              "mknod", "mknodat", "mkfifo", "mkfifoat", "chmod", "fchmod", "fchmodat", "lchmod", "chown", "fchown",
              "lchown", "fchownat", "utime", "utimes", "lutimes", "futimes", "futimens", "utimensat", "futimesat",
              "setxattr", "lsetxattr", "fsetxattr", "removexattr", "lremovexattr", "fremovexattr", "shm_open",
              "shm_unlink", "copy_file_range", "sendfile", "sendfile64", "ioctl", "openat2", "open_by_handle_at",
              # libEMF's metafile of a name (the program gives it a FILE*)
              "CreateEnhMetaFileA", "CreateEnhMetaFileW"],
    "remove": ["unlink", "unlinkat", "remove"],
    "folder": ["mkdir", "mkdirat", "rmdir"],
    "rename": ["rename", "renameat", "renameat2"],
    "lock": ["flock", "lockf", "lockf64", "fcntl", "fcntl64", "sem_open", "sem_unlink"],
    "temporary": ["mkstemp", "mkstemp64", "mkstemps", "mkstemps64", "mkostemp", "mkostemp64", "mkostemps",
                  "mkostemps64", "mkdtemp", "mktemp", "tmpfile", "tmpfile64", "tmpnam", "tmpnam_r", "tempnam"],
    "socket": ["socket", "socketpair", "bind", "listen", "accept", "accept4", "connect"],
    "cwd": ["chdir", "fchdir", "getcwd", "getwd", "get_current_dir_name", "__getcwd_chk", "chroot"],
    "link": ["realpath", "canonicalize_file_name", "readlink", "readlinkat", "__realpath_chk",
             "__readlink_chk", "__readlinkat_chk"],
    "identity": ["name_to_handle_at"],
    "syscall": ["syscall"],
    "lookup": ["dlsym", "dlvsym"],
}

# Opens whose symbol does not say whether they read: the text check reads their mode where a list allows
# them (see text.py), and a symbol found without an entry counts as a write.
#   name: (short name, kind of mode, index of the argument that holds it)
C_OPENS = {
    "open": ("open", "flags", 1), "open64": ("open", "flags", 1), "__open_2": ("open", "flags", 1),
    "__open64_2": ("open", "flags", 1), "openat": ("openat", "flags", 2), "openat64": ("openat", "flags", 2),
    "__openat_2": ("openat", "flags", 2), "__openat64_2": ("openat", "flags", 2),
    "fopen": ("fopen", "fmode", 1), "fopen64": ("fopen", "fmode", 1), "freopen": ("freopen", "fmode", 1),
    "freopen64": ("freopen", "fmode", 1), "fdopen": ("fdopen", "fmode", 1),
}


class Rule:
    """A symbol pattern: its category, short name and, for an open, the kind of its mode."""

    def __init__(self, pattern, category, name, mode=None, argument=None):
        self.pattern = re.compile(pattern)
        self.category, self.name, self.mode, self.argument = category, name, mode, argument


FS = r"std::(?:experimental::)?filesystem::(?:v1::)?(?:__cxx11::)?"
TEMPLATE = r"<(?:[^<>]|<(?:[^<>]|<[^<>]*>)*>)*>"  # a template's arguments, three deep
# A parameter list that begins with a file's name (not the default, a copy or a move).
NAMED = r"\((?:char const\*|std::__cxx11::basic_string|std::basic_string|std::filesystem|wchar_t const\*)"


ABI = r"(?:\[abi:\w+\])?"  # a tag of the function's ABI: temp_directory_path[abi:cxx11]()


def fs(names, category, short=None):
    return [Rule(r"^" + FS + name + ABI + r"\(", category, short or "std::filesystem::" + name) for name in names]


def members(cls, names, category, short=None):
    return [Rule(r"^" + cls + r"::" + name + r"\(", category, short or cls + "::" + name) for name in names]


def classes(category, names):
    """Classes of which every member but the destructor is a call of the category."""
    return [Rule(r"^" + cls + r"::(?!~)", category, cls) for cls in names]


RULES = (
    # std::filesystem: the functions, and the iterators that read a folder.
    fs(["status", "symlink_status", "file_size", "hard_link_count", "space"], "read")
    + [Rule(r"^" + FS + r"last_write_time" + ABI + r"\((?:(?!chrono).)*$", "read",
            "std::filesystem::last_write_time"),
       Rule(r"^" + FS + r"last_write_time\(", "write", "std::filesystem::last_write_time")]
    + [Rule(r"^" + FS + r"(?:recursive_)?directory_iterator::(?:recursive_)?directory_iterator\(" + r"(?!\))"
            r"(?!std::filesystem::__cxx11::(?:recursive_)?directory_iterator)", "read",
            "std::filesystem::directory_iterator")]
    + fs(["copy", "copy_file", "copy_symlink", "create_symlink", "create_directory_symlink", "create_hard_link",
          "resize_file", "permissions"], "write")
    + fs(["remove"], "remove")
    + fs(["create_directory", "create_directories", "remove_all"], "folder")
    + fs(["rename"], "rename")
    + fs(["equivalent"], "identity")
    + fs(["canonical", "weakly_canonical", "read_symlink", "relative", "proximate"], "link")
    + fs(["current_path", "absolute"], "cwd")
    + fs(["temp_directory_path"], "temporary")
    # C++ streams: an open to read says its mode only in the code.
    + [Rule(r"^std::basic_ifstream" + TEMPLATE + r"::basic_ifstream" + NAMED, "read", "std::ifstream", "stream", 1),
       Rule(r"^std::basic_ifstream" + TEMPLATE + r"::open\(", "read", "std::ifstream::open", "stream", 1),
       Rule(r"^std::basic_filebuf" + TEMPLATE + r"::open\(", "read", "std::filebuf::open", "filebuf", 1),
       Rule(r"^std::basic_ofstream" + TEMPLATE + r"::(?:basic_ofstream" + NAMED + r"|open\()", "write",
            "std::ofstream"),
       Rule(r"^std::basic_fstream" + TEMPLATE + r"::(?:basic_fstream" + NAMED + r"|open\()", "write",
            "std::fstream"),
       Rule(r"^std::__basic_file<[^()]*>::(?:sys_)?open\(", "write", "std::__basic_file::open")]
    # Qt's file classes.
    + [Rule(r"^QFile::open\(", "read", "QFile::open", "qopen", 0)]
    + members("QFile", ["exists", "permissions"], "read")
    + members("QFile", ["copy", "link", "resize", "setPermissions"], "write")
    + members("QFile", ["remove", "moveToTrash"], "remove")
    + members("QFile", ["rename"], "rename")
    + members("QFile", ["symLinkTarget"], "link")
    + [Rule(r"^QFile::(?:QFile\(QString|setFileName\()", "read", "QFile", "qfile", 0)]
    + members("QFileDevice", ["setPermissions", "resize", "setFileTime"], "write")
    + classes("write", ["QSaveFile", "QSettings", "QImageWriter"])
    + classes("temporary", ["QTemporaryFile", "QTemporaryDir", "QStandardPaths"])
    + classes("lock", ["QLockFile", "QSharedMemory", "QSystemSemaphore"])
    + classes("socket", ["QLocalServer", "QLocalSocket"])
    + members("QDir", ["mkdir", "mkpath", "rmdir", "rmpath", "removeRecursively"], "folder")
    + members("QDir", ["remove"], "remove")
    + members("QDir", ["rename"], "rename")
    + members("QDir", ["current", "currentPath", "setCurrent", "absolutePath", "absoluteFilePath",
                       "makeAbsolute"], "cwd")
    + members("QDir", ["canonicalPath"], "link")
    + members("QDir", ["temp", "tempPath"], "temporary")
    + [Rule(r"^QDir::(?:cleanPath|toNativeSeparators|fromNativeSeparators|separator|listSeparator|"
            r"isRelativePath|isAbsolutePath|match)\(", None, None),
       Rule(r"^QDir::(?!~)", "read", "QDir")]
    + members("QFileInfo", ["canonicalFilePath", "canonicalPath", "symLinkTarget", "readSymLink",
                            "junctionTarget"], "link")
    + members("QFileInfo", ["absoluteFilePath", "absolutePath", "absoluteDir", "makeAbsolute"], "cwd")
    + classes("read", ["QFileInfo", "QDirIterator", "QFileSystemWatcher", "QStorageInfo"])
    # Qt's writers and readers of files by their name.
    + [Rule(r"^QImage::save\(QString", "write", "QImage::save"),
       Rule(r"^QPixmap::save\(QString", "write", "QPixmap::save"),
       Rule(r"^QPicture::save\(QString", "write", "QPicture::save"),
       Rule(r"^QPdfWriter::QPdfWriter\(QString", "write", "QPdfWriter"),
       Rule(r"^QSvgGenerator::setFileName\(", "write", "QSvgGenerator::setFileName"),
       Rule(r"^QTextDocumentWriter::(?:QTextDocumentWriter\(QString|setFileName\()", "write",
            "QTextDocumentWriter"),
       Rule(r"^QPrinter::setOutputFileName\(", "printer", "QPrinter::setOutputFileName"),
       Rule(r"^QImage::(?:QImage\(QString|load\(QString)", "read", "QImage"),
       Rule(r"^QPixmap::(?:QPixmap\(QString|load\(QString)", "read", "QPixmap"),
       Rule(r"^QImageReader::(?:QImageReader\(QString|setFileName\()", "read", "QImageReader")]
    # Other libraries that open a file by its name: pugixml's documents.
    + [Rule(r"^pugi::xml_document::save_file\(", "write", "pugi::xml_document::save_file"),
       Rule(r"^pugi::xml_document::load_file\(", "read", "pugi::xml_document::load_file")]
)

_C_RULES = {name: (category, name) for category, names in C_CALLS.items() for name in names}


def rule_of(symbol):
    """The rule of a demangled symbol (its version, "@GLIBC_2.2.5", left out), or None: (category, short
    name, mode, argument)."""
    symbol = symbol.split("@", 1)[0]
    if symbol in C_OPENS:
        name, mode, argument = C_OPENS[symbol]
        return ("read", name, mode, argument)
    if symbol in _C_RULES:
        category, name = _C_RULES[symbol]
        return (category, name, None, None)
    if "(" not in symbol:
        return None
    for rule in RULES:
        if rule.pattern.search(symbol):
            return None if rule.category is None else (rule.category, rule.name, rule.mode, rule.argument)
    return None


def names_said():
    """Every short name the check says a call by."""
    return ({name for name in _C_RULES} | {v[0] for v in C_OPENS.values()}
            | {rule.name for rule in RULES if rule.name})

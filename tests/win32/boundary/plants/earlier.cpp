// The forms of file calls the text check proved itself on: every category, calls split over lines, macros,
// a path's type, using-declarations, auto, objects made with new and opened later. Each "finds:" says what
// the check must find in the statement below it, up to the next blank line.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

#define REMOVE_FILE ::unlink
#define DROP_FILE REMOVE_FILE
#define MAKE_FOLDER std::filesystem::create_directory

class Owner : public QObject
{
public:
    void Serve();
    QLocalServer* m_server = nullptr;
};

void Owner::Serve()
{
    // finds: socket QLocalServer
    m_server = new QLocalServer(this);
}

int Earlier(const char* path, const char* folder, const char* from, const char* to, const char* mode,
            int flags, int fd, const QString& name, const fs::path& base, const fs::path& item,
            const fs::file_time_type& when)
{
    int r = 0;
    // finds: write open
    r += open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);

    // finds: write openat
    r += openat(fd, path, O_RDWR | O_TRUNC);

    // finds: write open
    r += ::open(path, flags);

    // finds: write std::fstream
    std::fstream both(path, std::ios::in | std::ios::out);

    // finds: write std::ofstream
    std::ofstream out(path);

    // finds: write std::ifstream
    std::ifstream sneaky(path, std::ios::out);

    // finds: write fopen
    FILE* f = std::fopen(path, "w");

    // finds: write fopen
    FILE* g = fopen(path, mode);

    // finds: write QFile; write QFile::open
    QFile file(name);
    r += file.open(QIODevice::WriteOnly | QIODevice::Truncate);

    // finds: write QFile; write QFile::open
    r += QFile(name).open(QIODevice::Append);

    // finds: write QSaveFile
    QSaveFile saved(name);

    // finds: write QFile
    auto* device = new QFile(name);
    r += device->open(QIODevice::WriteOnly);

    // finds: read QFile
    QFile* kept = new QFile(name);
    r += kept->open(QIODevice::ReadOnly);

    // finds: write std::ifstream::open
    std::ifstream later;
    later.open(path, std::ios::app);

    // finds: write std::filesystem::copy_file
    std::filesystem::copy_file(from, to);

    // finds: write QFile::copy
    r += QFile::copy(name, name);

    // finds: write creat
    r += ::creat(path, 0600);

    // finds: write symlink
    r += ::symlink(from, path);

    // finds: write truncate
    r += truncate(path, 0);

    // finds: write std::filesystem::last_write_time
    fs::last_write_time(path, when);

    // finds: temporary QTemporaryFile
    QTemporaryFile temporary;

    // finds: temporary mkstemp
    char pattern[] = "plantXXXXXX";
    r += mkstemp(pattern);

    // finds: temporary std::filesystem::temp_directory_path
    auto where = std::filesystem::temp_directory_path();

    // finds: temporary tmpfile
    std::FILE* u = std::tmpfile();

    // finds: temporary QStandardPaths
    auto place = QStandardPaths::writableLocation(QStandardPaths::TempLocation);

    // finds: temporary "TMPDIR"
    const char* system = std::getenv("TMPDIR");

    // finds: write open; temporary O_TMPFILE
    r += ::open(folder, O_TMPFILE | O_RDWR, 0600);

    // finds: lock fcntl
    struct flock region = {};
    r += fcntl(fd, F_SETLK, &region);

    // finds: lock QLockFile
    QLockFile guard(name);

    // finds: lock flock
    r += ::flock(fd, LOCK_EX);

    // finds: cwd chdir
    r += chdir(folder);

    // finds: cwd getcwd
    char buffer[64];
    r += ::getcwd(buffer, sizeof buffer) != nullptr;

    // finds: cwd std::filesystem::current_path
    auto here = fs::current_path();

    // finds: cwd std::filesystem::absolute
    auto whole = fs::absolute(path);

    // finds: socket bind
    sockaddr_un address{};
    r += bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);

    // finds: socket QLocalServer
    QLocalServer server;

    // finds: socket socket
    r += ::socket(AF_UNIX, SOCK_STREAM, 0);

    // finds: folder std::filesystem::create_directories
    std::filesystem::create_directories(path);

    // finds: folder std::filesystem::remove_all
    std::filesystem::remove_all(path);

    // finds: folder mkdir
    r += ::mkdir(path, 0700);

    // finds: folder rmdir
    r += rmdir(path);

    // finds: folder QDir::mkpath; read QDir
    r += QDir().mkpath(name);

    // finds: read QDir; folder QDir::mkdir
    QDir home(name);
    r += home.mkdir(name);

    // finds: link QFileInfo::canonicalFilePath; read QFileInfo
    QFileInfo info(name);
    QString real = info.canonicalFilePath();

    // finds: link realpath
    char* resolved = realpath(path, nullptr);

    // finds: link readlink
    r += ::readlink(path, buffer, sizeof buffer);

    // finds: link std::filesystem::weakly_canonical
    auto c = fs::weakly_canonical(path);

    // finds: rename rename
    r += rename(from, to);

    // finds: rename std::filesystem::rename
    std::filesystem::rename(from, to);

    // finds: rename QFile::rename
    r += QFile::rename(name, name);

    // finds: read stat; identity st_ino
    struct stat st;
    r += ::stat(path, &st) + (st.st_ino == 7);

    // finds: identity std::filesystem::equivalent
    r += fs::equivalent(from, to);

    // finds: remove unlink
    r += ::unlink(path);

    // finds: remove std::filesystem::remove
    std::filesystem::remove(path);

    // finds: remove remove
    r += std::remove(path);

    // finds: read std::ifstream
    std::ifstream in(path, std::ios::binary);

    // finds: read fopen
    std::FILE* h = std::fopen(path, "rb");

    // finds: read open
    r += ::open(path, O_RDONLY | O_CLOEXEC);

    // finds: read opendir
    DIR* d = ::opendir(path);

    // finds: read std::filesystem::directory_iterator
    for (auto& e : fs::directory_iterator(path))
        r += e.path().empty();

    // finds: read QFile; read QFile::open
    QFile text(name);
    r += text.open(QIODevice::ReadOnly);

    // finds: read stat; link realpath
    r += ::stat(realpath(path, nullptr), &st);

    // finds: folder std::filesystem::create_directory
    fs::path made = base / path;
    create_directory(made);

    // finds: write std::filesystem::permissions
    permissions(made, fs::perms::owner_all);

    // finds: identity std::filesystem::equivalent
    r += equivalent(made, fs::path(to));

    // finds: read std::filesystem::directory_iterator; remove std::filesystem::remove
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(made))
        remove(entry, ec);

    // finds: rename std::filesystem::rename
    auto named = fs::u8path(path);
    rename(named, made, ec);

    // finds: read std::filesystem::status
    if (exists(item))
        ++r;

    // finds: write fchmod; write fchown; write futimens; write futimes
    timespec times[2] = {};
    timeval values[2] = {};
    r += fchmod(fd, 0600) + ::fchown(fd, 0, 0) + futimens(fd, times) + futimes(fd, values);

    // finds: write ftruncate; write posix_fallocate; write fsetxattr
    r += ::ftruncate(fd, 0) + posix_fallocate(fd, 0, 16) + fsetxattr(fd, "user.k", "v", 1, 0);

    // finds: write fdopen
    FILE* appended = fdopen(fd, "a");

    // finds: read fdopen
    FILE* taken = ::fdopen(fd, "r");

    // finds: remove unlink
    r += REMOVE_FILE(path);

    // finds: remove unlink
    r += DROP_FILE(path);

    // finds: folder std::filesystem::create_directory
    MAKE_FOLDER(path);

    // finds: read QDir; folder QDir::mkdir
    auto dir = QDir(name);
    r += dir.mkdir(name);

    // finds: write QFile; write QFile::open
    auto opened = QFile(name);
    r += opened.open(QIODevice::Append);

    // finds: read std::ifstream; write std::ifstream::open
    auto stream = std::ifstream(path);
    stream.open(path, std::ios::trunc);
    return r + (f != g) + (u != h) + (system != nullptr) + place.size() + where.empty() + here.empty() +
           whole.empty() + real.size() + (resolved != nullptr) + c.empty() + (d != nullptr) +
           (appended != taken);
}

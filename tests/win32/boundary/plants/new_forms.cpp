// Forms of file calls that a reading of the text did not see (of them those the issue of this check named):
// aliases, using-directives and declarations, macros, templates, pointers, lookups and Qt's file classes.
// Each "finds:" says what the check must find in the statement below it, up to the next blank line.
#include "inline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLocalSocket>
#include <QLockFile>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrinter>
#include <QSaveFile>
#include <QSettings>
#include <QSharedMemory>
#include <QSystemSemaphore>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <linux/fs.h>
#include <memory>
#include <pugixml.hpp>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace first = std::filesystem;
namespace second = first;
namespace step
{
using namespace std::filesystem;
}
namespace tools
{
using std::filesystem::resize_file;
}
#define KFS std::filesystem
// finds: identity st_ino
#define INO st_ino

#define CALL(function, argument) function(argument)
#define LOCKED(fd) ::flock(fd, LOCK_EX)

std::filesystem::path Folder();
using Where = std::filesystem::path;
using Out = std::ofstream;

template <class F>
int Call(F f, const char* p)
{
    return f(p);
}

// finds (no line): remove unlink
int (*const kDrop)(const char*) = ::unlink;

int NewForms(const char* p, const char* q, int fd, int other, const QString& name, const QString& key)
{
    int r = 0;
    // finds: remove std::filesystem::remove
    second::remove(p);

    // finds: folder std::filesystem::create_directory
    {
        using namespace step;
        create_directory(p);
    }

    // finds: rename std::filesystem::rename
    KFS::rename(p, q);

    // finds: syscall syscall
    r += syscall(SYS_unlink, p);

    // finds: write QSettings
    QSettings(name, QSettings::IniFormat).setValue(key, 1);

    // finds: write QImage::save
    r += QImage(4, 4, QImage::Format_RGB32).save(name);

    // finds: printer QPrinter::setOutputFileName
    QPrinter printer;
    printer.setOutputFileName(name);

    // finds: lock QSharedMemory
    QSharedMemory memory(key);
    r += memory.create(16);

    // finds: lock QSystemSemaphore
    QSystemSemaphore semaphore(key);

    // finds: write copy_file_range
    r += copy_file_range(fd, nullptr, other, nullptr, 16, 0);

    // finds: cwd "PWD"
    r += std::getenv("PWD") != nullptr;

    // finds: rename rename
    auto move = &::rename;
    r += move(p, q);

    // finds: remove unlink
    r += kDrop(p);

    // finds: folder rmdir
    r += Call(::rmdir, p);

    // finds: remove unlink
    r += [](const char* s) { return ::unlink(s); }(p);

    // finds: remove unlink
    r += std::invoke(::unlink, p);

    // finds: remove unlink
    std::function<int(const char*)> drop = ::unlink;
    r += drop(p);

    // finds: folder QDir::mkpath; read QDir
    auto make = &QDir::mkpath;
    QDir here;
    r += (here.*make)(name);

    // finds: remove QFile::moveToTrash
    r += QFile::moveToTrash(name);

    // finds: folder QDir::removeRecursively; read QDir
    r += QDir(name).removeRecursively();

    // finds: write QSaveFile
    auto saved = std::make_unique<QSaveFile>(name);

    // finds: temporary QTemporaryDir
    QTemporaryDir temporary;

    // finds: lock QLockFile
    auto lock = std::make_unique<QLockFile>(name);

    // finds: socket QLocalSocket
    QLocalSocket().connectToServer(name);

    // finds: write QPixmap::save
    r += QPixmap(4, 4).save(name);

    // finds: write QPdfWriter
    QPdfWriter pdf(name);

    // finds: write QImageWriter
    r += QImageWriter(name).write(QImage());

    // finds: write std::filesystem::resize_file
    tools::resize_file(p, 0);

    // finds: remove std::filesystem::remove
    Where where(p);
    remove(where);

    // finds: remove std::filesystem::remove
    remove(Folder());

    // finds: folder std::filesystem::create_directories
    auto made = Folder();
    create_directories(made);

    // finds: write std::filesystem::last_write_time
    KFS::last_write_time(p, KFS::file_time_type::clock::now());

    // finds: write std::ofstream
    Out out(p);

    // finds: write std::ofstream
    std::wofstream wide(p);

    // finds: write std::filebuf::open
    std::filebuf buffer;
    buffer.open(p, std::ios::out);

    // finds: write std::fstream
    std::unique_ptr<std::fstream> both(new std::fstream(p));

    // finds: write mkfifo
    r += ::mkfifo(p, 0600);

    // finds: rename renameat2
    r += ::renameat2(AT_FDCWD, p, AT_FDCWD, q, RENAME_NOREPLACE);

    // finds: write linkat
    r += ::linkat(AT_FDCWD, p, AT_FDCWD, q, 0);

    // finds: write sendfile
    r += ::sendfile(fd, other, nullptr, 16);

    // finds: cwd fchdir
    r += ::fchdir(fd);

    // finds: lookup dlsym
    r += dlsym(RTLD_DEFAULT, "unlink") != nullptr;

    // finds: write ioctl
    r += ::ioctl(fd, FICLONE, other);

    // finds: read fstat
    struct stat st;
    r += ::fstat(fd, &st) + static_cast<int>(st.INO);

    // finds: temporary "TMPDIR"
    constexpr const char* kVariable = "TMPDIR";
    r += std::getenv(kVariable) != nullptr;

    // in a header's inline function: where the header says it
    r += DropFile(p);

    // finds: remove unlink
    r += CALL(::unlink, p);

    // finds: lock flock
    r += LOCKED(fd);

    // finds: identity std::filesystem::equivalent
    r += step::equivalent(p, q);

    // finds: link QFileInfo::canonicalFilePath; read QFileInfo
    r += QFileInfo(name).canonicalFilePath().size();

    // finds: cwd QDir::setCurrent
    r += QDir::setCurrent(name);

    // finds: cwd std::filesystem::current_path
    KFS::current_path(p);

    // finds: temporary mkostemp
    char pattern[] = "plantXXXXXX";
    r += mkostemp(pattern, O_CLOEXEC);

    // finds: write open; temporary O_TMPFILE
    r += ::open(p, O_TMPFILE | O_RDWR, 0600);

    // finds: write QFile
    QFile through(name);
    QIODevice* device = &through;
    r += device->open(QIODevice::WriteOnly);

    // finds: write pugi::xml_document::save_file
    r += pugi::xml_document().save_file(p);

    // finds: write std::filesystem::copy
    first::copy(p, q);
    return r;
}

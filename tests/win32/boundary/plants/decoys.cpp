// Code that holds the names of file calls and makes none: comments, strings, look-alikes. The check finds
// nothing here.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QObject>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace fs = std::filesystem;

// rename(a, b) in a comment, and ::mkdir(p, 0700)
/* std::ofstream out(path);
   QTemporaryFile t; st_ino "TMPDIR" */

struct Store
{
    int remove(int key) { return key; }
    int rename(int a, int b) { return a + b; }
    int open(const char*, int) { return 0; }
    int mkdir(const QString&) { return 0; }
};
int restat(const char*, void*)
{
    return 0;
}
int my_open(const char*, int)
{
    return 0;
}
bool exists(const fs::path& p);
int status(int code)
{
    return code;
}

int Decoys(const char* path, std::vector<int>& v, QObject* a, QByteArray& bytes, Store& store,
           const fs::path& p)
{
    const char* said = "unlink(p); fopen(p, \"w\") st_ino";
    const char* raw = R"x(remove_all(p) "st_ino" )x";
    char quote = '"';
    int count = 1'000'000;
    auto bound = std::bind(my_open, path, 0);
    QObject::connect(a, &QObject::destroyed, a, &QObject::deleteLater);
    v.erase(std::remove(v.begin(), v.end(), 0), v.end());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    int r =
        restat(path, nullptr) + my_open(path, 0) + store.rename(1, 2) + store.remove(3) + store.open(path, 0);
    r += store.mkdir(QString());
    QString clean = QDir::cleanPath(QString::fromUtf8(path)) + QFile::decodeName(bytes) + QDir::separator();
    bool plain = QIODevice::ReadOnly == QFile::ReadOnly;
    const char* home = std::getenv("HOME");
    const char* later = "TMPDIR is where";
    std::vector<int> copied(v.size());
    std::copy(v.begin(), v.end(), copied.begin());
    fs::path parent = p.parent_path().lexically_relative(p);
    return r + bound() + status(count) + (quote == '"') + (said != raw) + clean.size() + plain +
           (home != later) + parent.empty();
}

// Paths: splitting, joining, checking, making absolute and creating folders; the folder picker.
#include <cstring>
#include <krio/krio.h>
#include <string>
#include <vector>
#include <win32/crt.h>

namespace
{
// The parts of a path, each as long as the path makes it (a path longer than the Windows buffers too).
using Parts = win32::PathParts;

Parts Split(const char* path)
{
    return win32::SplitPath(path != nullptr ? path : "");
}

void Put(char* buffer, int size, const std::string& text)
{
    if (buffer != nullptr && size > 0)
        strncpy_s(buffer, static_cast<size_t>(size), text.c_str(), _TRUNCATE);
}

std::string CurrentFolder()
{
    char cur[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, cur);
    return cur;
}

// The folder above a folder ("C:\w\x" gives "C:\w", "C:\w" gives "C:\"); a root stays.
std::string Parent(const std::string& folder)
{
    size_t slash = folder.find_last_of('\\');
    if (slash == std::string::npos || slash + 1 == folder.size())
        return folder;
    if (slash <= 2)
        return folder.substr(0, slash + 1);
    return folder.substr(0, slash);
}

std::string JoinFolder(const std::string& folder, const std::string& rest)
{
    if (!folder.empty() && folder.back() == '\\')
        return folder + rest;
    return folder + "\\" + rest;
}
} // namespace

bool MV_IsDirectoryPath(const char* path)
{
    if (path == nullptr || *path == 0)
        return true;
    Parts p = Split(path);
    return p.name.empty() && p.ext.empty();
}

bool MV_IsFilePath(const char* path)
{
    if (path == nullptr || *path == 0)
        return true;
    Parts p = Split(path);
    return !p.name.empty() || !p.ext.empty();
}

bool MV_SplitDirAndName(const char* path, char* folder, int folderSize, char* name, int nameSize)
{
    std::string s(path ? path : "");
    size_t slash = s.find_last_of('\\');
    if (slash == std::string::npos)
        Put(name, nameSize, s);
    else
    {
        Put(name, nameSize, s.substr(slash + 1));
        Put(folder, folderSize, s.substr(0, slash + 1));
    }
    return true;
}

void MV_SplitPath(const char* path, int, char* drive, int driveSize, char* folder, int folderSize, char* name,
                  int nameSize, char* ext, int extSize)
{
    std::string s(path ? path : "");
    size_t driveEnd;
    if (s.size() >= 2 && s[0] == '\\' && s[1] == '\\')
    {
        size_t server = s.find('\\', 2);
        size_t share = server == std::string::npos ? std::string::npos : s.find('\\', server + 1);
        if (share == std::string::npos)
        {
            Put(drive, driveSize, s);
            Put(folder, folderSize, "");
            Put(name, nameSize, "");
            Put(ext, extSize, "");
            return;
        }
        driveEnd = share;
    }
    else
        driveEnd = s.size() < 2 ? s.size() : 2;
    Put(drive, driveSize, s.substr(0, driveEnd));
    size_t slash = s.find_last_of('\\');
    std::string dir = (slash == std::string::npos || slash < driveEnd) ? std::string()
                                                                       : s.substr(driveEnd, slash - driveEnd);
    std::string file =
        (slash == std::string::npos || slash < driveEnd) ? s.substr(driveEnd) : s.substr(slash + 1);
    size_t dot = file.find_last_of('.');
    Put(folder, folderSize, dir);
    Put(name, nameSize, dot == std::string::npos ? file : file.substr(0, dot));
    Put(ext, extSize, dot == std::string::npos ? std::string() : file.substr(dot + 1));
}

bool MV_IsValidPathPart(const CString& part)
{
    return part.FindOneOf(":*?") < 0;
}

bool MV_MakeAbsolutePath(CString& path)
{
    path.Replace('/', '\\');
    Parts p = Split(path);
    bool valid = MV_IsValidPathPart(p.dir.c_str()) && MV_IsValidPathPart(p.name.c_str()) &&
                 MV_IsValidPathPart(p.ext.c_str());
    std::string dir = p.dir;
    if (!p.drive.empty() || (dir.size() >= 3 && dir.compare(0, 2, "\\\\") == 0))
        return valid;
    std::string cur = CurrentFolder();
    std::string rest = std::string(path);
    if (dir.compare(0, 3, "..\\") == 0)
    {
        while (rest.compare(0, 3, "..\\") == 0)
        {
            cur = Parent(cur);
            rest = rest.substr(3);
        }
        path = JoinFolder(cur, rest).c_str();
    }
    else if (!dir.empty() && dir[0] == '\\')
        path = (cur.substr(0, 2) + rest).c_str();
    else
        path = JoinFolder(cur, rest).c_str();
    return valid;
}

bool MV_PrepareDirectoryPath(CString& path)
{
    path.Replace('/', '\\');
    if (!path.IsEmpty() && path[path.GetLength() - 1] != '\\')
        path += '\\';
    if (path.Left(2) == "\\\\")
        return true;
    return MV_MakeAbsolutePath(path);
}

bool MV_CreateDirectoryRecursive(const char* path)
{
    if (path == nullptr || *path == 0)
        return false;
    CString prepared(path);
    if (!MV_PrepareDirectoryPath(prepared))
        return false;
    Parts p = Split(prepared);
    std::string dir = p.dir;
    std::string root = p.drive;
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos < dir.size())
    {
        size_t end = dir.find('\\', pos);
        if (end == std::string::npos)
            end = dir.size();
        if (end > pos)
            parts.push_back(dir.substr(pos, end - pos));
        pos = end + 1;
    }
    size_t first = 0;
    if (dir.compare(0, 2, "\\\\") == 0 && !parts.empty())
    {
        root = "\\\\" + parts[0];
        first = 1;
    }
    std::string reached = root;
    for (size_t i = first; i < parts.size(); ++i)
    {
        reached += "\\" + parts[i];
        CreateDirectoryA(reached.c_str(), nullptr); // an existing folder simply fails
    }
    return true;
}

namespace
{
krio::FolderPicker& Picker()
{
    static krio::FolderPicker picker;
    return picker;
}
} // namespace

krio::FolderPicker krio::SetFolderPicker(FolderPicker picker)
{
    std::swap(Picker(), picker);
    return picker;
}

const char* MV_PickFolder(const char* start, const char* title)
{
    static char chosen[MAX_PATH] = {};
    std::string folder;
    if (!Picker() || !Picker()(start ? start : "", title ? title : "", folder))
        return nullptr;
    strncpy_s(chosen, sizeof chosen, folder.c_str(), _TRUNCATE);
    return chosen;
}

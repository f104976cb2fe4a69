// The project-file type on the Linux desktop: a desktop entry, the MIME type of the extension and the
// icons, for the user when the program is not installed for all users.
#include "internal.h"

#include <krlib/krlib.h>
#include <win32/codepage.h>
#include <win32/env.h>
#include <win32/files.h>
#include <win32/icons.h>
#include <win32/paths.h>
#include <win32/replace.h>

#include <cstdlib>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace
{
std::string Env(const char* name)
{
    std::string value;
    return win32::GetEnvironment(name, value) ? value : std::string();
}

std::string UserDataHome()
{
    std::string home = Env("XDG_DATA_HOME");
    return !home.empty() ? home : Env("HOME") + "/.local/share";
}

bool InstalledForAllUsers(const std::string& desktopFile)
{
    std::string dirs = Env("XDG_DATA_DIRS");
    if (dirs.empty())
        dirs = "/usr/local/share:/usr/share";
    std::stringstream list(dirs);
    std::string dir;
    while (std::getline(list, dir, ':'))
        if (!dir.empty() && PathFileExistsA(win32::InsidePath(dir + "/applications/" + desktopFile).c_str()))
            return true;
    return false;
}

// The file (native path) written whole by the one output writer, its folder made where it is missing.
bool Write(const std::string& path, const std::string& text)
{
    krlib::CreateFolders(win32::InsidePath(path.substr(0, path.rfind('/'))));
    return win32::WriteOutputFile(path, text);
}

// The shared MIME database of the user learns the new type (when the tool is there).
void UpdateMimeDatabase(const std::string& mimeFolder)
{
    std::string tool = "update-mime-database";
    std::string folder = mimeFolder;
    char* argv[] = {tool.data(), folder.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, tool.c_str(), nullptr, nullptr, argv, environ) == 0)
    {
        int status = 0;
        waitpid(pid, &status, 0);
    }
}
} // namespace

namespace krlib
{
bool RegisterFileTypeForUser(const char* extension, const char* programName)
{
    const std::string ext = extension != nullptr ? extension : "";
    const std::string name = programName != nullptr ? programName : "";
    const std::string desktopFile = name + ".desktop";
    if (ext.empty() || name.empty() || InstalledForAllUsers(desktopFile))
        return false;
    const std::string type = "application/x-" + name + "-project";
    const std::string icon = "application-x-" + name + "-project";
    std::string program = win32::NativePath(ProgramFolder() + name);
    std::string exec = program.find(' ') != std::string::npos ? "\"" + program + "\"" : program;
    const std::string data = UserDataHome();
    const std::string title = win32::Utf8FromAnsi(KRLIB_GetProductName());
    bool ok = Write(data + "/applications/" + desktopFile,
                    "[Desktop Entry]\nType=Application\nName=" + title +
                        "\nComment=Reinforcement of concrete cross-sections (EN 1992-1-1)\nExec=" + exec +
                        " %f\nIcon=" + name +
                        "\nTerminal=false\nCategories=Science;Engineering;\nMimeType=" + type + ";\n");
    ok = Write(data + "/mime/packages/" + name + ".xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<mime-info "
               "xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n  <mime-type type=\"" +
                   type + "\">\n    <comment>" + title + " project</comment>\n    <icon name=\"" + icon +
                   "\"/>\n    <glob pattern=\"*." + ext + "\"/>\n  </mime-type>\n</mime-info>\n") &&
         ok;
    // The icons are those of the text library: the program's (128) and its document's (129).
    for (auto [id, file] : {std::pair{128, "apps/" + name}, std::pair{129, "mimetypes/" + icon}})
    {
        std::string image = win32::IconImage(LoadIconA(KRLIB_GetTxtLib(), MAKEINTRESOURCE(id)));
        if (!image.empty())
            ok = Write(data + "/icons/hicolor/scalable/" + file + ".svg", image) && ok;
    }
    UpdateMimeDatabase(data + "/mime");
    return ok;
}
} // namespace krlib

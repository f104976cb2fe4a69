// The suite's own settings home: made from copies of the user's files, pointed to while it lives.
#include "temphome.h"

#include <krio/folders.h>
#include <krio/krio.h>
#include <krlib/settings.h>
#include <win32/files.h>
#include <win32/paths.h>
#include <win32/privatefolder.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
std::optional<std::string> Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

void SetEnvironment(const char* name, const std::optional<std::string>& value)
{
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

// A native path without a closing separator.
fs::path Native(const std::string& inside)
{
    fs::path path = fs::path(win32::NativePath(inside)).lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

// Where a file of the user's settings folder lies in the home's: at the same place below its settings
// folder, or in the home itself when it lies elsewhere.
fs::path CopyPlace(const fs::path& file, const fs::path& userConfig, const fs::path& homeConfig,
                   const fs::path& home)
{
    const fs::path relative = file.lexically_relative(userConfig);
    if (!relative.empty() && *relative.begin() != "..")
        return homeConfig / relative;
    return home / file.filename();
}

// Copies the file when it is one; the place's folder is made.
void CopyIfThere(const fs::path& from, const fs::path& to)
{
    const std::string source = win32::InsidePath(from.string());
    const DWORD attributes = GetFileAttributesA(source.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return;
    MV_CreateDirectoryRecursive(win32::InsidePath(to.parent_path().string()).c_str());
    CopyFileA(source.c_str(), win32::InsidePath(to.string()).c_str(), FALSE);
}
} // namespace

namespace krunittest
{
TemporaryHome::TemporaryHome()
{
    m_folder = win32::CreatePrivateTemporaryFolder();
    if (m_folder.empty())
        return;
    const fs::path home(m_folder);
    const fs::path homeConfig = home / "config";
    const fs::path userConfig = Native(MV_GetAppDataDir());
    const fs::path userMvWin = Native(MV_GetMvWinXml());
    m_programXml = GetProgramXmlFile();
    const fs::path userProgramXml = Native(m_programXml);
    std::string registry = Environment("KRVLB_REGISTRY").value_or("");
    if (registry.empty())
        registry = (userConfig / "krvlb" / "registry.xml").string();

    const fs::path mvWin = CopyPlace(userMvWin, userConfig, homeConfig, home);
    const fs::path programXml = CopyPlace(userProgramXml, userConfig, homeConfig, home);
    CopyIfThere(userMvWin, mvWin);
    CopyIfThere(userProgramXml, programXml);
    CopyIfThere(registry, home / "registry.xml");
    CreateDirectoryA(win32::InsidePath(homeConfig.string()).c_str(), nullptr);
    CreateDirectoryA(win32::InsidePath((home / "data").string()).c_str(), nullptr);

    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "KRVLB_REGISTRY"})
        m_environment.emplace_back(name, Environment(name));
    SetEnvironment("XDG_CONFIG_HOME", homeConfig.string());
    SetEnvironment("XDG_DATA_HOME", (home / "data").string());
    SetEnvironment("KRVLB_REGISTRY", (home / "registry.xml").string());
    krio::ResetFolderCaches();
    m_copies.push_back(win32::InsidePath(programXml.string()));
    ReSetProgramXmlFileLocation(m_copies.back().c_str());
    m_copies.push_back(MV_GetMvWinXml());
}

TemporaryHome::~TemporaryHome()
{
    if (m_folder.empty())
        return;
    // The copies leave the settings store unwritten, so that nothing makes them again later.
    for (const std::string& copy : m_copies)
        MV_SettingEndXML(copy.c_str(), FALSE);
    for (const auto& [name, value] : m_environment)
        SetEnvironment(name.c_str(), value);
    krio::ResetFolderCaches();
    ReSetProgramXmlFileLocation(m_programXml.c_str());
    krio::RemoveFolderTree(win32::InsidePath(m_folder));
}
} // namespace krunittest

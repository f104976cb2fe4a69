// A fresh user on a temporary drive: configuration, data, home and lock folders, registry files, and no
// folder kept from an earlier test. Own lock files keep tests that run at the same time apart.
#pragma once

#include <cstdlib>
#include <gtest/gtest.h>
#include <krio/folders.h>
#include <krio/mvtest.h>
#include <krlib/krlib.h>
#include <testkit.h>
#include <win32/win32.h>

class FreshUser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (auto [name, folder] :
             {std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"XDG_DATA_HOME", "data"},
              std::pair{"HOME", "home"}, std::pair{"XDG_RUNTIME_DIR", "runtime"}})
        {
            c.WriteFile(std::string(folder) + "/.keep", "");
            Set(name, c.Native(folder));
        }
        Set("KRVLB_REGISTRY", c.Native("registry.xml"));
        Set("KRVLB_MACHINE_REGISTRY", c.Native("machine.xml"));
        Reset();
        MV_SettingSetCurrentFamilie(23);
        MV_SettingSetCurrentSettingsGroep("Velbarn voor Windows V6");
    }
    void TearDown() override
    {
        for (auto& [name, old] : m_saved)
            if (old.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), old.c_str(), 1);
        KRLIB_SetProcessDependentWorkMap("");
        KRLIB_SetMorvaTestAuto(FALSE);
        KRLIB_SetMVUserLevel(-1);
        Reset();
    }
    void Set(const std::string& name, const std::string& value)
    {
        const char* old = std::getenv(name.c_str());
        m_saved.emplace_back(name, old ? old : "");
        setenv(name.c_str(), value.c_str(), 1);
    }
    static void Reset()
    {
        krlib::ResetSettingsStore();
        krio::ResetFolderCaches();
        krio::ResetTestFolders();
        win32::ReloadRegistry();
    }
    // Sets the registry's base folder of the installation.
    void SetBaseDir(const std::string& folder)
    {
        c.WriteFile("machine.xml",
                    "<MvSettings><Section Name=\"HKEY_LOCAL_MACHINE\\Software\\Morvath Calcora\">"
                    "<Key Name=\"MvBaseDir\">" +
                        folder + "</Key></Section></MvSettings>");
        win32::ReloadRegistry();
    }

    testkit::TempDrive c;
    std::vector<std::pair<std::string, std::string>> m_saved;
};

// The Windows decimal separator, as the registry holds it, for the life of the object.
#pragma once

#include <krfrmlib/numberlists.h>
#include <win32/errors.h>
#include <win32/registry.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

class DecimalSeparator
{
public:
    explicit DecimalSeparator(const char* value)
    {
        m_file = std::filesystem::temp_directory_path() / ("krvlb-intl-" + std::to_string(getpid()) + ".xml");
        setenv("KRVLB_REGISTRY", m_file.c_str(), 1);
        win32::ReloadRegistry();
        HKEY key = nullptr;
        RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\International", 0, nullptr, 0, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr);
        RegSetValueExA(key, "sDecimal", 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                       static_cast<DWORD>(std::strlen(value) + 1));
        RegCloseKey(key);
        ReadDecimalSeparator();
    }
    ~DecimalSeparator()
    {
        std::error_code ec;
        std::filesystem::remove(m_file, ec);
        unsetenv("KRVLB_REGISTRY");
        win32::ReloadRegistry();
        ReadDecimalSeparator();
    }

private:
    std::filesystem::path m_file;
};

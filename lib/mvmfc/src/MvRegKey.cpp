// CMvRegKey: one open registry key whose values are texts.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <krlib/krlib.h>
#include <mvmfc/MvRegKey.h>
#include <vector>
#include <win32/registry.h>

CMvRegKey::~CMvRegKey()
{
    Close();
}

void CMvRegKey::Close()
{
    HKEY was = m_hKey;
    if (m_hKey != nullptr)
    {
        MV_Setting_RegCloseKey(m_hKey);
        m_hKey = nullptr;
    }
    MV_SettingEndRegKey(m_strSettingsFile, was);
    m_strSettingsFile.Empty();
}

LONG CMvRegKey::Create(HKEY root, LPCTSTR keyPath, LPCTSTR settingsFile)
{
    m_strKeyPath = keyPath ? keyPath : "";
    if (m_hKey != nullptr)
        Close();
    if (settingsFile != nullptr && *settingsFile != '\0')
    {
        m_strSettingsFile = settingsFile;
        int n = MV_SettingGetFileNameVolgNr(settingsFile, 1);
        MV_SettingStartRegKey(settingsFile, m_strKeyPath, n + 1);
        // the handle starts as the redirection's number; a key that opens replaces it
        m_hKey =
            reinterpret_cast<HKEY>(static_cast<uintptr_t>(MV_SettingGetFileNameVolgNr(settingsFile, 0) + 1));
    }
    DWORD disposition = 0;
    return MV_Setting_RegCreateKeyEx(root, m_strKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_hKey,
                                     &disposition);
}

int CMvRegKey::QueryInt(LPCTSTR name, int defaultValue)
{
    char buffer[16] = {};
    DWORD size = sizeof buffer - 1, type = 0;
    if (m_hKey == nullptr ||
        MV_Setting_RegQueryValueEx(m_hKey, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ)
        return defaultValue;
    return std::atoi(buffer);
}

CString CMvRegKey::QueryString(LPCTSTR name, LPCTSTR defaultValue)
{
    DWORD type = 0, size = 0;
    if (m_hKey == nullptr ||
        MV_Setting_RegQueryValueEx(m_hKey, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return defaultValue;
    std::vector<char> buffer(9999, '\0');
    size = static_cast<DWORD>(buffer.size() - 1);
    if (MV_Setting_RegQueryValueEx(m_hKey, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                                   &size) != ERROR_SUCCESS)
        return defaultValue;
    return CString(buffer.data());
}

bool CMvRegKey::SetInt(LPCTSTR name, int value)
{
    CString text;
    text.Format("%d", value);
    return SetString(name, text, REG_SZ);
}

bool CMvRegKey::SetString(LPCTSTR name, LPCTSTR value, DWORD type)
{
    if (m_hKey == nullptr || value == nullptr)
        return false;
    DWORD size = static_cast<DWORD>(std::strlen(value) + 1);
    return MV_Setting_RegSetValueEx(m_hKey, name, 0, type, reinterpret_cast<const BYTE*>(value), size) ==
           ERROR_SUCCESS;
}

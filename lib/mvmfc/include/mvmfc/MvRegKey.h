// CMvRegKey: one open registry key whose values are texts, through the general library, which can keep
// the key in a settings file instead of the registry.
#pragma once

#include <mfc/afx.h>

class CMvRegKey
{
public:
    CMvRegKey() = default;
    virtual ~CMvRegKey();
    CMvRegKey(const CMvRegKey&) = delete;
    CMvRegKey& operator=(const CMvRegKey&) = delete;

    // Opens or creates the key below root, kept in the settings file when one is given; 0 on success.
    LONG Create(HKEY root, LPCTSTR keyPath, LPCTSTR settingsFile = nullptr);
    void Close();

    // The value's leading decimal number (atoi), or the default when it cannot be read or is no text.
    int QueryInt(LPCTSTR name, int defaultValue);
    CString QueryString(LPCTSTR name, LPCTSTR defaultValue);
    // Written as text ("%d"); true on success.
    bool SetInt(LPCTSTR name, int value);
    bool SetString(LPCTSTR name, LPCTSTR value, DWORD type);
    // The name the program's pages use for SetString.
    bool SetValue(LPCTSTR name, LPCTSTR value, DWORD type) { return SetString(name, value, type); }

private:
    HKEY m_hKey = nullptr;
    CString m_strKeyPath;
    CString m_strSettingsFile;
};

// The recent-file list and the application's handlers of its menu items.
#include "classes.h"

#include <mfc/afxadv.h>
#include <win32/files.h>
#include <win32/paths.h>
#include <win32/registry.h>

#include <algorithm>
#include <vector>

CRecentFileList::CRecentFileList(UINT start, LPCTSTR section, LPCTSTR entryFormat, int size,
                                 int displayLength)
    : m_strSectionName(section ? section : ""), m_strEntryFormat(entryFormat ? entryFormat : ""),
      m_nStart(start), m_nMaxDisplayLength(displayLength), m_arrNames(static_cast<size_t>(std::max(size, 0)))
{
}

CRecentFileList::~CRecentFileList() = default;

void CRecentFileList::Add(LPCTSTR path)
{
    if (path == nullptr || *path == '\0' || m_arrNames.empty())
        return;
    // Two paths that differ in case are two files, and two entries.
    const CString entry = path;
    auto same = std::find(m_arrNames.begin(), m_arrNames.end(), entry);
    if (same == m_arrNames.end())
        same = m_arrNames.end() - 1;
    std::rotate(m_arrNames.begin(), same, same + 1);
    m_arrNames.front() = entry;
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= GetSize())
        return;
    m_arrNames.erase(m_arrNames.begin() + index);
    m_arrNames.emplace_back();
}

BOOL CRecentFileList::GetDisplayName(CString& name, int index, LPCTSTR, int, BOOL) const
{
    if (index < 0 || index >= GetSize() || m_arrNames[static_cast<size_t>(index)].IsEmpty())
        return FALSE;
    const std::string& path = m_arrNames[static_cast<size_t>(index)].Bytes();
    std::string shown = win32::DisplayPath(path);
    // The folder is shortened by its own length, never with the file's name: every entry of a folder shows
    // the folder in one form, and the file's name whole.
    const size_t slash = path.rfind('\\'), shownSlash = shown.rfind('/');
    if (m_nMaxDisplayLength > 0 && slash != std::string::npos && shownSlash != std::string::npos &&
        shownSlash > 0 && win32::DisplayPath(path.substr(0, slash)) == shown.substr(0, shownSlash))
        shown = win32::ShortDisplayPath(path.substr(0, slash), static_cast<size_t>(m_nMaxDisplayLength)) +
                shown.substr(shownSlash);
    name = shown.c_str();
    return TRUE;
}

void CRecentFileList::UpdateMenu(CCmdUI* ui)
{
    if (ui == nullptr)
        return;
    CMenu* menu = ui->m_pMenu;
    if (menu != nullptr && m_strOriginal.IsEmpty())
        menu->GetMenuString(ui->m_nID, m_strOriginal, MF_BYCOMMAND);
    // Asked without a menu (the command about to run), the first entry counts when it names a file.
    if (menu == nullptr)
    {
        ui->Enable(!m_arrNames.empty() && !m_arrNames.front().IsEmpty());
        return;
    }
    if (m_arrNames.empty() || m_arrNames.front().IsEmpty())
    {
        for (int i = 1; i < GetSize(); ++i)
            menu->DeleteMenu(ui->m_nID + static_cast<UINT>(i), MF_BYCOMMAND);
        ui->m_nIndexMax = menu->GetMenuItemCount();
        if (!m_strOriginal.IsEmpty())
            ui->SetText(m_strOriginal);
        ui->Enable(FALSE);
        return;
    }
    for (int i = 0; i < GetSize(); ++i)
        menu->DeleteMenu(ui->m_nID + static_cast<UINT>(i), MF_BYCOMMAND);
    UINT position = ui->m_nIndex;
    for (int i = 0; i < GetSize(); ++i)
    {
        CString shown;
        if (!GetDisplayName(shown, i, nullptr, 0))
            break;
        shown.Replace("&", "&&");
        CString text;
        text.Format("&%d %s", i + 1, shown.GetString());
        menu->InsertMenu(position++, MF_STRING | MF_BYPOSITION, ui->m_nID + static_cast<UINT>(i), text);
    }
    ui->m_nIndex = position - 1;
    ui->m_nIndexMax = menu->GetMenuItemCount();
    ui->m_bEnableChanged = TRUE;
}

namespace
{
CString ProfileKey(const CString& section)
{
    CWinApp* app = AfxGetApp();
    CString key = "Software\\";
    key += app && app->m_pszRegistryKey ? app->m_pszRegistryKey : "krvlb";
    key += "\\";
    key += app && app->m_pszProfileName ? app->m_pszProfileName
                                        : (app && app->m_pszAppName ? app->m_pszAppName : "krvlb");
    return key + "\\" + section;
}
} // namespace

void CRecentFileList::ReadList()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, ProfileKey(m_strSectionName), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    for (int i = 0; i < GetSize(); ++i)
    {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        std::vector<char> value(KRVLB_MAX_INSIDE_PATH);
        DWORD size = static_cast<DWORD>(value.size() - 1);
        if (RegQueryValueExA(key, entry, nullptr, nullptr, reinterpret_cast<LPBYTE>(value.data()), &size) ==
            ERROR_SUCCESS)
            m_arrNames[static_cast<size_t>(i)] = value.data();
    }
    RegCloseKey(key);
}

void CRecentFileList::WriteList()
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, ProfileKey(m_strSectionName), 0, nullptr, 0, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    for (int i = 0; i < GetSize(); ++i)
    {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        const CString& name = m_arrNames[static_cast<size_t>(i)];
        if (name.IsEmpty())
            RegDeleteValueA(key, entry);
        else
            RegSetValueExA(key, entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(name.GetString()),
                           static_cast<DWORD>(name.GetLength() + 1));
    }
    RegCloseKey(key);
}

BOOL CWinApp::OnOpenRecentFile(UINT id)
{
    if (m_pRecentFileList == nullptr)
        return FALSE;
    int index = static_cast<int>(id - ID_FILE_MRU_FIRST);
    if (index < 0 || index >= m_pRecentFileList->GetSize())
        return FALSE;
    CString path = (*m_pRecentFileList)[index];
    if (path.IsEmpty())
        return FALSE;
    // An entry that does not open goes from the list.
    if (OpenDocumentFile(path) == nullptr)
        m_pRecentFileList->Remove(index);
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* ui)
{
    if (m_pRecentFileList == nullptr)
        ui->Enable(FALSE);
    else
        m_pRecentFileList->UpdateMenu(ui);
}

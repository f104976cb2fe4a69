// Combo-box filling.
#include <krfrmlib/combos.h>

#include <cstdlib>
#include <cstring>
#include <krio/krio.h>
#include <krlib/texts.h>
#include <win32/window.h>

int KRFRMLIB_VulComboUitResTekst(HWND combo, HINSTANCE module, LPCSTR name, BOOL dataFlag, int first)
{
    if (combo == nullptr)
        return 0;
    char line[512];
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    auto add = [&](int n)
    {
        GetResTekst(module, name, n, line, sizeof line);
        LRESULT index = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
        if (dataFlag && index >= 0)
            SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), n);
    };
    add(first);
    for (int i = first + 1; i < GetResTekstAantal(); ++i)
        add(i);
    return GetResTekstAantal();
}

BOOL KRFRMLIB_IsResTekstAanwezig(HINSTANCE module, LPCSTR name)
{
    int count = 0;
    char** table = GetResTeksten(module, name, &count, 2);
    const BOOL present = table != nullptr && count != 0;
    FreeResTeksten(table, count);
    return present;
}

void KRFRMLIB_VulComboUitLijstMetData(HWND dialog, int id, LPCSTR text, const int* data, int count)
{
    if (text == nullptr)
        return;
    char* copy = strdup(text);
    if (copy == nullptr)
        return;
    // The splitter passes over empty entries; the list ends at the first one.
    if (copy[0] == ';')
        copy[0] = '\0';
    else if (char* empty = std::strstr(copy, ";;"))
        *empty = '\0';
    char* entries[25] = {};
    const int n = MV_SplitString(copy, ";", entries, 25);
    for (int i = 0; i < n && entries[i] != nullptr && *entries[i] != '\0'; ++i)
    {
        LRESULT index =
            SendDlgItemMessageA(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entries[i]));
        if (data != nullptr && i < count && index >= 0)
            SendDlgItemMessageA(dialog, id, CB_SETITEMDATA, static_cast<WPARAM>(index), data[i]);
    }
    free(copy);
}

void KRFRMLIB_VulComboUitLijst(HWND dialog, int id, LPCSTR text)
{
    KRFRMLIB_VulComboUitLijstMetData(dialog, id, text, nullptr, 0);
}

// Filling combo boxes from text lists and from ";"-separated lists, through window messages.
#pragma once

#include <win32/types.h>

// Empties the combo box and adds the lines of the text list from line first on; with dataFlag each entry's
// item data is its line number. Returns the number of lines of the list (0 without a combo box).
int KRFRMLIB_VulComboUitResTekst(HWND combo, HINSTANCE module, LPCSTR name, BOOL dataFlag, int first);
// The text list exists and has lines.
BOOL KRFRMLIB_IsResTekstAanwezig(HINSTANCE module, LPCSTR name);
// Adds the entries of a ";"-separated list (at most 25) to the dialog's combo box, stopping at the first
// empty entry; the second form gives entry i the item data data[i] while i is below count.
void KRFRMLIB_VulComboUitLijst(HWND dialog, int id, LPCSTR text);
void KRFRMLIB_VulComboUitLijstMetData(HWND dialog, int id, LPCSTR text, const int* data, int count);

// The texts of the toolkit and the table wrapper: the lists "EDITCLAS" and "MV_TABEL" of the text
// library, with the English texts where the list or a line is missing.
#pragma once

#include <mfc/afxstr.h>
#include <win32/types.h>

namespace krfrmui
{
// Line of "EDITCLAS" (0 caption, 1 range message), once loaded by LoadEditClassTexts.
const char* EditClassText(int line);
bool LoadEditClassList(HINSTANCE module, int& count);
void FreeEditClassList();
// Line of "MV_TABEL", loaded from the text library on first use.
const char* TabelText(int line);
// A text with its "%s", "%c", "%d" and "%ld" filled in order from the arguments; a text with other
// conversions or more of them than arguments is shown as it stands.
CString FormatText(const char* format, const char* a1 = nullptr, const char* a2 = nullptr,
                   const char* a3 = nullptr);
} // namespace krfrmui

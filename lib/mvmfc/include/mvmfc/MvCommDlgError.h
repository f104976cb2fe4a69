// The explanation of an extended error code of the common file dialogs.
#pragma once

#include <mfc/afxstr.h>

// " (0x3002)A file name is invalid." and the like; unknown codes send the reader to the documentation.
CString CommDlgErrorText(DWORD code);

// Explanations of the common dialogs' extended error codes.
#include <mvmfc/MvCommDlgError.h>

CString CommDlgErrorText(DWORD code)
{
    CString text;
    text.Format(" (0x%x)", code);
    switch (code)
    {
    case 0x3001:
        text += "An attempt to subclass a list box failed because sufficient memory was not available.";
        break;
    case 0x3002:
        text += "A file name is invalid.";
        break;
    case 0x3003:
        text +=
            "The buffer pointed to by the lpstrFile member of the OPENFILENAME structure is too small for "
            "the "
            "file name specified by the user. The first two bytes of the lpstrFile buffer contain an integer "
            "value specifying the size required to receive the full name, in characters.";
        break;
    default:
        text +=
            "See page https://learn.microsoft.com/windows/win32/api/commdlg/nf-commdlg-commdlgextendederror "
            "for an explanation of this error.";
        break;
    }
    return text;
}

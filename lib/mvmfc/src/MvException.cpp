// CMvException: the class library's exception with its message and cause.
#include <cstdio>
#include <krlib/krlib.h>
#include <mvmfc/MvException.h>
#include <mvmfc/MvRct.h>
#include <win32/paths.h>

IMPLEMENT_DYNAMIC(CMvException, CException)

namespace
{
const char* const kTextList = "IDTXT_MVEXCEPTION";

// The line of the text list for a file-error cause; -1 for "no text".
int LineOfCause(int cause)
{
    static const int kLines[] = {-1, 7, 4, 5, 9, 6, 8, 10, 11, 7, 12, 13, 14, 15, 16};
    if (cause < 0)
        return 17;
    return cause <= 14 ? kLines[cause] : 17;
}
} // namespace

BOOL CMvException::GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext) const
{
    if (helpContext != nullptr)
        *helpContext = 0;
    if (error == nullptr || maxError == 0 || m_message.IsEmpty())
        return FALSE;
    std::snprintf(error, maxError, "%s", m_message.GetString());
    return TRUE;
}

void CMvException::Report(HWND owner)
{
    CMvRct texts(kTextList);
    int captionLine;
    UINT type;
    switch (m_status)
    {
    case 0:
        captionLine = 0;
        type = MB_SYSTEMMODAL | MB_ICONEXCLAMATION;
        break;
    case 1:
        captionLine = 1;
        type = MB_SYSTEMMODAL | MB_ICONEXCLAMATION;
        break;
    case 2:
        return;
    default:
        captionLine = 2;
        type = MB_SYSTEMMODAL | MB_ICONSTOP;
        break;
    }
    CString caption = captionLine < texts.GetCount() ? texts.GetText(captionLine) : CString();
    MvMessageBoxRegular(owner, m_message, caption, type);
}

void AfxThrowMvException(const int& status, LPCTSTR message, const UINT& textId)
{
    auto* e = new CMvException();
    e->SetStatus(status);
    e->SetMessage(message);
    e->SetTextId(textId);
    TRACE("AfxThrowMvException status=%d uiID=%d msg=%s\n", status, static_cast<int>(textId),
          message ? message : "");
    throw e;
}

void MvThrowFormattedException(const int& status, CFileException* fileError)
{
    auto* e = new CMvException();
    CString message;
    if (fileError != nullptr)
    {
        int line = LineOfCause(fileError->m_cause);
        if (line >= 0)
        {
            CMvRct texts(kTextList);
            CString format = line < texts.GetCount() ? texts.GetText(line) : CString();
            if (krlib::FormatFits(format, "s"))
                message.Format(format, win32::DisplayPath(fileError->m_strFileName.GetString()).c_str());
            else
                message = format;
        }
        fileError->Delete();
    }
    e->SetStatus(status);
    e->SetMessage(message);
    throw e;
}

// The calculate-and-output command of the main window. The calculation object and the output renderer
// are not part of the program yet: the command and the output settings say so.
#include <vlbshell/MainFrm.h>

#include <vlbshell/VelbarnApp.h>

#include <krlib/krlib.h>
#include <mvmfc/MvMsgBox.h>
#include <vlbdoc/VelbarnDoc.h>

class CShellOutput
{
};

CMainFrame::CMainFrame()
{
    InitLayoutValues(1024, 768);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::CreateOutput() {}

void ReportNotAvailable(const char* what)
{
    CWnd* main = AfxGetMainWnd();
    ResTekstMessageBox(main != nullptr ? main->GetSafeHwnd() : nullptr, KRLIB_GetTxtLib(), "TXT_NIET_BESCHIKBAAR",
                       MB_ICONINFORMATION, what);
}

int CMainFrame::Calculate(int)
{
    SetFocus();
    CVelbarnDoc* document = Document();
    if (document == nullptr)
        return -1;
    CMvApplicationInfo& info = TheApplicationInfo();
    if (info.IsKoppeling())
    {
        document->algemeen.project = info.GetKoppelingProject();
        document->algemeen.onderdeel = info.GetKoppelingOnderdeel();
    }
    CWaitCursor wait;
    const short norm = document->GetNorm();
    if (norm != 2 && norm != 4)
        return -1;
    ReportNotAvailable("The calculation and its output");
    return -1;
}

int CMainFrame::RunCalculation(WORD)
{
    return 0;
}

HWND CMainFrame::GetLstoutWindow() const
{
    return nullptr;
}

LRESULT CMainFrame::OnLstoutVensterVerplaatst(WPARAM, LPARAM)
{
    return 0;
}

void CMainFrame::OnOutputSettings()
{
    ReportNotAvailable("The output settings");
}

int MarkeerLijstVerouderd(HWND, int)
{
    return 0;
}

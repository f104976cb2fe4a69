// The calculate-and-output command of the main window: the calculation of the table and the output of
// its result. The output renderer is not part of the program yet: the output says so.
#include <vlbshell/MainFrm.h>

#include <vlbshell/UitvoerSelectie.h>
#include <vlbshell/VelbarnApp.h>

#include <krlib/krlib.h>
#include <mvmfc/MvMsgBox.h>
#include <vlbcalc/Document.h>
#include <vlbdoc/VelbarnDoc.h>

// The calculation object and the result record of one output run.
class CShellOutput
{
public:
    CBetonRekenen betonRekenen;
    CBerekeningResultaat resultaat;
};

CMainFrame::CMainFrame()
{
    InitLayoutValues(1024, 768);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::CreateOutput()
{
    m_pOutput = std::make_unique<CShellOutput>();
}

void ReportNotAvailable(const char* what)
{
    CWnd* main = AfxGetMainWnd();
    ResTekstMessageBox(main != nullptr ? main->GetSafeHwnd() : nullptr, KRLIB_GetTxtLib(),
                       "TXT_NIET_BESCHIKBAAR", MB_ICONINFORMATION, what);
}

int CMainFrame::Calculate(int mode)
{
    (void)mode;
    SetFocus();
    CVelbarnDoc* document = Document();
    if (document == nullptr || m_pOutput == nullptr)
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
    // A calculation without a result has output nothing (it has said why): -1, so that no caller takes
    // it for a written output.
    int result = -1;
    if (RunCalculation(static_cast<WORD>(norm)) == 1)
    {
        CUitvoerSelectie selection(this);
        const bool verbs = KRLIB_GetShellVerbs()->flags[2] != 0 && !info.IsKoppeling();
        if (!KRLIB_GetMorvaTestAuto() && !verbs && selection.DoModal() != IDOK)
        {
            m_pOutput->resultaat.reset();
            return -1;
        }
        ReportNotAvailable("The output of the result");
        result = -1;
    }
    // No result record outlives the command.
    m_pOutput->resultaat.reset();
    return result;
}

int CMainFrame::RunCalculation(WORD)
{
    CVelbarnDoc* document = Document();
    if (document == nullptr || m_pOutput == nullptr)
        return 0;
    CBetonRekenen& calculation = m_pOutput->betonRekenen;
    calculation.ReadInput(*document);
    // The lists stay the combinations page's; the calculation borrows them.
    calculation.SetCombinaties(0, document->combinaties.GetCombinaties(0));
    calculation.SetCombinaties(1, document->combinaties.GetCombinaties(1));
    m_pOutput->resultaat = calculation.CalculateTable();
    calculation.FreeSection();
    return m_pOutput->resultaat != nullptr || KRLIB_GetMorvaTestAuto() ? 1 : 0;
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

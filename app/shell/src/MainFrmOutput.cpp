// The calculate-and-output command of the main window: the geometry check, the calculation of the table
// and the renderer's output of its result on the screen, the printer, an RTF or a text file.
#include <vlbshell/MainFrm.h>

#include <vlbshell/UitvoerSelectie.h>
#include <vlbshell/VelbarnApp.h>

#include <krgen/krgen.h>
#include <krinv/krinv.h>
#include <krlib/krlib.h>
#include <mfc/afxbusy.h>
#include <mvmfc/MvMsgBox.h>
#include <mvmfc/MvRct.h>
#include <vlbcalc/Document.h>
#include <vlbdoc/InvoerBereik.h>
#include <vlbdoc/VelbarnDoc.h>
#include <vlbout/VelbTabelKrg.h>

// The calculation object and the renderer of the main window's outputs.
class CShellOutput
{
public:
    CShellOutput() : renderer(&TheApplicationInfo()) {}
    CBetonRekenen betonRekenen;
    CVelbTabelKrg renderer;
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

namespace
{
// Marks the output of the window running while it lives.
class OutputRunning
{
public:
    explicit OutputRunning(bool& flag) : m_flag(flag) { m_flag = true; }
    ~OutputRunning() { m_flag = false; }
    OutputRunning(const OutputRunning&) = delete;
    OutputRunning& operator=(const OutputRunning&) = delete;

private:
    bool& m_flag;
};

// The geometry page's error as a message that names its fields (standard error in a verb run); true when
// there is one.
bool ReportGeometryError(CVelbarnDoc& document, HWND owner)
{
    const CString tekst = document.geometrie.GeometrieFoutBericht();
    if (tekst.IsEmpty())
        return false;
    MvMessageBoxRegular(owner, tekst, TheApplicationInfo().GetAppTitle(), MB_ICONEXCLAMATION);
    return true;
}
} // namespace

int CMainFrame::Calculate(int mode)
{
    // One output at a time: a second one while an output runs (in its dialogs, or printing while the
    // window's events come in) would take the renderer and the result record from under it.
    if (m_bUitvoerBezig || afx::BusyWork::Running())
    {
        ResTekstMessageBox(GetSafeHwnd(), KRLIB_GetTxtLib(), "TXT_UITVOER_BEZIG", MB_ICONINFORMATION);
        return -1;
    }
    const OutputRunning running(m_bUitvoerBezig);
    // The field being typed in is left: what it refuses, or the user declines there, stops the output.
    const unsigned afgewezen = vlbdoc::AfgewezenInvoer();
    SetFocus();
    CVelbarnDoc* document = Document();
    if (document == nullptr || m_pOutput == nullptr || vlbdoc::AfgewezenInvoer() != afgewezen)
        return -1;
    // A cover below its nominal one reaches paper only when the user has accepted it.
    if (!document->dekking.DekkingenGeaccepteerd())
        return -1;
    CMvApplicationInfo& info = TheApplicationInfo();
    if (info.IsKoppeling())
    {
        document->algemeen.project = info.GetKoppelingProject();
        document->algemeen.onderdeel = info.GetKoppelingOnderdeel();
    }
    CWaitCursor wait;
    // The printout is made of one input: what follows from the values (the effective height, unless the
    // user gives it) is made anew from them.
    document->wapening.BerekenEffectieveHoogte();
    const short norm = document->GetNorm();
    if (!krlib::IsOfferedNorm(norm))
        return -1;
    // A section that cannot be made is not calculated: its message says why. A test run writes the
    // project's input with the messages into its reference and goes on (-1 would end the run).
    if (ReportGeometryError(*document, GetSafeHwnd()) && !KRLIB_GetMorvaTestAuto())
        return -1;
    CVelbTabelKrg& renderer = m_pOutput->renderer;
    // A calculation without a result has output nothing (it has said why): -1, so that no caller takes
    // it for a written output.
    int result = -1;
    if (RunCalculation(static_cast<WORD>(norm)) == 1)
    {
        CUitvoerSelectie selection(this);
        const bool verbs = KRLIB_GetShellVerbs()->flags[KRLIB_SHELLVERB_OPEN] != 0 && !info.IsKoppeling();
        if (!KRLIB_GetMorvaTestAuto() && !verbs && selection.DoModal() != IDOK)
        {
            renderer.FreeResults();
            return -1;
        }
        renderer.SetSorteerSelectie(document->SorteerSelectie);
        renderer.SetSecties(std::vector<int>(m_aGekozenSecties.GetData(),
                                             m_aGekozenSecties.GetData() + m_aGekozenSecties.GetSize()));
        CString prefix;
        int page = 1;
        result = renderer.RunOutput(mode, 1, &prefix, &page);
    }
    // No result record outlives the command.
    renderer.FreeResults();
    return result;
}

int CMainFrame::RunCalculation(WORD)
{
    CVelbarnDoc* document = Document();
    if (document == nullptr || m_pOutput == nullptr)
        return 0;
    // The shell alone turns the document into the calculation's input; the renderer prints the result,
    // which keeps that input.
    CBetonRekenen& calculation = m_pOutput->betonRekenen;
    calculation.ReadInput(InputFromDocument(*document));
    // The lists stay the combinations page's; the calculation borrows them.
    calculation.SetCombinaties(0, document->combinaties.GetCombinaties(0));
    calculation.SetCombinaties(1, document->combinaties.GetCombinaties(1));
    m_pOutput->renderer.SetResults(calculation.CalculateTable());
    calculation.FreeSection();
    // A refused project's result (its input and covers) is printed in the automatic test mode only.
    const structBerekeningResultaat* resultaat = m_pOutput->renderer.GetResults();
    return (resultaat != nullptr && resultaat->berekend) || KRLIB_GetMorvaTestAuto() ? 1 : 0;
}

HWND CMainFrame::GetLstoutWindow() const
{
    if (m_pOutput == nullptr || !m_pOutput->renderer.HasLstoutWindow())
        return nullptr;
    HWND window = m_pOutput->renderer.GetLstoutWindow();
    return ::IsWindow(window) ? window : nullptr;
}

void CMainFrame::OnProjectGone()
{
    // Its pages, its Refresh and its Print belong to the project that goes.
    if (HWND list = GetLstoutWindow())
        DestroyLstoutWindow(list);
}

LRESULT CMainFrame::OnLstoutVensterVerplaatst(WPARAM, LPARAM)
{
    // The list window's place is the next one's.
    RECT rect{};
    if (GetLstoutWindow() != nullptr && m_pOutput->renderer.GetLstoutWindowRect(&rect) != nullptr)
        TheApplicationInfo().SetViewRect(rect);
    return 0;
}

int MarkeerLijstVerouderd(HWND listWindow, int flag)
{
    return KRINV_SetUitvoerResultatenVerouderd(listWindow, flag);
}

// The About box of the general library: dialog 1001 (999 for the short form) of the resource module,
// filled from the program's record.
#include <mvmfc/MvWindowServices.h>

#include <krlib/krlib.h>
#include <mfc/afxdialog.h>
#include <win32/paths.h>

namespace
{
const UINT kIconFrame = 1002;
const UINT kProduct = 1003;
const UINT kVersion = 1004;
const UINT kProgramNumber = 1005;
const UINT kHelpFile = 1006;
const UINT kSection = 1007;

class CMvAboutDlg : public CDialog
{
public:
    CMvAboutDlg(UINT templateId, const MvAboutRecord& record) : CDialog(templateId), m_record(record) {}

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetDlgItemText(kProduct, m_record.szProductName ? m_record.szProductName : "");
        SetDlgItemText(kVersion, m_record.szVersion ? m_record.szVersion : "");
        CString number;
        number.Format("%d", m_record.iProgramNumber);
        SetDlgItemText(kProgramNumber, number);
        char notInstalled[256] = {};
        GetResTekst(nullptr, "IDTXT_KRLIB_ABOUT", 0, notInstalled, sizeof notInstalled);
        CString help = m_record.szHelpFile ? m_record.szHelpFile : "";
        if (help.IsEmpty() || GetFileAttributesA(help) == INVALID_FILE_ATTRIBUTES)
            help = notInstalled;
        else
            help = win32::DisplayPath(help.GetString()).c_str();
        SetDlgItemText(kHelpFile, help);
        SetDlgItemText(kSection, m_record.szAppSection ? m_record.szAppSection : "");
        return TRUE;
    }

    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        if (CWnd* frame = GetDlgItem(kIconFrame); frame != nullptr && m_record.hIcon != nullptr)
        {
            CRect place;
            frame->GetWindowRect(&place);
            ScreenToClient(&place);
            dc.DrawIconEx(place.left, place.top, m_record.hIcon, place.Width(), place.Height());
        }
    }
    DECLARE_MESSAGE_MAP()

private:
    MvAboutRecord m_record;
};

BEGIN_MESSAGE_MAP(CMvAboutDlg, CDialog)
ON_WM_PAINT()
END_MESSAGE_MAP()
} // namespace

int MvShowAboutBox(HINSTANCE, HINSTANCE resources, const MvAboutRecord* record)
{
    HINSTANCE previous = AfxGetResourceHandle();
    if (resources != nullptr)
        AfxSetResourceHandle(resources);
    CMvAboutDlg dialog(record->iOne == 1 ? 1001 : 999, *record);
    int result = static_cast<int>(dialog.DoModal());
    AfxSetResourceHandle(previous);
    return result;
}

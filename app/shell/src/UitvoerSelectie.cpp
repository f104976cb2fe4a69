// The output-selection dialog.
#include <vlbshell/UitvoerSelectie.h>

#include <vlbshell/MainFrm.h>
#include <vlbshell/VelbarnApp.h>

#include <mvmfc/MvRct.h>
#include <vlbdoc/VelbarnDoc.h>
#include <vlbout/VelbTabelKrg.h>
#include <win32/icons.h>

#include <algorithm>
#include <vector>

BEGIN_MESSAGE_MAP(CUitvoerSelectie, CBCGPDialog)
ON_CBN_SELCHANGE(1074, &CUitvoerSelectie::OnSorteerWissel)
END_MESSAGE_MAP()

namespace
{
const UINT kSelectionTemplate = 134;
const UINT kAvailable = 1072, kChosen = 1073, kAdd = 1057, kAddAll = 1058, kRemove = 1055, kRemoveAll = 1056,
           kUp = 1089, kDown = 1088, kSort = 1074;

CVelbarnDoc* Document()
{
    return dynamic_cast<CVelbarnDoc*>(TheApp().GetDocument());
}

CMainFrame* Frame()
{
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}
} // namespace

CUitvoerSelectie::CUitvoerSelectie(CWnd* parent) : CBCGPDialog(kSelectionTemplate, parent)
{
    EnableVisualManagerStyle(TRUE);
    VulItems();
}

CUitvoerSelectie::~CUitvoerSelectie() = default;

void CUitvoerSelectie::AddItem(CMvRct& texts, int line, int image)
{
    CUitvoerItem item;
    item.text = texts.GetText(line);
    item.code = line;
    item.image = image;
    m_items.push_back(item);
}

void CUitvoerSelectie::VulItems()
{
    CVelbarnDoc* document = Document();
    if (document == nullptr)
        return;
    m_items.clear();
    CMvRct texts("IDTXT_UITVOERSELECTIE", document->algemeen.GetNorm());
    AddItem(texts, SECTION_INPUT_TEXT, 0);
    AddItem(texts, SECTION_INPUT_FIGURE, 1);
    AddItem(texts, SECTION_SHEAR, 2);
    if (document->combinaties.bovenSelectie)
        AddItem(texts, SECTION_TOP_TABLE, 2);
    if (document->combinaties.onderSelectie)
        AddItem(texts, SECTION_BOTTOM_TABLE, 2);
    AddItem(texts, SECTION_DETAILS, 2);
}

void CUitvoerSelectie::DoDataExchange(CDataExchange* dx)
{
    CBCGPDialog::DoDataExchange(dx);
    DDX_Control(dx, kSort, m_cbSorteer);
    DDX_Control(dx, kAvailable, m_selector.m_lbAvailable);
    DDX_Control(dx, kChosen, m_selector.m_lbSelected);
}

BOOL CUitvoerSelectie::OnInitDialog()
{
    CBCGPDialog::OnInitDialog();
    SetIcon(LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCE(128)), FALSE);
    m_images.Create(134, 16, 0, RGB(255, 255, 255));

    std::vector<bool> placed(m_items.size(), false);
    if (CMainFrame* frame = Frame())
        for (INT_PTR c = 0; c < frame->m_aGekozenSecties.GetSize(); ++c)
            for (size_t i = 0; i < m_items.size(); ++i)
                if (m_items[i].code == frame->m_aGekozenSecties[c] && !placed[i])
                {
                    m_selector.AddSelectedItem(m_items[i].text, m_items[i].code, m_items[i].image);
                    placed[i] = true;
                }
    for (size_t i = 0; i < m_items.size(); ++i)
        if (!placed[i])
            m_selector.AddAvailableItem(m_items[i].text, m_items[i].code, m_items[i].image);
    m_selector.m_lbAvailable.SetImageList(&m_images, 15);
    m_selector.m_lbSelected.SetImageList(&m_images, 15);
    m_selector.Init(this, kAvailable, kChosen, kAdd, kAddAll, kRemove, kRemoveAll, kUp, kDown);

    m_cbSorteer.ResetContent();
    CVelbarnDoc* document = Document();
    CMvRct texts("IDTXT_UITVOERSELECTIE",
                 document != nullptr ? document->algemeen.GetNorm() : short(NORM_EC_NL));
    for (int line = 10; line <= 15; ++line)
        m_cbSorteer.AddString(texts.GetText(line));
    m_cbSorteer.SetCurSel(document != nullptr ? document->SorteerSelectie : 0);
    OnSorteerWissel();
    return TRUE;
}

BOOL CUitvoerSelectie::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (code < -2 || code > 5)
        return FALSE;
    // The selector sees the buttons and the lists' notifications (a click that selects another row sets
    // Up and Down anew); the dialog's own handlers follow.
    const BOOL moved = handlerInfo == nullptr && m_selector.OnCommand(id, code);
    if (moved && code == CN_COMMAND)
        return TRUE;
    return CBCGPDialog::OnCmdMsg(id, code, extra, handlerInfo) || moved;
}

void CUitvoerSelectie::OnSorteerWissel()
{
    CVelbarnDoc* document = Document();
    int selection = m_cbSorteer.GetCurSel();
    if (document != nullptr && selection >= 0 && selection != document->SorteerSelectie)
    {
        document->SorteerSelectie = selection;
        document->SetModifiedFlag(TRUE);
    }
}

void CUitvoerSelectie::OnOK()
{
    if (CMainFrame* frame = Frame())
    {
        // A chosen section the dialog did not offer (the table of a face that is off) stays chosen where
        // it stood, after the chosen sections that stood before it: the next project with that face on
        // prints it as the user chose.
        auto offered = [this](int code)
        {
            return std::any_of(m_items.begin(), m_items.end(),
                               [code](const CUitvoerItem& item) { return item.code == code; });
        };
        std::vector<int> chosen;
        for (INT_PTR i = 0; i < m_selector.GetSelectedIds().GetSize(); ++i)
            chosen.push_back(m_selector.GetSelectedIds()[i]);
        std::vector<int> kept;
        size_t next = 0;
        for (INT_PTR i = 0; i < frame->m_aGekozenSecties.GetSize(); ++i)
        {
            const int code = frame->m_aGekozenSecties[i];
            if (offered(code))
            {
                // The sections the user now chose up to this one keep their new order.
                auto at = std::find(chosen.begin(), chosen.end(), code);
                if (at != chosen.end())
                    for (; next <= static_cast<size_t>(at - chosen.begin()); ++next)
                        kept.push_back(chosen[next]);
            }
            else if (std::find(kept.begin(), kept.end(), code) == kept.end())
                kept.push_back(code);
        }
        for (; next < chosen.size(); ++next)
            kept.push_back(chosen[next]);

        frame->m_aGekozenSecties.RemoveAll();
        frame->m_aOverigeSecties.RemoveAll();
        for (int code : kept)
            frame->m_aGekozenSecties.Add(code);
        for (INT_PTR i = 0; i < m_selector.GetAvailableIds().GetSize(); ++i)
            frame->m_aOverigeSecties.Add(m_selector.GetAvailableIds()[i]);
    }
    CBCGPDialog::OnOK();
}

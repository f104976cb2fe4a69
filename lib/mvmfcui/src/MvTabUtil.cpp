// Tab-window set-up, message label and text-list combo filling.
#include <mvmfc/MvTabUtil.h>

#include <cstring>
#include <mvmfc/MvRct.h>

// Configures tab windows, colours a message label red or black, and fills a combo box from a range
// of texts. The three functions are independent, but m_bEnableActivate is static, so SetupTabWnd
// changes it for all tab windows of the process.
void SetupTabWnd(CBCGPTabWnd* tabs, BOOL redraw, BOOL changeStyle, BOOL option, BOOL frame)
{
    CBCGPTabWnd::m_bEnableActivate = FALSE;
    tabs->HideSingleTab(!option);
    if (changeStyle)
        tabs->ModifyTabStyle(CBCGPTabWnd::STYLE_3D_ROUNDED_SCROLL);
    tabs->EnableAutoColor(FALSE);
    tabs->ResetTabsColors();
    if (frame)
    {
        tabs->SetFlatFrame(TRUE, FALSE);
        tabs->SetTabBorderSize(0, TRUE);
    }
    tabs->EnableTabSwap(FALSE);
    tabs->EnableTabDocumentsMenu(FALSE);
    if (redraw)
    {
        tabs->RecalcLayout();
        tabs->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    }
}

void SetWarningStaticText(CBCGPStatic* label, LPCTSTR text, BOOL highlight)
{
    if (label == nullptr || label->GetSafeHwnd() == nullptr)
        return;
    label->SetWindowText(text);
    label->m_clrText = text && *text && highlight ? RGB(255, 0, 0) : RGB(0, 0, 0);
    label->Invalidate(TRUE);
}

void FillComboBoxFromRct(CComboBox* combo, CMvRct& texts, int first, int last, int offset)
{
    combo->ResetContent();
    if (last == -1)
        last = texts.GetCount() - 1;
    for (int i = first; i <= last; ++i)
    {
        CString line = texts.GetText(i);
        if (std::strncmp(line.GetString(), "#CHECKLINE_", 11) == 0)
            continue;
        int index = combo->AddString(line);
        // Item data is the position AddString returns plus offset, so skipped texts leave no gap:
        // with texts 0 to 2, text 1 skipped and offset 1, an unsorted combo stores 1 and 2.
        combo->SetItemData(index, static_cast<DWORD_PTR>(index + offset));
    }
}

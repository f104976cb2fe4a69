// The two-column check list box.
#include <mvmfc/MvMultiCheckListBox.h>

#include <algorithm>
#include <cstring>
#include <mvmfc/MvMfcState.h>

IMPLEMENT_DYNAMIC(CMvMultiCheckListBox, CCheckListBox)

BEGIN_MESSAGE_MAP(CMvMultiCheckListBox, CCheckListBox)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_KEYDOWN()
ON_WM_CONTEXTMENU()
ON_COMMAND(CMvMultiCheckListBox::ID_CHECK1_ALL_ON, &CMvMultiCheckListBox::OnCheck1AllOn)
ON_COMMAND(CMvMultiCheckListBox::ID_CHECK1_ALL_OFF, &CMvMultiCheckListBox::OnCheck1AllOff)
ON_COMMAND(CMvMultiCheckListBox::ID_CHECK2_ALL_ON, &CMvMultiCheckListBox::OnCheck2AllOn)
ON_COMMAND(CMvMultiCheckListBox::ID_CHECK2_ALL_OFF, &CMvMultiCheckListBox::OnCheck2AllOff)
END_MESSAGE_MAP()

CMvMultiCheckListBox::CMvMultiCheckListBox()
{
    // The cell size of the check-mark images (9 x 9 when the bitmap is missing).
    _AFX_MVMFCSRC_STATE* state = AfxGetMvMfcSrcState();
    m_cxCheck = state->GetCheckCellWidth() > 0 ? state->GetCheckCellWidth() : 9;
    m_cyCheck = state->GetCheckCellHeight() > 0 ? state->GetCheckCellHeight() : 9;
    EnableToolTips(TRUE);
}

INT_PTR CMvMultiCheckListBox::OnToolHitTest(CPoint point, TOOLINFO* info) const
{
    int box = 0;
    const int index = HitTest(point, box);
    const CString& tip = box == 1 ? m_strTip1 : m_strTip2;
    if (index < 0 || box == 0 || tip.IsEmpty() || info == nullptr)
        return -1;
    GetItemRect(index, &info->rect);
    info->uId = static_cast<UINT_PTR>(box);
    info->lpszText = strdup(tip);
    return box;
}

MV_MULTI_CHECK_DATA* CMvMultiCheckListBox::Record(int index, bool create) const
{
    return dynamic_cast<MV_MULTI_CHECK_DATA*>(CheckData(index, create));
}

int CMvMultiCheckListBox::GetCheck1(int index) const
{
    MV_MULTI_CHECK_DATA* d = Record(index, false);
    return d ? d->m_nCheck1 : 0;
}

void CMvMultiCheckListBox::SetCheck1(int index, int check)
{
    if (check == 2 && (m_nStyle == BS_CHECKBOX || m_nStyle == BS_AUTOCHECKBOX))
        return;
    MV_MULTI_CHECK_DATA* d = Record(index, true);
    if (!d)
        return;
    d->m_nCheck1 = check;
    CRect r;
    if (m_hWnd && GetItemRect(index, &r) != LB_ERR)
    {
        r.right = r.left + m_cxCheck + 2;
        InvalidateRect(&r, FALSE);
    }
}

void CMvMultiCheckListBox::SetCheck2(int index, int check)
{
    if (check == 2 && (m_nStyle == BS_CHECKBOX || m_nStyle == BS_AUTOCHECKBOX))
        return;
    MV_MULTI_CHECK_DATA* d = Record(index, true);
    if (!d)
        return;
    d->m_nCheck = check;
    CRect r;
    if (m_hWnd && GetItemRect(index, &r) != LB_ERR)
    {
        r.left += m_cxCheck + 2;
        InvalidateRect(&r, FALSE);
    }
}

DWORD_PTR CMvMultiCheckListBox::GetItemData(int index) const
{
    MV_MULTI_CHECK_DATA* d = Record(index, false);
    return d ? d->m_dwUserData : 0;
}

int CMvMultiCheckListBox::SetItemData(int index, DWORD_PTR data)
{
    MV_MULTI_CHECK_DATA* d = Record(index, true);
    if (!d)
        return LB_ERR;
    d->m_dwUserData = data;
    return 0;
}

int CMvMultiCheckListBox::HitTest(CPoint point, int& box) const
{
    box = 0;
    const int count = GetCount();
    int index = -1;
    CRect r;
    if ((GetStyle() & LBS_OWNERDRAWFIXED) && !(GetStyle() & LBS_MULTICOLUMN))
    {
        const int height = std::max(1, GetItemHeight(0));
        if (point.y >= 0)
            index = GetTopIndex() + point.y / height;
        if (index >= count)
            index = -1;
    }
    else
        for (int i = std::max(0, GetTopIndex()); i < count && index < 0; ++i)
            if (GetItemRect(i, &r) != LB_ERR && r.PtInRect(point))
                index = i;
    if (index < 0)
        return -1;
    GetItemRect(index, &r);
    if (point.x < r.left + m_cxCheck + 2)
        box = 1;
    else if (point.x < r.left + 2 * m_cxCheck + 4)
        box = 2;
    return index;
}

void CMvMultiCheckListBox::OnLButtonDown(UINT flags, CPoint point)
{
    SetFocus();
    int box = 0;
    const int index = HitTest(point, box);
    if (index >= 0 && !IsEnabled(index))
        return;
    if (m_nStyle == BS_CHECKBOX || m_nStyle == BS_3STATE || index < 0 || box == 0)
    {
        CWnd::OnLButtonDown(flags, point);
        return;
    }
    const int n = m_nStyle == BS_AUTO3STATE ? 3 : 2;
    const int state = ((box == 1 ? GetCheck1(index) : GetCheck2(index)) + 1) % n;
    if (box == 1)
        SetCheck1(index, state);
    else
        SetCheck2(index, state);
    CWnd::OnLButtonDown(flags, point);
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(GetDlgCtrlID()), CLBN_CHKCHANGE),
                            reinterpret_cast<LPARAM>(m_hWnd));
    m_nDragColumn = box;
    (box == 1 ? m_nDragState1 : m_nDragState2) = state;
}

void CMvMultiCheckListBox::OnMouseMove(UINT flags, CPoint point)
{
    if ((flags & MK_LBUTTON) && m_nDragColumn != 0)
    {
        int box = 0;
        const int index = HitTest(point, box);
        if (index >= 0)
        {
            if (m_nDragColumn == 1)
                SetCheck1(index, m_nDragState1);
            else
                SetCheck2(index, m_nDragState2);
        }
    }
    CWnd::OnMouseMove(flags, point);
}

void CMvMultiCheckListBox::OnLButtonUp(UINT flags, CPoint point)
{
    m_nDragColumn = 0;
    CWnd::OnLButtonUp(flags, point);
}

void CMvMultiCheckListBox::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    // Shift+Space is the first box's key; Space (the base's) the second's.
    const bool shiftOnly = (GetKeyState(VK_SHIFT) & 0x8000) && !(GetKeyState(VK_CONTROL) & 0x8000) &&
                           !(GetKeyState(VK_MENU) & 0x8000);
    if (ch != VK_SPACE || !shiftOnly)
    {
        CCheckListBox::OnKeyDown(ch, repeat, flags);
        return;
    }
    const int index = GetCaretIndex();
    if ((m_nStyle != BS_AUTOCHECKBOX && m_nStyle != BS_AUTO3STATE) || index < 0 || !IsEnabled(index))
        return;
    const int n = m_nStyle == BS_AUTO3STATE ? 3 : 2;
    const int state = (GetCheck1(index) + 1) % n;
    const bool selection = (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    for (int i = 0; i < GetCount(); ++i)
        if (selection ? GetSel(i) > 0 && IsEnabled(i) : i == index)
            SetCheck1(i, state);
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(GetDlgCtrlID()), CLBN_CHKCHANGE),
                            reinterpret_cast<LPARAM>(m_hWnd));
}

void CMvMultiCheckListBox::OnContextMenu(CWnd*, CPoint point)
{
    if (point.x == -1 && point.y == -1)
        GetCursorPos(&point);
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_CHECK1_ALL_ON, m_strMenu1On);
    menu.AppendMenu(MF_STRING, ID_CHECK1_ALL_OFF, m_strMenu1Off);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_CHECK2_ALL_ON, m_strMenu2On);
    menu.AppendMenu(MF_STRING, ID_CHECK2_ALL_OFF, m_strMenu2Off);
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CMvMultiCheckListBox::SetColumn(int column, int check)
{
    for (int i = 0; i < GetCount(); ++i)
        if (column == 1)
            SetCheck1(i, check);
        else
            SetCheck2(i, check);
}

BOOL CMvMultiCheckListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_DRAWITEM)
    {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        if (result)
            *result = TRUE;
        return TRUE;
    }
    return CCheckListBox::OnChildNotify(message, wParam, lParam, result);
}

void CMvMultiCheckListBox::DrawBox(CDC* dc, CRect box, int state, bool enabled)
{
    CBrush grey(RGB(128, 128, 128));
    dc->FrameRect(box, &grey);
    // The cells of the check-mark images, made into a bitmap once.
    static CBitmap cells;
    static bool made = false;
    const win32::BitmapData& data = AfxGetMvMfcSrcState()->GetCheckBitmap();
    if (!made && data.width > 0 && data.height > 0)
    {
        std::vector<DWORD> rgb(data.pixels.size());
        for (size_t i = 0; i < rgb.size(); ++i)
            rgb[i] = data.pixels[i] & 0x00FFFFFFu;
        made = cells.CreateBitmap(data.width, data.height, 1, 32, rgb.data()) != FALSE;
    }
    if (!made)
        return;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(&cells);
    const int cell = std::clamp(state, 0, 2) + (enabled ? 0 : 3);
    dc->BitBlt(box.left + 1, box.top + 1, m_cxCheck, m_cyCheck, &memory, cell * m_cxCheck, 0, SRCCOPY);
    memory.SelectObject(old);
}

void CMvMultiCheckListBox::DrawItem(LPDRAWITEMSTRUCT dis)
{
    CDC* dc = CDC::FromHandle(dis->hDC);
    const int index = static_cast<int>(dis->itemID);
    if (!dc || index < 0 || index >= GetCount() || !(dis->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)))
        return;
    const bool enabled = IsWindowEnabled() && IsEnabled(index);
    const bool selected = (dis->itemState & ODS_SELECTED) && enabled;
    const COLORREF background = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    CRect item(dis->rcItem);
    const int offset = std::max(0, (item.Height() - m_cyCheck) / 2);
    const int states[2] = {GetCheck1(index), GetCheck2(index)};
    CRect area(item.left, item.top, item.left + 2 * m_cxCheck + 8, item.bottom);
    dc->FillSolidRect(area, background);
    int left = item.left;
    for (int state : states)
    {
        CRect box(left + 1, item.top + offset + 1, left + m_cxCheck + 3, item.top + offset + m_cyCheck + 3);
        box = OnGetCheckPosition(area, box);
        DrawBox(dc, box, state, enabled);
        left += m_cxCheck + 4;
    }
    DRAWITEMSTRUCT text = *dis;
    text.rcItem.left = left;
    text.itemData = 0;
    CCheckListBox::DrawItem(&text);
    // The line the keys act on names the first box's key at its right end, inside the focus frame, where
    // the line's own text leaves room for it.
    if (!(dis->itemState & ODS_FOCUS) || !enabled || m_strKey1.IsEmpty())
        return;
    CString line;
    GetText(index, line);
    CRect key(item.right - dc->GetTextExtent(m_strKey1).cx - 6, item.top + 1, item.right - 1,
              item.bottom - 1);
    if (key.left < left + 2 + dc->GetTextExtent(line).cx + m_cxCheck)
        return;
    dc->FillSolidRect(key, background);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_GRAYTEXT));
    key.right -= 3;
    dc->DrawText(m_strKey1, key, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
}

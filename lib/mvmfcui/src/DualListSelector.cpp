// The dual list selector.
#include <mvmfc/DualListSelector.h>

#include <algorithm>
#include <vector>

namespace
{
int IndexOf(const CQArray<int, int>& ids, int id)
{
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        if (ids[i] == id)
            return static_cast<int>(i);
    return -1;
}
} // namespace

CDualListSelector::CDualListSelector() : m_texts(10) {}

CDualListSelector::~CDualListSelector()
{
    if (m_lbAvailable.m_hWnd)
        m_lbAvailable.UnsubclassWindow();
    if (m_lbSelected.m_hWnd)
        m_lbSelected.UnsubclassWindow();
}

void CDualListSelector::AddAvailableItem(LPCTSTR text, int id, int image)
{
    m_aAvailable.Add(id);
    m_texts.SetAt(id, text);
    if (image >= 0)
        m_images.SetAt(id, image);
}

void CDualListSelector::AddSelectedItem(LPCTSTR text, int id, int image)
{
    m_aSelected.Add(id);
    m_texts.SetAt(id, text);
    if (image >= 0)
        m_images.SetAt(id, image);
}

void CDualListSelector::Init(CWnd* parent, UINT availableList, UINT selectedList, UINT add, UINT addAll,
                             UINT remove, UINT removeAll, UINT up, UINT down)
{
    m_pParent = parent;
    m_idAvailable = availableList;
    m_idSelected = selectedList;
    m_idAdd = add;
    m_idAddAll = addAll;
    m_idRemove = remove;
    m_idRemoveAll = removeAll;
    m_idUp = up;
    m_idDown = down;
    m_bSingleAvailable = SingleSelection(m_lbAvailable);
    m_bSingleSelected = SingleSelection(m_lbSelected);
    Refill(nullptr, nullptr, false);
    if (m_lbAvailable.GetCount() > 0)
        SelectLine(m_lbAvailable, 0);
    if (m_lbSelected.GetCount() > 0)
        SelectLine(m_lbSelected, 0);
    UpdateButtons();
}

bool CDualListSelector::SingleSelection(const CListBox& list) const
{
    return (list.GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) == 0;
}

void CDualListSelector::Fill(CListBox& list, const CQArray<int, int>& ids)
{
    list.ResetContent();
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
    {
        CString text;
        if (!m_texts.Lookup(ids[i], text))
            continue;
        int line = list.AddString(text);
        list.SetItemData(line, static_cast<DWORD_PTR>(ids[i]));
        int image = -1;
        if (m_images.Lookup(ids[i], image))
            static_cast<CBCGPListBox&>(list).SetItemImage(line, image);
    }
}

void CDualListSelector::Refill(const CQArray<int, int>* select, CListBox* in, bool leaveAvailable)
{
    if (!leaveAvailable)
        Fill(m_lbAvailable, m_aAvailable);
    Fill(m_lbSelected, m_aSelected);
    if (!select || !in)
        return;
    for (INT_PTR i = 0; i < select->GetSize(); ++i)
    {
        CString text;
        if (!m_texts.Lookup((*select)[i], text))
            continue;
        int line = in->FindStringExact(-1, text);
        if (line >= 0)
            SelectLine(*in, line);
    }
}

void CDualListSelector::SelectLine(CListBox& list, int index)
{
    if (&list == &m_lbAvailable ? m_bSingleAvailable : m_bSingleSelected)
        list.SetCurSel(index);
    else
        list.SetSel(index, TRUE);
}

bool CDualListSelector::IsSelected(CListBox& list, int index) const
{
    if (&list == &m_lbAvailable ? m_bSingleAvailable : m_bSingleSelected)
        return list.GetCurSel() == index;
    return list.GetSel(index) > 0;
}

int CDualListSelector::SelectedCount(CListBox& list) const
{
    if (&list == &m_lbAvailable ? m_bSingleAvailable : m_bSingleSelected)
        return list.GetCurSel() >= 0 ? 1 : 0;
    return std::max(0, list.GetSelCount());
}

void CDualListSelector::MoveSelected(bool add)
{
    CListBox& source = add ? static_cast<CListBox&>(m_lbAvailable) : m_lbSelected;
    CListBox& target = add ? static_cast<CListBox&>(m_lbSelected) : m_lbAvailable;
    CQArray<int, int>& from = add ? m_aAvailable : m_aSelected;
    CQArray<int, int>& to = add ? m_aSelected : m_aAvailable;
    CQArray<int, int> moved;
    int first = -1;
    for (int i = 0; i < source.GetCount(); ++i)
    {
        if (!IsSelected(source, i))
            continue;
        const int id = static_cast<int>(source.GetItemData(i));
        moved.Add(id);
        const int current = target.GetCurSel();
        const int count = target.GetCount();
        if (current == LB_ERR || current == count - 1 || count == 0)
            to.Add(id);
        else
            to.InsertAt(std::min<INT_PTR>(current + 1, to.GetSize()), id);
        const int at = IndexOf(from, id);
        if (at >= 0)
            from.RemoveAt(at);
        if (first < 0)
            first = i;
    }
    Refill(&moved, &target, false);
    if (first >= 0 && source.GetCount() > 0)
        SelectLine(source, std::min(first, source.GetCount() - 1));
    if (!add)
    {
        m_aAvailable.QuickSort(TRUE);
        Refill(nullptr, nullptr, false);
    }
}

void CDualListSelector::MoveAll(bool add)
{
    CListBox& source = add ? static_cast<CListBox&>(m_lbAvailable) : m_lbSelected;
    CListBox& target = add ? static_cast<CListBox&>(m_lbSelected) : m_lbAvailable;
    CQArray<int, int>& from = add ? m_aAvailable : m_aSelected;
    CQArray<int, int>& to = add ? m_aSelected : m_aAvailable;
    for (int i = 0; i < source.GetCount(); ++i)
        to.Add(static_cast<int>(source.GetItemData(i)));
    from.RemoveAll();
    Refill(nullptr, nullptr, false);
    if (target.GetCount() > 0)
        SelectLine(target, 0);
    if (!add)
    {
        m_aAvailable.QuickSort(TRUE);
        Refill(nullptr, nullptr, false);
    }
}

void CDualListSelector::Move(bool up)
{
    const int count = m_lbSelected.GetCount();
    CQArray<int, int> moved;
    bool gap = false;
    for (int n = 0; n < count; ++n)
    {
        const int i = up ? n : count - 1 - n;
        if (!IsSelected(m_lbSelected, i))
        {
            gap = true;
            continue;
        }
        const int id = static_cast<int>(m_lbSelected.GetItemData(i));
        moved.Add(id);
        if (!gap)
            continue;
        const int at = IndexOf(m_aSelected, id);
        if (at < 0)
            continue;
        const int to =
            up ? std::max(0, at - 1) : std::min(at + 1, static_cast<int>(m_aSelected.GetSize()) - 1);
        m_aSelected.RemoveAt(at);
        m_aSelected.InsertAt(to, id);
    }
    Refill(&moved, &m_lbSelected, true);
}

BOOL CDualListSelector::OnCommand(UINT id, int code)
{
    const bool ours = id == m_idAdd || id == m_idAddAll || id == m_idRemove || id == m_idRemoveAll ||
                      id == m_idUp || id == m_idDown;
    if (code == 0 && !ours)
        return FALSE;
    if (code == 0)
    {
        if (id == m_idAdd)
            MoveSelected(true);
        else if (id == m_idAddAll)
            MoveAll(true);
        else if (id == m_idRemove)
            MoveSelected(false);
        else if (id == m_idRemoveAll)
            MoveAll(false);
        else if (id == m_idUp)
            Move(true);
        else
            Move(false);
    }
    UpdateButtons();
    return TRUE;
}

void CDualListSelector::UpdateButtons()
{
    if (!m_pParent)
        return;
    EnableButton(m_idAdd, SelectedCount(m_lbAvailable) > 0);
    EnableButton(m_idAddAll, m_lbAvailable.GetCount() > 0);
    EnableButton(m_idRemove, SelectedCount(m_lbSelected) > 0);
    EnableButton(m_idRemoveAll, m_lbSelected.GetCount() > 0);
    // The chosen list's selection: is it one block, and where does it start and end?
    std::vector<int> lines;
    for (int i = 0; i < m_lbSelected.GetCount(); ++i)
        if (IsSelected(m_lbSelected, i))
            lines.push_back(i);
    const bool none = lines.empty();
    const bool block = !none && lines.back() - lines.front() + 1 == static_cast<int>(lines.size());
    EnableButton(m_idUp, !(none || (block && lines.front() == 0)));
    EnableButton(m_idDown, !(none || (block && lines.back() == m_lbSelected.GetCount() - 1)));
}

void CDualListSelector::EnableButton(UINT id, bool enable)
{
    CWnd* button = m_pParent->GetDlgItem(static_cast<int>(id));
    if (!button)
        return;
    if (!enable && ::GetFocus() == button->m_hWnd)
        m_pParent->SendMessage(WM_NEXTDLGCTL, 0, 0);
    button->EnableWindow(enable);
}

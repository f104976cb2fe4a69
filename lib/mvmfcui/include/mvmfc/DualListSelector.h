// CDualListSelector drives a pair of list boxes in a dialog: the left list holds the entries still
// available, the right list the chosen ones in the user's order; six buttons move the selected or all
// entries across and the chosen ones up or down. Entries are integer ids with a text; the available list
// is sorted by id whenever entries come back to it. The owner binds the two list boxes (public members) to
// its controls, adds the entries, calls Init, routes its commands to OnCommand and reads the chosen ids.
#pragma once

#include <kit/kitcontrols.h>
#include <mvmfc/QArray.h>

class CDualListSelector
{
public:
    CDualListSelector();
    ~CDualListSelector();
    CDualListSelector(const CDualListSelector&) = delete;
    CDualListSelector& operator=(const CDualListSelector&) = delete;

    // Before Init. image: the line's image in the kit list box (-1: none).
    void AddAvailableItem(LPCTSTR text, int id, int image = -1);
    void AddSelectedItem(LPCTSTR text, int id, int image = -1);
    // Binds the selector to the dialog's controls, fills both lists, selects the first line of each and
    // sets the buttons.
    void Init(CWnd* parent, UINT availableList, UINT selectedList, UINT add, UINT addAll, UINT remove,
              UINT removeAll, UINT up, UINT down);
    // A command of the dialog: FALSE (nothing done) for a click on another button; otherwise a click on
    // one of the six buttons is carried out, the buttons are updated and the result is TRUE.
    BOOL OnCommand(UINT id, int code);

    // The ids, in order.
    const CQArray<int, int>& GetAvailableIds() const { return m_aAvailable; }
    const CQArray<int, int>& GetSelectedIds() const { return m_aSelected; }

    CBCGPListBox m_lbAvailable;
    CBCGPListBox m_lbSelected;

private:
    void Refill(const CQArray<int, int>* select, CListBox* in, bool leaveAvailable);
    void Fill(CListBox& list, const CQArray<int, int>& ids);
    void SelectLine(CListBox& list, int index);
    bool IsSelected(CListBox& list, int index) const;
    int SelectedCount(CListBox& list) const;
    bool SingleSelection(const CListBox& list) const;
    void MoveSelected(bool add);
    void MoveAll(bool add);
    void Move(bool up);
    void UpdateButtons();
    void EnableButton(UINT id, bool enable);

    CMap<int, int, CString, LPCTSTR> m_texts;
    CMap<int, int, int, int> m_images;
    CQArray<int, int> m_aAvailable;
    CQArray<int, int> m_aSelected;
    CWnd* m_pParent = nullptr;
    UINT m_idAvailable = 0, m_idSelected = 0, m_idAdd = 0, m_idAddAll = 0, m_idRemove = 0, m_idRemoveAll = 0,
         m_idUp = 0, m_idDown = 0;
    bool m_bSingleAvailable = true;
    bool m_bSingleSelected = true;
};

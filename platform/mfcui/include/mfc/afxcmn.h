// The common controls: up-down (spin) buttons, tab controls, progress bars and image lists.
#pragma once

#include <mfc/afxctl.h>
#include <vector>

using HIMAGELIST = struct HIMAGELIST__*;

#define ILC_MASK 0x0001u
#define ILC_COLOR 0x0000u
#define ILC_COLOR24 0x0018u
#define ILC_COLOR32 0x0020u
#define ILD_NORMAL 0x0000u
#define ILD_TRANSPARENT 0x0001u

#define TCIF_TEXT 0x0001u
#define TCIF_IMAGE 0x0002u
#define TCIF_PARAM 0x0008u

struct TCITEMA
{
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};
using TCITEM = TCITEMA;

struct UDACCEL
{
    UINT nSec;
    UINT nInc;
};

// Images of one size, drawn into device contexts.
class CImageList : public CObject
{
    DECLARE_DYNCREATE(CImageList)
public:
    CImageList() = default;
    ~CImageList() override;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    HIMAGELIST m_hImageList = nullptr;
    operator HIMAGELIST() const { return m_hImageList; }
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }

    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // From a bitmap resource: a strip of images cx wide; pixels of the mask colour are transparent.
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    BOOL DeleteImageList();
    // Adds the images of a strip; returns the index of the first.
    int Add(CBitmap* bitmap, COLORREF mask);
    int GetImageCount() const;
    BOOL GetIconSize(int* cx, int* cy) const;
    BOOL Draw(CDC* dc, int image, POINT point, UINT style);
};

// An up-down control. With UDS_AUTOBUDDY its buddy is the window made before it; with UDS_SETBUDDYINT it
// writes its position into the buddy and reads the buddy's text back before it moves.
class CSpinButtonCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    CSpinButtonCtrl() = default;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange32(int& lower, int& upper) const;
    DWORD GetRange() const;
    int SetPos(int pos);
    int GetPos() const;
    int SetPos32(int pos);
    // error (may be null) is set when the buddy's text is not a number in the range.
    int GetPos32(LPBOOL error = nullptr) const;
    UINT SetBase(int base);
    BOOL SetAccel(int count, UDACCEL* accel);

protected:
    afx::WndState* NewState() const override;
};

class CTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTabCtrl)
public:
    CTabCtrl() = default;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetItemCount() const;
    LONG InsertItem(int index, LPCTSTR text);
    LONG InsertItem(int index, TCITEMA* item);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetCurSel() const;
    int SetCurSel(int index);
    BOOL GetItem(int index, TCITEMA* item) const;
    void AdjustRect(BOOL larger, LPRECT rect);

protected:
    afx::WndState* NewState() const override;
};

class CProgressCtrl : public CWnd
{
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    CProgressCtrl() = default;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    int SetPos(int pos);
    int GetPos() const;
    int OffsetPos(int delta);
    int SetStep(int step);
    int StepIt();

protected:
    afx::WndState* NewState() const override;
};

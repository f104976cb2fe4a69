// Image lists: equal images cut from a bitmap strip, a colour of it transparent, drawn on a context.
#include "dcimpl.h"

#include <mfc/afxcmn.h>

#include <algorithm>

using namespace afx;

// An image list is cut from a bitmap strip into separate ARGB images, which are drawn one by one
// by index. Both Create functions set up the cell size that Add needs; the one with a bitmap id
// also fills the list through Add. The CImageList object owns this struct through its handle, and
// without a handle its methods fail or report zero images.
struct HIMAGELIST__
{
    int cx = 0;
    int cy = 0;
    bool mask = false;
    std::vector<QImage> images; // ARGB; the mask colour is transparent
};

IMPLEMENT_DYNCREATE(CImageList, CObject)

CImageList::~CImageList()
{
    DeleteImageList();
}

// The old list goes before the size is checked, so a refused size also leaves the object without a
// list. Add relies on cx being above 0: its loop steps by it.
BOOL CImageList::Create(int cx, int cy, UINT flags, int, int)
{
    DeleteImageList();
    if (cx <= 0 || cy <= 0)
        return FALSE;
    m_hImageList = new HIMAGELIST__;
    m_hImageList->cx = cx;
    m_hImageList->cy = cy;
    m_hImageList->mask = (flags & ILC_MASK) != 0;
    return TRUE;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(bitmapId))
        return FALSE;
    CSize size = bitmap.GetBitmapDimension();
    if (!Create(cx, size.cy, ILC_COLOR32 | ILC_MASK, 0, grow))
        return FALSE;
    // Add returns 0, the index of the first image in a new list, on success; a strip narrower than
    // cx gives -1 and so FALSE.
    return Add(&bitmap, mask) >= 0;
}

BOOL CImageList::DeleteImageList()
{
    delete m_hImageList;
    // The null handle makes a second call harmless, such as the destructor's after an explicit
    // delete.
    m_hImageList = nullptr;
    return TRUE;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask)
{
    if (!m_hImageList || !bitmap)
        return -1;
    QImage* strip = BitmapImage(static_cast<HBITMAP>(bitmap->m_hObject));
    if (!strip)
        return -1;
    const int first = static_cast<int>(m_hImageList->images.size());
    const QRgb transparent = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
    // Only whole cells are taken: a strip 70 wide with cx 16 gives images at 0, 16, 32 and 48, and
    // the last 6 columns are dropped.
    for (int x = 0; x + m_hImageList->cx <= strip->width(); x += m_hImageList->cx)
    {
        QImage image = strip->copy(x, 0, m_hImageList->cx, std::min(m_hImageList->cy, strip->height()))
                           .convertToFormat(QImage::Format_ARGB32);
        // The comparison leaves out the alpha byte, so a pixel matches by its colour alone. With
        // CLR_NONE no colour is made transparent.
        if (mask != CLR_NONE)
            for (int y = 0; y < image.height(); ++y)
                for (int i = 0; i < image.width(); ++i)
                    if ((image.pixel(i, y) & 0xFFFFFF) == (transparent & 0xFFFFFF))
                        image.setPixel(i, y, qRgba(0, 0, 0, 0));
        m_hImageList->images.push_back(image);
    }
    return static_cast<int>(m_hImageList->images.size()) > first ? first : -1;
}

int CImageList::GetImageCount() const
{
    return m_hImageList ? static_cast<int>(m_hImageList->images.size()) : 0;
}

BOOL CImageList::GetIconSize(int* cx, int* cy) const
{
    if (!m_hImageList)
        return FALSE;
    if (cx)
        *cx = m_hImageList->cx;
    if (cy)
        *cy = m_hImageList->cy;
    return TRUE;
}

BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT)
{
    if (!m_hImageList || !dc || !IsLiveDC(dc->m_hDC) || image < 0 || image >= GetImageCount())
        return FALSE;
    QPoint a = Dev(dc->m_hDC, point.x, point.y);
    dc->m_hDC->painter->drawImage(a, m_hImageList->images[static_cast<size_t>(image)]);
    return TRUE;
}

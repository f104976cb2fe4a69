// Pictures on Qt images painted through the window layer's device contexts, and fonts of windows.
#include <krgrf/windows.h>

#include <mfc/afxwin.h>
#include <win32/paths.h>

#include <QImage>

#include <cstdio>
#include <cstring>
#include <list>

namespace
{
QImage* ImageOf(const KRG_DIB* dib)
{
    return dib != nullptr ? static_cast<QImage*>(dib->pBeeld) : nullptr;
}

// Copies the picture's pixels (0x00RRGGBB, rows from the top) into a memory context and hands it over.
template <typename Teken>
BOOL PaintDib(HDC dc, const KRG_DIB* dib, Teken teken)
{
    const QImage* beeld = ImageOf(dib);
    CDC* doel = CDC::FromHandle(dc);
    if (beeld == nullptr || beeld->isNull() || doel == nullptr)
        return FALSE;
    CBitmap bitmap;
    CDC geheugen;
    if (!bitmap.CreateBitmap(beeld->width(), beeld->height(), 1, 32, beeld->constBits()) ||
        !geheugen.CreateCompatibleDC(doel))
        return FALSE;
    CBitmap* oud = geheugen.SelectObject(&bitmap);
    const BOOL ok = teken(*doel, geheugen, beeld->width(), beeld->height());
    geheugen.SelectObject(oud);
    return ok;
}

// The fonts given to windows, kept while the windows may use them.
std::list<CFont>& Fonts()
{
    static std::list<CFont> fonts;
    return fonts;
}
} // namespace

void krg_InitDIB_structure(KRG_DIB* dib)
{
    if (dib != nullptr)
        *dib = KRG_DIB{};
}

BOOL krg_InitDIB(KRG_DIB* dib, const char* file)
{
    if (dib == nullptr)
        return FALSE;
    krg_FreeDib(dib);
    if (file == nullptr || *file == '\0')
        return FALSE;
    QImage beeld;
    if (!beeld.load(QString::fromStdString(win32::NativePath(file))))
        return FALSE;
    // 32 bits a pixel, rows without padding: the layout a 32-bit bitmap of the window layer takes
    auto* pixels = new QImage(beeld.convertToFormat(QImage::Format_RGB32));
    if (pixels->isNull() || pixels->bytesPerLine() != pixels->width() * 4)
    {
        delete pixels;
        return FALSE;
    }
    dib->pBeeld = pixels;
    dib->iBreedte = pixels->width();
    dib->iHoogte = pixels->height();
    std::snprintf(dib->szBestand, sizeof dib->szBestand, "%s", file);
    return TRUE;
}

BOOL krg_AppPaint(HDC dc, const KRG_DIB* dib, int x, int y)
{
    return PaintDib(dc, dib,
                    [&](CDC& doel, CDC& bron, int w, int h)
                    { return doel.BitBlt(x, y, w, h, &bron, 0, 0, SRCCOPY); });
}

BOOL krg_PrintDIB(HDC dc, const KRG_DIB* dib, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return FALSE;
    return PaintDib(dc, dib,
                    [&](CDC& doel, CDC& bron, int w, int h)
                    { return doel.StretchBlt(x, y, width, height, &bron, 0, 0, w, h, SRCCOPY); });
}

void krg_FreeDib(KRG_DIB* dib)
{
    if (dib == nullptr)
        return;
    delete ImageOf(dib);
    *dib = KRG_DIB{};
}

BOOL krg_ChangeFont(HWND window, const char* face)
{
    CWnd* venster = CWnd::FromHandle(window);
    if (venster == nullptr || face == nullptr || *face == '\0')
        return FALSE;
    LOGFONTA lf{};
    if (CFont* huidig = venster->GetFont(); huidig == nullptr || huidig->GetLogFont(&lf) == 0)
    {
        CFont standaard;
        if (!standaard.CreatePointFont(80, face))
            return FALSE;
        standaard.GetLogFont(&lf);
    }
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face);
    CFont& font = Fonts().emplace_back();
    if (!font.CreateFontIndirect(&lf))
    {
        Fonts().pop_back();
        return FALSE;
    }
    venster->SetFont(&font);
    return TRUE;
}

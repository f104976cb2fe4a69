// Pictures on Qt images painted through the window layer's device contexts, and fonts of windows.
#include <krgrf/windows.h>

#include <mfc/afxwin.h>
#include <win32/paths.h>

#include <QImage>

#include <string>
#include <iterator>
#include <fstream>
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

// A font given to a window, kept while the window may use it.
struct VensterFont
{
    HWND venster = nullptr;
    HFONT vorige = nullptr; // the window's font before
    CFont font;
};
// Set once the list is gone with the library's statics (its fonts with it): the program's stop may come
// after that.
bool g_fontsGone = false;
struct FontLijst
{
    std::list<VensterFont> fonts;
    ~FontLijst() { g_fontsGone = true; }
};
std::list<VensterFont>& Fonts()
{
    static FontLijst lijst;
    return lijst.fonts;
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
    // Read by its bytes: Qt's form of a name that is no UTF-8 names another file.
    std::ifstream in(win32::NativePath(file), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    QImage beeld;
    if (!in ||
        !beeld.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())))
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
    CFont* huidig = venster->GetFont();
    if (huidig == nullptr || huidig->GetLogFont(&lf) == 0)
    {
        CFont standaard;
        if (!standaard.CreatePointFont(80, face))
            return FALSE;
        standaard.GetLogFont(&lf);
    }
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face);
    VensterFont& gegeven = Fonts().emplace_back();
    if (!gegeven.font.CreateFontIndirect(&lf))
    {
        Fonts().pop_back();
        return FALSE;
    }
    gegeven.venster = window;
    gegeven.vorige = huidig != nullptr ? static_cast<HFONT>(huidig->m_hObject) : nullptr;
    venster->SetFont(&gegeven.font);
    return TRUE;
}

void krg_FreeFontList()
{
    if (g_fontsGone)
        return;
    // a window that still shows one of them gets back the font it had before, the latest first (so that a
    // font of the list given before is replaced in its turn)
    for (auto f = Fonts().rbegin(); f != Fonts().rend(); ++f)
        if (IsWindow(f->venster) &&
            reinterpret_cast<HFONT>(SendMessageA(f->venster, WM_GETFONT, 0, 0)) == f->font.m_hObject)
            SendMessageA(f->venster, WM_SETFONT, reinterpret_cast<WPARAM>(f->vorige), TRUE);
    Fonts().clear();
}

// The engine's calls on windows: picture files read (damaged ones refused) and painted as they are or
// stretched, and the font of a window changed.
#include <krgrf/windows.h>

#include <mfc/afxgdi.h>
#include <templates.h>
#include <bitmapfile.h>
#include <testkit.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
std::uint32_t DibStreep(int x, int y)
{
    return x == 0 ? 0xFF0000u : y == 0 ? 0x00FF00u : 0x0000FFu;
}

std::uint32_t DibIndex(int x, int y)
{
    return static_cast<std::uint32_t>((x + y) % 4);
}

std::uint32_t DibRood(int, int)
{
    return 0xFF0000u;
}

// A white memory context of w x h pixels.
struct DibVel
{
    DibVel(int w, int h)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(w, h, 1, 32, nullptr);
        old = dc.SelectObject(&bitmap);
        RECT rc{0, 0, w, h};
        dc.FillSolidRect(&rc, RGB(255, 255, 255));
    }
    ~DibVel() { dc.SelectObject(old); }
    DibVel(const DibVel&) = delete;
    DibVel& operator=(const DibVel&) = delete;
    // the pixels of a row as 0x00RRGGBB
    std::vector<std::uint32_t> Rij(int y, int w) const
    {
        std::vector<std::uint32_t> r;
        for (int x = 0; x < w; ++x)
        {
            const COLORREF c = dc.GetPixel(x, y);
            r.push_back(static_cast<std::uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c));
        }
        return r;
    }
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

class Plaatjes : public ::testing::Test
{
protected:
    // The picture read from a file of these bytes.
    BOOL Lees(const std::vector<unsigned char>& b, KRG_DIB& dib)
    {
        c.WriteFile("p.bmp", std::string(b.begin(), b.end()));
        krg_InitDIB_structure(&dib);
        return krg_InitDIB(&dib, "C:\\p.bmp");
    }
    testkit::TempDrive c;
};
} // namespace

TEST_F(Plaatjes, DepthsAndRowOrdersPaintAsTheyAre)
{
    for (auto [bits, vanBoven] : {std::pair{24, false}, {24, true}, {32, false}})
    {
        KRG_DIB dib;
        ASSERT_TRUE(Lees(testkit::BitmapFile(3, 2, bits, vanBoven, DibStreep), dib)) << bits;
        EXPECT_EQ(3, dib.iBreedte);
        EXPECT_EQ(2, dib.iHoogte);
        EXPECT_STREQ("C:\\p.bmp", dib.szBestand);
        DibVel vel(5, 4);
        ASSERT_TRUE(krg_AppPaint(vel.dc.GetSafeHdc(), &dib, 1, 1));
        EXPECT_EQ((std::vector<std::uint32_t>{0xFFFFFF, 0xFF0000, 0x00FF00, 0x00FF00, 0xFFFFFF}),
                  vel.Rij(1, 5))
            << bits << " " << vanBoven;
        EXPECT_EQ((std::vector<std::uint32_t>{0xFFFFFF, 0xFF0000, 0x0000FF, 0x0000FF, 0xFFFFFF}),
                  vel.Rij(2, 5));
        krg_FreeDib(&dib);
        EXPECT_EQ(nullptr, dib.pBeeld);
        EXPECT_FALSE(krg_AppPaint(vel.dc.GetSafeHdc(), &dib, 0, 0)) << "an empty picture paints nothing";
    }
    KRG_DIB dib;
    ASSERT_TRUE(Lees(testkit::BitmapFile(5, 1, 8, false, DibIndex), dib));
    DibVel vel(5, 1);
    ASSERT_TRUE(krg_AppPaint(vel.dc.GetSafeHdc(), &dib, 0, 0));
    EXPECT_EQ((std::vector<std::uint32_t>{0, 0xFF0000, 0x00FF00, 0x0000FF, 0}), vel.Rij(0, 5));
    krg_FreeDib(&dib);
}

TEST_F(Plaatjes, AStretchedPictureFillsItsBox)
{
    KRG_DIB dib;
    ASSERT_TRUE(Lees(testkit::BitmapFile(2, 2, 24, false, DibRood), dib));
    DibVel vel(30, 30);
    ASSERT_TRUE(krg_PrintDIB(vel.dc.GetSafeHdc(), &dib, 5, 5, 20, 10));
    int rood = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            rood += vel.dc.GetPixel(x, y) == RGB(255, 0, 0) ? 1 : 0;
    EXPECT_EQ(200, rood);
    EXPECT_EQ(RGB(255, 0, 0), vel.dc.GetPixel(5, 5));
    EXPECT_EQ(RGB(255, 0, 0), vel.dc.GetPixel(24, 14));
    EXPECT_EQ(RGB(255, 255, 255), vel.dc.GetPixel(25, 15));
    EXPECT_FALSE(krg_PrintDIB(vel.dc.GetSafeHdc(), &dib, 0, 0, 0, 10)) << "no size";
    krg_FreeDib(&dib);
}

TEST_F(Plaatjes, DamagedAndMissingFilesGiveNoPicture)
{
    const auto goed = testkit::BitmapFile(4, 4, 24, false, DibStreep);
    const struct
    {
        const char* wat;
        std::vector<unsigned char> bytes;
    } gevallen[] = {
        {"no picture", {'B', 'M', 'x', 'y'}},
        {"cut short", std::vector<unsigned char>(goed.begin(), goed.begin() + 30)},
        {"empty", {}},
    };
    for (const auto& g : gevallen)
    {
        KRG_DIB dib;
        EXPECT_FALSE(Lees(g.bytes, dib)) << g.wat;
        EXPECT_EQ(nullptr, dib.pBeeld) << g.wat;
        EXPECT_EQ(0, dib.iBreedte) << g.wat;
    }
    // a picture held is released when the next file cannot be read
    KRG_DIB dib;
    ASSERT_TRUE(Lees(goed, dib));
    EXPECT_FALSE(krg_InitDIB(&dib, "C:\\missing.bmp"));
    EXPECT_EQ(nullptr, dib.pBeeld);
    EXPECT_FALSE(krg_InitDIB(&dib, nullptr));
    EXPECT_FALSE(krg_InitDIB(nullptr, "C:\\p.bmp"));
    krg_FreeDib(nullptr);
}

TEST(VensterFont, AWindowKeepsItsHeightInTheNewFace)
{
    CDialog dlg;
    ASSERT_TRUE(
        dlg.CreateIndirect(uitest::Dialog(100, 40, {uitest::Item("STATIC", 10, "q", 0, 5, 5, 20, 10)})));
    CWnd* label = dlg.GetDlgItem(10);
    ASSERT_NE(nullptr, label);
    LOGFONTA voor{};
    ASSERT_NE(nullptr, label->GetFont());
    label->GetFont()->GetLogFont(&voor);
    ASSERT_TRUE(krg_ChangeFont(label->m_hWnd, "Symbol"));
    LOGFONTA na{};
    ASSERT_NE(nullptr, label->GetFont());
    label->GetFont()->GetLogFont(&na);
    EXPECT_STREQ("Symbol", na.lfFaceName);
    EXPECT_EQ(voor.lfHeight, na.lfHeight);
    EXPECT_FALSE(krg_ChangeFont(nullptr, "Symbol"));
    EXPECT_FALSE(krg_ChangeFont(label->m_hWnd, ""));
    dlg.DestroyWindow();
}

// The font list released: a window that still shows one of its fonts gets back the font it had before
// (through two changes), one that took another font since keeps it, one that is gone is passed over, and
// a second release does nothing.
TEST(VensterFont, TheFontListIsReleasedWithoutLeavingAWindowOnAFreedFont)
{
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(uitest::Dialog(100, 40,
                                                  {uitest::Item("STATIC", 10, "q", 0, 5, 5, 20, 10),
                                                   uitest::Item("STATIC", 11, "r", 0, 5, 20, 20, 10)})));
    CWnd* label = dlg.GetDlgItem(10);
    CWnd* ander = dlg.GetDlgItem(11);
    ASSERT_TRUE(label != nullptr && ander != nullptr && label->GetFont() != nullptr);
    const HGDIOBJ dialoogFont = label->GetFont()->m_hObject;
    ASSERT_TRUE(krg_ChangeFont(label->m_hWnd, "Symbol"));
    ASSERT_TRUE(krg_ChangeFont(label->m_hWnd, "DejaVu Sans"));
    ASSERT_TRUE(krg_ChangeFont(ander->m_hWnd, "Symbol"));
    CFont eigen;
    ASSERT_TRUE(eigen.CreatePointFont(90, "DejaVu Sans"));
    ander->SetFont(&eigen); // a font of its own since: left alone
    krg_FreeFontList();
    ASSERT_NE(nullptr, label->GetFont());
    EXPECT_EQ(dialoogFont, label->GetFont()->m_hObject);
    ASSERT_NE(nullptr, ander->GetFont());
    EXPECT_EQ(eigen.m_hObject, ander->GetFont()->m_hObject);
    krg_FreeFontList();
    // the list takes fonts again, also of a window that is gone by the next release
    ASSERT_TRUE(krg_ChangeFont(label->m_hWnd, "Symbol"));
    dlg.DestroyWindow();
    krg_FreeFontList();
}

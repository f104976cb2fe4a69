// The picture of a profile type: painted to fit, and the sheet pile's from the library's folder.
#include <krfrmlib/profieldlg.h>
#include <krprf/database.h>

#include <bitmapfile.h>
#include <testkit.h>

#include "tekenvel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace
{
// Paints small red bitmaps on a white canvas and reads the pixels back, so that size, place and
// frame are measured. The colour function gives 0xFF0000 for each pixel, which the canvas returns
// as RGB(255, 0, 0). One test hands the painter a bitmap it has loaded itself; the other lets a
// profile's name lead to the bitmap in the opened library's folder.
std::uint32_t Rood(int, int)
{
    return 0xFF0000u;
}

} // namespace

TEST(ProfielPlaatje, PaintedToFitInAFrame)
{
    struct Geval
    {
        int w, h;   // picture
        int vw, vh; // area
        int sw, sh; // painted size
    };
    // The factor follows from the area less one pixel: 99 / 20 = 4.95 in the first case, 69 / 60 =
    // 1.15 in the second.
    const Geval gevallen[] = {
        {20, 10, 100, 100, 99, 50},     // enlarged 4.95 times
        {80, 60, 100, 70, 80, 60},      // 1.15: as it is
        {100, 100, 100, 100, 100, 100}, // 0.99: as it is
        {200, 50, 100, 100, 100, 25},   // shrunk to half
    };
    testkit::TempDrive c;
    for (const Geval& g : gevallen)
    {
        const auto b = testkit::BitmapFile(g.w, g.h, 24, false, Rood);
        c.WriteFile("p.bmp", std::string(b.begin(), b.end()));
        KRG_DIB p;
        krg_InitDIB_structure(&p);
        ASSERT_TRUE(krg_InitDIB(&p, "C:\\p.bmp"));
        // The canvas is four rows taller than the area. A picture of 100 rows that starts one row
        // down ends at row 100, which could not be read on a canvas of 100 rows.
        Tekenvel vel(g.vw, g.vh + 4);
        ASSERT_EQ(1, ProfDlg_TekenPlaatje(&vel.dc, p, g.vw, g.vh)) << g.w;
        int rood = 0, links = g.vw, rechts = -1, onder = -1;
        for (int y = 0; y < g.vh + 4; ++y)
            for (int x = 0; x < g.vw; ++x)
                if (vel.dc.GetPixel(x, y) == RGB(255, 0, 0))
                {
                    ++rood;
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                    onder = std::max(onder, y);
                }
        // One row and one column more or less are allowed for rounding, such as a height of 49.5
        // painted as 50.
        EXPECT_NEAR(g.sw * g.sh, rood, g.sw + g.sh) << g.w << "x" << g.h;
        EXPECT_NEAR((g.vw - g.sw) / 2, links, 1) << g.w << "x" << g.h << ": centred";
        EXPECT_NEAR(g.sh, onder, 1) << "from the top";
        if (links > 0)
        {
            EXPECT_EQ(RGB(0, 0, 0), vel.dc.GetPixel(links - 1, g.sh / 2)) << "framed";
        }
        EXPECT_NEAR(links + g.sw - 1, rechts, 1);
        krg_FreeDib(&p);
    }
    KRG_DIB leeg;
    krg_InitDIB_structure(&leeg);
    Tekenvel vel(10, 10);
    EXPECT_EQ(0, ProfDlg_TekenPlaatje(&vel.dc, leeg, 10, 10));
}

TEST(ProfielPlaatje, ThePictureOfASheetPileFromTheLibrarysFolder)
{
    testkit::TempDrive c;
    c.WriteFile("lib/mvprofiel.mdb", "KRPRF profile database\n");
    const auto b = testkit::BitmapFile(20, 10, 24, false, Rood);
    c.WriteFile("lib/BMP/au14.bmp", std::string(b.begin(), b.end()));
    // It starts like a bitmap but has no valid header, so loading must fail without painting.
    c.WriteFile("lib/BMP/au16.bmp", "BM not a picture");
    ASSERT_EQ(0, KRPRF_Opendb("C:\\lib", "mvprofiel.mdb", 0));
    ProfielData p;
    std::snprintf(p.szNaam, sizeof p.szNaam, "AU14");
    p.nSoort = PRF_AU;
    Tekenvel vel(100, 100);
    EXPECT_EQ(1, ProfDlg_TekenBitmap(&vel.dc, p, 100, 100));
    // The 20 x 10 picture is enlarged to about 99 x 50, so (50, 20) lies well inside it.
    EXPECT_EQ(RGB(255, 0, 0), vel.dc.GetPixel(50, 20));
    // a damaged picture, a profile without one: nothing painted
    for (const char* naam : {"AU16", "IPE300"})
    {
        std::snprintf(p.szNaam, sizeof p.szNaam, "%s", naam);
        p.nSoort = naam[0] == 'A' ? WORD{PRF_AU} : KRPRF_GetType(naam);
        Tekenvel leeg(100, 100);
        EXPECT_EQ(0, ProfDlg_TekenBitmap(&leeg.dc, p, 100, 100)) << naam;
        EXPECT_EQ(RGB(255, 255, 255), leeg.dc.GetPixel(50, 20)) << naam;
    }
    KRPRF_Closedb();
}

// The crack detail at the table's MR;qp where a rule of 7.3.3 meets its limit exactly: the verdict and the
// comparison printed are those of the table's crack check, whatever the last digits of the root.
#include "example.h"
#include "projects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// A rectangle under the Belgian annex (the crack detail of MR;qp) on a new project's defaults: C25/30 (or
// the concrete given), stirrups Ø6, XC1 (wk 0.4), the bottom face's two layers 60 mm apart, the covers to
// the stirrups below and at the sides given; its bottom combination marked for details.
struct TieProject
{
    double h;
    const char* concrete; // with a compression layer of 40 mm C20/25 when not C25/30
    double fck;
    int cover, side;
    structWapeningCombinatie bars;
};

std::string CrackDetail(const TieProject& t)
{
    vlbtest::Printout p("beam-300x500.vlb", {3, 5});
    CVelbarnDoc& doc = *p.doc;
    doc.ResetPages();
    doc.algemeen.norm = NORM_EC_B;
    CGeometrie& g = doc.geometrie;
    g.geometrieFout = 0;
    g.b = 300;
    g.h = t.h;
    g.betonKwaliteit = t.fck;
    std::strcpy(g.betonNaam, t.concrete);
    if (t.fck != 25)
    {
        g.druklaag = 1;
        g.hoogteDruklaag = 40;
        g.betonKwaliteitDruklaag = 20;
    }
    CWapening& w = doc.wapening;
    w.diameters[1] = "8;10;12;16;20;25";
    w.wap2eLaag[1] = 1;
    w.afstandTussenLagen[1] = 60;
    doc.dekking.dekkingBeugel[1] = t.cover;
    doc.dekking.zijDekking = t.side;
    doc.dekking.InitMinDekking();
    w.BerekenEffectieveHoogte();
    vlbtest::SetCombinations(doc, {{}, {t.bars}});
    p.setting.Automatic(true);
    EXPECT_EQ(p.Run(4), 0);
    const std::string text = p.setting.drive.ReadFile("test.txt");
    const size_t begin = text.find("Detail output MR;qp");
    return begin == std::string::npos ? text : text.substr(begin);
}

// The table's MR;qp puts ss on the stress that Table 7.3N allows at the bars' spacing, so s = smax there
// (7.3.3(2): either table suffices, and s <= smax holds). The detail, the state at that MR found again,
// has smax a few ten-millionths below s (105.99999987, 113.99999982): it printed "106  > 106" and "does
// not complain to cracks condition". Every other line of the detail stands as it was.
// - 300 x 200, C35/45 under 40 mm C20/25, bottom 2Ø16 + 1Ø12 with a 2nd layer 2Ø10 + 1Ø8, covers 30:
//   s = (300 - 2 x (30 + 6) - 16) / 2 = 106; ss = 355.2 N/mm2, smax = 150 - 35.2 / 40 x 50 = 106.0.
// - 300 x 700, C25/30, 3Ø20 with a 2nd layer 6Ø25, covers 30 below and 20 at the sides: s = (300 - 2 x
//   (20 + 6) - 20) / 2 = 114; ss = 348.8 N/mm2, smax = 150 - 28.8 / 40 x 50 = 114.0.
// - 300 x 1000, C25/30, 2Ø16, covers 30: the table's MR;qp puts Ø on Økm of (7.6N) (Table 7.2N allows more
//   than Table 7.3N at s = 212), and Ø <= Økm holds there.
TEST(CrackTies, AVerdictAtItsLimitIsTheTablesAndSoIsItsComparison)
{
    const struct
    {
        TieProject project;
        const char* detail;
    } cases[] = {
        {{200, "C35/45", 35, 30, 30, vlbtest::Detail(2, 16, 1, 12, 2, 10, 1, 8)},
         "Detail output MR;qp bottom reinforcement: 1st layer 2\xC3\x98"
         "16   + 1\xC3\x98"
         "12  , 2nd layer 2\xC3\x98"
         "10   + 1\xC3\x98 8  \n"
         "--------------------------------------------------------------------------------\n\n"
         "MR;qp   =   -26.99\n\n"
         "Art. 7.3.1 - EN 1992-1-1 \n"
         "kx              =     1.00                 wk        =     0.40 mm\n\n"
         "Art. 7.3.3 - EN 1992-1-1\n"
         "ss              =    355.2 N/mm2 \n"
         "\xC3\x98km <= \xC3\x98*s * (fct,eff / 2.9) * (kc * hcr) / (2 * (h - d))   (formule 7.6N)\n"
         "14.9  > 10.24 * (3.210 / 2.9) * (0.400 * 95.9) / (2 * (200.0 - 139.2)) = 3.6\n"
         "s <= smax   (tabel 7.3N)\n"
         "106 <= 106\n"
         "does complain to cracks condition \n"},
        {{700, "C25/30", 25, 30, 20, vlbtest::Detail(3, 20, 0, 0, 6, 25)},
         "Detail output MR;qp bottom reinforcement: 1st layer 3\xC3\x98"
         "20  , 2nd layer 6\xC3\x98"
         "25  \n"
         "--------------------------------------------------------------------------------\n\n"
         "MR;qp   =  -627.23\n\n"
         "Art. 7.3.1 - EN 1992-1-1 \n"
         "kx              =     1.00                 wk        =     0.40 mm\n\n"
         "Art. 7.3.3 - EN 1992-1-1\n"
         "ss              =    348.8 N/mm2 \n"
         "\xC3\x98km <= \xC3\x98*s * (fct,eff / 2.9) * (kc * hcr) / (2 * (h - d))   (formule 7.6N)\n"
         "23.6  > 10.56 * (2.565 / 2.9) * (0.400 * 326.7) / (2 * (700.0 - 608.5)) = 6.7\n"
         "s <= smax   (tabel 7.3N)\n"
         "114 <= 114\n"
         "does complain to cracks condition \n"},
        {{1000, "C25/30", 25, 30, 30, vlbtest::Detail(2, 16, 0, 0)},
         "Detail output MR;qp bottom reinforcement: 2\xC3\x98"
         "16  \n"
         "--------------------------------------------------------------------------------\n\n"
         "MR;qp   =  -147.29\n\n"
         "Art. 7.3.1 - EN 1992-1-1 \n"
         "kx              =     1.00                 wk        =     0.40 mm\n\n"
         "Art. 7.3.3 - EN 1992-1-1\n"
         "ss              =    399.8 N/mm2 \n"
         "\xC3\x98km <= \xC3\x98*s * (fct,eff / 2.9) * (kc * hcr) / (2 * (h - d))   (formule 7.6N)\n"
         "16.0 <= 8.01 * (2.565 / 2.9) * (0.400 * 496.8) / (2 * (1000.0 - 956.0)) = 16.0\n"
         "s <= smax   (tabel 7.3N)\n"
         "212     tabel 7.3N gives no smax for ss = 399.8 N/mm2\n"
         "does complain to cracks condition \n"},
    };
    for (const auto& c : cases)
    {
        const std::string text = CrackDetail(c.project);
        EXPECT_EQ(text.substr(0, std::strlen(c.detail)), c.detail) << c.project.h;
    }
}
} // namespace

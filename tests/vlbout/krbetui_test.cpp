// The crack-width printout of a crack detail (EN 1992-1-1 7.3.4), read back from the text device.
#include "fixture.h"

#include <krgrf/page.h>
#include <vlbout/KrbetUi.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Feeds a hand-filled crack result to the crack-width printout and compares the text lines that
// come back. The tests change the filled fields between prints, and Print runs the printout in a
// fresh text context and returns its lines. The handle points at this object's own result, so a
// change to r shows in the next Print, while a copied Crack would still point at the original's r.
struct Crack
{
    Crack()
    {
        r.sigmaS = 220.5;
        r.x = 80;
        r.d = 450;
        r.h = 500;
        r.Es = 200000;
        r.Ecm = 31476;
        r.alphaE = 6.354;
        r.kt = 0.4;
        r.fctEff = 2.56;
        r.k1 = 0.8;
        r.k2 = 0.5;
        r.k3 = 3.4;
        r.k4 = 0.425;
        // Agrees with the heights above: min(2.5*(500-450), (500-80)/3, 500/2) = min(125, 140,
        // 250) = 125.
        r.hcEfFormule = 125;
        r.cPlusPhi = 53;
        r.hcEf = 125;
        r.AcEff = 37500;
        r.As = 942;
        r.rhoPEff = 0.0251;
        r.c = 35;
        r.phi = 20;
        r.s = 75;
        r.sMax714 = 225;
        // 3.4*35 + 0.8*0.5*0.425*20/0.0251 = 119 + 135.5, printed as 254.
        r.srMax = 254;
        r.epsA = 0.00075;
        r.epsB = 0.00066;
        r.epsSmCm = 0.00075;
        r.wk = 0.19;
        r.kx = 1;
        r.wmax71N = 0.3;
        r.wmax = 0.3;
        r.verhouding = 0.19 / 0.3;
        handle.pScheur = &r;
        record.dWk = 0.19;
    }
    // Prints under the norm of the options; the process's norm record says another (the old Dutch norm
    // for a Eurocode, and the reverse), which the printout does not read.
    std::vector<std::string> Print(SHORT norm = NORM_EC_NL)
    {
        NormFnRecord* rec = KRLIB_GetNormFnPointer(DOMEIN_BETON);
        const SHORT old = rec->sNorm;
        // The record is shared by the process, so the old norm is put back before returning;
        // otherwise later tests would run under the swapped one.
        rec->sNorm = norm > NORM_NEN ? NORM_NEN : NORM_EC_NL;
        tagTHDC ctx;
        krg_InitthDC(&ctx, "krvlb", "", 1, 0, 2, 0, nullptr);
        krg_Init(&ctx, nullptr, nullptr, 5);
        KRBET_UI_OPTIES options;
        options.sNorm = norm;
        KRBET_UI_PrintScheurwijdteDetail(&ctx, &options, &record, &handle);
        const krgrf::Document& doc = *krg_GetDocument(&ctx);
        // The attributes are not part of the plain lines, so the heading's are taken from its text
        // element in the page model.
        for (const krgrf::Page& page : doc.pages)
            for (const krgrf::Element& e : page.elements)
                if (const auto* t = std::get_if<krgrf::Text>(&e.item);
                    t && t->text.rfind("Crack formation acc", 0) == 0)
                    headingAttr = t->attr;
        // Copied before krg_End, as doc is only a reference into the context's document.
        std::vector<std::string> lines = doc.lines;
        krg_End(&ctx);
        rec->sNorm = old;
        return lines;
    }
    std::string headingAttr;
    // Zeroed, so the flags for formula 7.14 and for a raised hc,ef are off unless a test sets
    // them.
    KRBET_SCHEUR_TUSSEN r{};
    KRBET_TUSSENRESULTATEN handle{};
    KRBET_SCHEURWIJDTE record{};
};

bool Has(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST(CrackWidthPrintout, FormulasWithTheirValues)
{
    Crack c;
    const std::vector<std::string> lines = c.Print();
    // Stops the test here on a short printout, before lines[1] and lines[3] are indexed.
    ASSERT_GE(lines.size(), 20u);
    EXPECT_EQ(lines[1], "Crack formation according to article 7.3.4 - EN 1992-1-1");
    EXPECT_EQ(c.headingAttr.find_first_not_of(' '), std::string::npos);  // the heading prints plain
    EXPECT_EQ(lines[3], "\xCF\x83s= 220.5      k1= 0.8        k3= 3.4"); // σs
    EXPECT_TRUE(Has(lines, "hc.ef     = min(2.5*( 500- 450), ( 500-  80)/3,  500/2) =  125"));
    EXPECT_TRUE(Has(lines, "Sr.max7.11= (3.4*35+(0.8*0.5*0.425*20.0)/0.0251) =  254"));
    // The literal is split because the c of "cm" is a hex digit and would be read into the escape
    // \xB5.
    EXPECT_TRUE(Has(lines, "\xCE\xB5sm-\xCE\xB5"
                           "cm   = 0.000750 (normative)")); // εsm-εcm
    EXPECT_TRUE(Has(lines, "Formula (7.11) normative"));
    EXPECT_FALSE(Has(lines, "Formula (7.14) normative"));
    EXPECT_FALSE(Has(lines, "max(hc.eff, c+"));
    EXPECT_TRUE(Has(lines, "wk        =  0.190 <= wmax =  0.300"));
    EXPECT_EQ(lines.back(), "Crack formation does satisfy");
}

TEST(CrackWidthPrintout, ExactlyTheLimitSatisfiesAndFormula714ReplacesTheOther)
{
    Crack c;
    c.r.wk = c.r.wmax = 0.3;
    c.r.verhouding = 1.0;
    c.r.bFormule714 = 1;
    c.r.bHcEfVerhoogd = 1;
    const std::vector<std::string> lines = c.Print();
    EXPECT_TRUE(Has(lines, "wk        =  0.300 <= wmax =  0.300"));
    // The result shown is the stored srMax, 254, not 1.3*420 = 546: the printout does not
    // recalculate it.
    EXPECT_TRUE(Has(lines, "Sr.max7.14= 1.3*(h-x)      = 1.3*(500- 80) =  254"));
    EXPECT_TRUE(Has(lines, "Crack formation does satisfy"));
    EXPECT_TRUE(Has(lines, "Formula (7.14) normative"));
    EXPECT_FALSE(Has(lines, "Formula (7.11) normative"));
    EXPECT_TRUE(Has(lines, "max(hc.eff, c+\xC3\x98) = max( 125,   53) =   53"));
    EXPECT_EQ(lines[lines.size() - 2].substr(0, 5), "[101]"); // the note that hc,ef was raised

    // Only the ratio changes: wk and wmax both still print as 0.300, yet the sign and the verdict
    // turn, so both follow verhouding.
    c.r.verhouding = 1.01;
    EXPECT_TRUE(Has(c.Print(), "Crack formation does not satisfy."));
    EXPECT_TRUE(Has(c.Print(), "wk        =  0.300 >  wmax =  0.300"));
}

TEST(CrackWidthPrintout, NoCrackUnderPressureAndNothingUnderTheOldNorm)
{
    Crack c;
    // r.wk stays 0.19, so it is the record's width that selects the pressure message.
    c.record.dWk = 0;
    const std::vector<std::string> lines = c.Print();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Crack formation is not present due to pressure in the cross-section.");
    EXPECT_FALSE(Has(lines, "wk"));
    // Set back to a cracked section, so that the empty printouts below come from the norm and the
    // null pointer alone.
    c.record.dWk = 0.19;
    EXPECT_TRUE(c.Print(NORM_NEN).empty());
    c.handle.pScheur = nullptr;
    EXPECT_TRUE(c.Print(NORM_EC_NL).empty());
}
} // namespace

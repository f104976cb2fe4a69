// The concrete rules' user-interface part: identity, the punching rule, the abort poll and the lines of
// the crack-width printout.
#include "fixture.h"

#include <gtest/gtest.h>
#include <krfrmlib/identity.h>
#include <krlib/krlib.h>
#include <vlbcalc/KrbetUi.h>

#include <cstring>

using namespace vlbcalc_test;

namespace
{
// The sequence of a printout: text numbers, "-" for an empty line, "R<n>" for room kept.
std::string Volgorde(const ScheurwijdteDetail& d)
{
    std::string s;
    for (const ScheurwijdteRegel& r : d.regels)
    {
        if (!s.empty())
            s += " ";
        if (r.soort == ScheurwijdteRegel::TEKST)
            s += std::to_string(r.tekst);
        else if (r.soort == ScheurwijdteRegel::LEGE_REGEL)
            s += "-";
        else
            s += "R" + std::to_string(r.ruimte);
    }
    return s;
}

const ScheurwijdteRegel* Regel(const ScheurwijdteDetail& d, int tekst)
{
    for (const ScheurwijdteRegel& r : d.regels)
        if (r.soort == ScheurwijdteRegel::TEKST && r.tekst == tekst)
            return &r;
    return nullptr;
}
} // namespace

TEST(KrbetUi, IdentityAndPunchingRule)
{
    EXPECT_EQ(1.30f, Rel_Info_KRBET_UI());
    const struct
    {
        int geforceerd;
        double a, b, c;
        int kop;
    } cases[] = {{0, 1, 1, 1, 1}, {0, 1, 1, 0, 0}, {1, 1, 1, 0, 1}, {1, 0, 1, 1, 0}, {1, 1, -1, 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.kop, KRBET_UI_Pons_IsKolomKopAanwezig(c.geforceerd, c.a, c.b, c.c))
            << c.geforceerd << " " << c.a << " " << c.b << " " << c.c;
}

TEST(KrbetUi, AbortPoll)
{
    int afbreken = 0;
    EXPECT_FALSE(KRBET_UI_ControleerAfbreken(afbreken, 0));
    EXPECT_TRUE(KRBET_UI_ControleerAfbreken(afbreken, 1)); // the second flag alone
    EXPECT_EQ(0, afbreken);
    // Without a progress window the general library's abort counts.
    KRLIB_SetProcAborted(TRUE);
    EXPECT_TRUE(KRBET_UI_ControleerAfbreken(afbreken, 0));
    KRLIB_SetProcAborted(FALSE);
    EXPECT_EQ(1, afbreken); // it stays set
    // A progress window's request is taken and cleared.
    afbreken = 0;
    ASSERT_TRUE(KRLIB_OpenProgressMessage("", 0, 0, 0));
    KRLIB_GetProgressMessagePointer()->bAbortRequest = 1;
    EXPECT_TRUE(KRBET_UI_ControleerAfbreken(afbreken, 0));
    EXPECT_EQ(0, KRLIB_GetProgressMessagePointer()->bAbortRequest);
    KRLIB_CloseProgressMessage(0);
}

TEST(KrbetUi, CrackWidthPrintoutOfADetail)
{
    CalculationInput in = Beam();
    in.scheurBerekeningsType = 2;
    Norm norm(in.norm);
    CWapeningCombinatieArray lijst;
    structWapeningCombinatie c = Comb(4, 16);
    c.detail = 1;
    lijst.Add(c);
    CBetonRekenen calc;
    calc.ReadInput(in);
    calc.SetCombinaties(1, &lijst);
    CBerekeningResultaat r = calc.CalculateTable();
    ASSERT_TRUE(r);
    ASSERT_EQ(1u, r->details[3].size());
    structDetail& d = r->details[3][0];
    KRBET_TUSSENRESULTATEN* tussen = d.tussenResultaten.Handle();

    const ScheurwijdteDetail p = KRBET_UI_ScheurwijdteDetail(NORM_EC_NL, d.scheurRecord, *tussen);
    EXPECT_EQ("R4 4 6 8 10 - R6 12 14 18 20 22 24 R6 26 28 30 36 38 40 42 44 46 48 50", Volgorde(p));
    EXPECT_FALSE(p.melding101);
    const KRBET_SCHEUR_TUSSEN& t = *d.tussenResultaten.Scheur();
    // wk = sr,max (esm - ecm), printed from the record.
    const ScheurwijdteRegel* wk = Regel(p, 44);
    ASSERT_NE(nullptr, wk);
    ASSERT_EQ(3u, wk->waarden.size());
    EXPECT_NEAR(wk->waarden[0] * wk->waarden[1], wk->waarden[2], 1e-9);
    // b = Ac,eff / hc,ef: the beam's width.
    EXPECT_NEAR(300.0, Regel(p, 18)->waarden[0], 1e-9);
    EXPECT_EQ(t.sigmaS, Regel(p, 38)->waarden[0]);
    // At MR wk is wmax: the verdict is "satisfies".
    EXPECT_STREQ("<=", Regel(p, 48)->teken);

    // Old norm codes print nothing; no tension prints only that there is no crack.
    EXPECT_TRUE(KRBET_UI_ScheurwijdteDetail(NORM_NEN, d.scheurRecord, *tussen).regels.empty());
    KRBET_SCHEURWIJDTE geenTrek = d.scheurRecord;
    geenTrek.dWk = 0.0;
    EXPECT_EQ("R4 2", Volgorde(KRBET_UI_ScheurwijdteDetail(NORM_EC_NL, geenTrek, *tussen)));

    // hc,ef raised to c + Ø and (7.14) normative; a ratio just above 1 does not satisfy.
    KRBET_SCHEUR_TUSSEN& anders = *tussen->pScheur;
    anders.bHcEfVerhoogd = 1;
    anders.bFormule714 = 1;
    anders.verhouding = 1.001;
    const ScheurwijdteDetail q = KRBET_UI_ScheurwijdteDetail(NORM_EC_CEN, d.scheurRecord, *tussen);
    EXPECT_EQ("R4 4 6 8 10 - R6 12 14 16 18 20 22 24 R6 32 34 36 38 40 42 44 46 48 51", Volgorde(q));
    EXPECT_TRUE(q.melding101);
    EXPECT_STREQ(">", Regel(q, 48)->teken);
    const ScheurwijdteRegel* verhoogd = Regel(q, 16);
    EXPECT_EQ((std::vector<double>{t.hcEfFormule, t.cPlusPhi, t.cPlusPhi}), verhoogd->waarden);
}

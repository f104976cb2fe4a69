// Sections 2 and 3: partial factors and material properties beyond the self-test's scenarios, Table 3.1,
// the material records and their design laws.
#include "scenario.h"

#include <krbel/types.h>
#include <krbet/materials.h>
#include <krbet/cracking.h>
#include <krutl/utl.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

using namespace krbet_test;

// The self-test's scenarios hold the partial factors and material values of sections 2 and 3; these cases
// check what they do not: the other codes, the refusals and the Eurocode's value where a scenario's differs
// (the register of expected failures gives the clause).
TEST(PartialFactors, Table21NOfTheOtherCodesAndRefused)
{
    struct Case
    {
        SHORT norm;
        int comb;
        double gc, gs, gp;
        int rc;
    };
    // a combination or code without factors is refused: return code 0 and factors 0 (the scenario's 1.0)
    const Case cases[] = {
        {NORM_EC_NL, -1, 0, 0, 0, 0},
        {NORM_EC_B, 0, 1.5, 1.15, 1.15, 1},
        {NORM_EC_CEN, -1, 0, 0, 0, 0},
        {NORM_NEN, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        Norm n(c.norm);
        double gc = 0, gs = 0, gp = 0;
        EXPECT_EQ(EN2_P11_NA_2_4_2_4_tabel_2_1N(static_cast<Combinatie>(c.comb), &gc, &gs, &gp), c.rc);
        EXPECT_TRUE(Rel(c.gc, gc) && Rel(c.gs, gs) && Rel(c.gp, gp))
            << "norm " << c.norm << " comb " << c.comb;
    }
    Norm belgian(NORM_EC_B);
    EXPECT_EQ(EN2_P11_2_4_2_5_h2_k_f(belgian.Rec()), 0.0);
}

TEST(ConcreteProperties, RefusedInputsOfTheScenarios)
{
    EXPECT_TRUE(Rel(kRefused, EN2_P11_3_1_2_Rho_Sterkte(KRMAT_STAAL))); // the scenario's 0
    EXPECT_TRUE(Rel(kRefused, EN2_P11_3_1_2_h9_Bepaal_s(CEMENT_ONBEKEND)));
    // sizes of 0, a humidity of 999 % and no cement class (the scenario's 0, 0.0004482, 0.0002914)
    const struct
    {
        double fck, h0, RH, ts;
        int cement;
        double t;
    } shrinkage[] = {{0, 0, 0, 0, 2, 0}, {999, 9999, 999, 100, 2, 1}, {12, 1, 1, 5, 0, 15}};
    for (const auto& c : shrinkage)
    {
        KRBET_KRIMP r{};
        EXPECT_TRUE(Rel(kRefused, EN2_P11_3_1_4_h6_epscs(c.fck, c.h0, c.RH, c.ts,
                                                         static_cast<EC_CEMENT_KLASSE>(c.cement), c.t, &r)))
            << c.fck;
    }
}

TEST(ConcreteProperties, HighStrengthColumnsOfTable31)
{
    const struct
    {
        double fck, fctm, epsC2, epsCu2, n, epsC3;
    } rows[] = {{55, 4.2, 2.2e-3, 3.1e-3, 1.75, 1.8e-3},
                {70, 4.6, 2.4e-3, 2.7e-3, 1.45, 2.0e-3},
                {90, 5.0, 2.6e-3, 2.6e-3, 1.4, 2.3e-3}};
    for (const auto& r : rows)
    {
        EXPECT_TRUE(Rel(r.fctm, EN2_P11_3_1_1_fctm(r.fck), 0.02)) << r.fck;
        EXPECT_TRUE(Rel(r.epsC2, EN2_P11_3_1_1_eps_c23(r.fck, SPAN_REK_BETON_PARABOOL), 0.02)) << r.fck;
        EXPECT_TRUE(Rel(r.epsCu2, EN2_P11_3_1_1_eps_cu23(r.fck, SPAN_REK_BETON_PARABOOL), 0.02)) << r.fck;
        EXPECT_TRUE(Rel(r.n, EN2_P11_3_1_1_n(r.fck), 0.02)) << r.fck;
        EXPECT_TRUE(Rel(r.epsC3, EN2_P11_3_1_1_eps_c23(r.fck, SPAN_REK_BETON_BILINEAIR), 0.05)) << r.fck;
    }
}

// Every row of Table 3.1 on the material record, under the Dutch annex and the recommended values, against
// the figures the table prints (rounded there to the last digit shown: fctm, fctk to 0.1 N/mm2, Ecm to 1 GPa,
// the strains to 0.1 per mille, n to 0.05); fcd = alpha_cc fck / gamma_c with alpha_cc = 1 and gamma_c = 1.5
// under both codes (3.1.6(1), Table 2.1N).
TEST(ConcreteProperties, Table31EveryClassOnTheRecord)
{
    const struct
    {
        double fck, fcm, fctm, fctk05, fctk95, EcmGPa, epsC2, epsCu2, n, epsC3;
    } rows[] = {
        {12, 20, 1.6, 1.1, 2.0, 27, 2.0, 3.5, 2.0, 1.75}, {16, 24, 1.9, 1.3, 2.5, 29, 2.0, 3.5, 2.0, 1.75},
        {20, 28, 2.2, 1.5, 2.9, 30, 2.0, 3.5, 2.0, 1.75}, {25, 33, 2.6, 1.8, 3.3, 31, 2.0, 3.5, 2.0, 1.75},
        {30, 38, 2.9, 2.0, 3.8, 33, 2.0, 3.5, 2.0, 1.75}, {35, 43, 3.2, 2.2, 4.2, 34, 2.0, 3.5, 2.0, 1.75},
        {40, 48, 3.5, 2.5, 4.6, 35, 2.0, 3.5, 2.0, 1.75}, {45, 53, 3.8, 2.7, 4.9, 36, 2.0, 3.5, 2.0, 1.75},
        {50, 58, 4.1, 2.9, 5.3, 37, 2.0, 3.5, 2.0, 1.75}, {55, 63, 4.2, 3.0, 5.5, 38, 2.2, 3.1, 1.75, 1.8},
        {60, 68, 4.4, 3.1, 5.7, 39, 2.3, 2.9, 1.6, 1.9},  {70, 78, 4.6, 3.2, 6.0, 41, 2.4, 2.7, 1.45, 2.0},
        {80, 88, 4.8, 3.4, 6.3, 42, 2.5, 2.6, 1.4, 2.2},  {90, 98, 5.0, 3.5, 6.6, 44, 2.6, 2.6, 1.4, 2.3},
    };
    for (SHORT code : {NORM_EC_NL, NORM_EC_CEN})
    {
        Norm norm(code);
        for (const auto& r : rows)
        {
            Materiaal* m = nullptr;
            ASSERT_EQ(KRBET_Create_Beton(norm.Rec(), r.fck, 0, 0, 0.0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, &m),
                      1);
            const std::string at = "code " + std::to_string(code) + " C" + std::to_string(int(r.fck));
            EXPECT_DOUBLE_EQ(m->fcm, r.fcm) << at;
            // C60/75 prints fctk,0.05 = 3.1 for 0.7 x 4.35 = 3.05: half a digit more for the fractiles
            EXPECT_NEAR(m->fctm, r.fctm, 0.05 + 1e-9) << at;
            EXPECT_NEAR(m->fctk005, r.fctk05, 0.055) << at;
            EXPECT_NEAR(m->fctk095, r.fctk95, 0.055) << at;
            EXPECT_NEAR(m->Ecm / 1000.0, r.EcmGPa, 0.5) << at;
            EXPECT_NEAR(m->eps_c2 * 1000.0, r.epsC2, 0.05 + 1e-9) << at;
            EXPECT_NEAR(m->eps_cu2 * 1000.0, r.epsCu2, 0.05 + 1e-9) << at;
            EXPECT_NEAR(m->n, r.n, 0.025) << at;
            EXPECT_NEAR(m->eps_c3 * 1000.0, r.epsC3, 0.05 + 1e-9) << at;
            EXPECT_DOUBLE_EQ(m->eps_cu3, m->eps_cu2) << at; // the same row of Table 3.1
            EXPECT_DOUBLE_EQ(m->alpha_cc, 1.0) << at;
            EXPECT_DOUBLE_EQ(m->fcd, 1.0 * r.fck / 1.5) << at;
            KRBET_Delete_Materiaal(norm.Rec(), &m);
        }
    }
}

// Table 3.1 by its formulas on both sides of C50/60, where the branches change.
TEST(ConcreteProperties, Table31FormulasByHand)
{
    const struct
    {
        double fck, fctm, Ecm, epsC2, epsCu2, n, epsC3;
    } rows[] = {
        {12, 0.30 * std::pow(12.0, 2.0 / 3.0), 22000 * std::pow(20 / 10.0, 0.3), 2.0e-3, 3.5e-3, 2.0,
         1.75e-3},
        {50, 0.30 * std::pow(50.0, 2.0 / 3.0), 22000 * std::pow(58 / 10.0, 0.3), 2.0e-3, 3.5e-3, 2.0,
         1.75e-3},
        {55, 2.12 * std::log(1 + 63 / 10.0), 22000 * std::pow(63 / 10.0, 0.3),
         (2.0 + 0.085 * std::pow(55 - 50.0, 0.53)) / 1000, (2.6 + 35 * std::pow((90 - 55) / 100.0, 4)) / 1000,
         1.4 + 23.4 * std::pow((90 - 55) / 100.0, 4), (1.75 + 0.55 * (55 - 50) / 40.0) / 1000},
        {80, 2.12 * std::log(1 + 88 / 10.0), 22000 * std::pow(88 / 10.0, 0.3),
         (2.0 + 0.085 * std::pow(80 - 50.0, 0.53)) / 1000, (2.6 + 35 * std::pow((90 - 80) / 100.0, 4)) / 1000,
         1.4 + 23.4 * std::pow((90 - 80) / 100.0, 4), (1.75 + 0.55 * (80 - 50) / 40.0) / 1000},
    };
    for (const auto& r : rows)
    {
        EXPECT_TRUE(Rel(r.fctm, EN2_P11_3_1_1_fctm(r.fck), 1e-9)) << r.fck;
        EXPECT_TRUE(Rel(0.7 * r.fctm, EN2_P11_3_1_1_fctk05(r.fck), 1e-9)) << r.fck;
        EXPECT_TRUE(Rel(1.3 * r.fctm, EN2_P11_3_1_1_fctk95(r.fck), 1e-9)) << r.fck;
        EXPECT_TRUE(Rel(r.Ecm, EN2_P11_3_1_1_Ecm(r.fck), 1e-9)) << r.fck;
        EXPECT_TRUE(Rel(r.epsC2, EN2_P11_3_1_1_eps_c23(r.fck, SPAN_REK_BETON_PARABOOL), 1e-9)) << r.fck;
        EXPECT_TRUE(Rel(r.epsCu2, EN2_P11_3_1_1_eps_cu23(r.fck, SPAN_REK_BETON_PARABOOL), 1e-9)) << r.fck;
        EXPECT_TRUE(Rel(r.n, EN2_P11_3_1_1_n(r.fck), 1e-9)) << r.fck;
        EXPECT_TRUE(Rel(r.epsC3, EN2_P11_3_1_1_eps_c23(r.fck, SPAN_REK_BETON_BILINEAIR), 1e-9)) << r.fck;
    }
}

// Annex B.1 through the 140-byte block the self-test reads by offset (t0 corrected at 44, fcm at 52, phi_0 at
// 116, beta_c at 124). The second and fourth cases hold the value of EN 1992-1-1 where the scenario's
// differs: t0 corrected by (B.9) for class S only and only in (B.5), values rounded beyond the tolerance.
TEST(ConcreteProperties, CreepCoefficientOfAnnexBInItsBlock)
{
    struct Case
    {
        double fck, h0, RH, t0;
        int cement;
        double t, t0corr, fcm, phi0, betaC, phi;
    };
    // sizes of 0 and a humidity of 999 % are refused
    const double x = kRefused;
    const Case cases[] = {
        {0, 0, 0, 0, 3, 0, x, x, x, x, x},
        {12, 1, 1, 5, 2, 15, 5.0 /* scenario: 0.5 */, 20, 27.672 /* scenario: 27.7 */, 0.376, 10.39},
        {30, 1250, 100, 5, 1, 20, 2.4858 /* scenario: 2.49 */, 38, 2.0626 /* scenario: 2.06 */,
         0.25352 /* scenario: 0.265 */, 0.52290 /* scenario: 0.548 */},
        {999, 9999, 999, 100, 3, 200, x, x, x, x, x},
    };
    const auto at = [](const unsigned char* block, size_t offset)
    {
        double v;
        std::memcpy(&v, block + offset, sizeof v);
        return v;
    };
    for (const Case& c : cases)
    {
        alignas(8) unsigned char block[140];
        std::memset(block, 0xff, sizeof block);
        const double phi =
            EN2_P11_Bijlage_B1_tbv_3_1_4_h4(c.fck, c.h0, c.RH, c.t0, static_cast<EC_CEMENT_KLASSE>(c.cement),
                                            c.t, reinterpret_cast<KRBET_KRUIP*>(block));
        EXPECT_TRUE(Rel(c.t0corr, at(block, 44))) << c.fck;
        EXPECT_TRUE(Rel(c.fcm, at(block, 52))) << c.fck;
        EXPECT_TRUE(Rel(c.phi0, at(block, 116))) << c.fck;
        EXPECT_TRUE(Rel(c.betaC, at(block, 124))) << c.fck;
        EXPECT_TRUE(Rel(c.phi, phi)) << c.fck;
    }
}

TEST(StrengthClasses, ANameThatDoesNotFitTheBuffer)
{
    char small[6];
    EXPECT_EQ(EN2_P11_3_1_SetBetonKwaliteit(90, TOESLAG_GRIND, 6, small), Not_Ok); // "C90/105" does not fit
}

// Texts the self-test's class cases do not hold: a class without its second number, no text at all.
TEST(StrengthClasses, ReadingClassTexts)
{
    for (SHORT code : {NORM_EC_NL, NORM_EC_B, NORM_EC_CEN})
    {
        Norm n(code);
        for (const char* text : {"C25/", ""})
        {
            double a = -1, b = -1;
            EXPECT_EQ(KRBET_Str2Betonkwaliteit(n.Rec(), text, &a, &b), Not_Ok) << text;
            EXPECT_TRUE(a == 0.0 && b == 0.0) << text;
            a = b = -1;
            EXPECT_EQ(EN2_Str2Betonkwaliteit(n.Rec(), text, &a, &b), Not_Ok) << text;
            EXPECT_TRUE(a == 0.0 && b == 0.0) << text;
        }
        double a = -1, b = -1;
        EXPECT_EQ(KRBET_Str2Betonkwaliteit(n.Rec(), "LC80/88", &a, &b), Ok);
        EXPECT_TRUE(Rel(80, a) && Rel(88, b));
        EXPECT_EQ(KRBET_Str2Betonkwaliteit(n.Rec(), nullptr, nullptr, nullptr), Not_Ok);
    }
}

TEST(Materials, RecordsCarryTheDesignValues)
{
    Norm dutch(NORM_EC_NL);
    Materiaal* c = nullptr;
    ASSERT_EQ(KRBET_Create_Beton(dutch.Rec(), 30.0, 0, 0, 0.0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 500.0, 2, &c), 1);
    EXPECT_EQ(c->eDiagramBeton, SPAN_REK_BETON_PARABOOL); // 0: the default of the Eurocode
    EXPECT_DOUBLE_EQ(c->fcd, 20.0);
    EXPECT_DOUBLE_EQ(Bepaal_fck(c), 30.0);
    EXPECT_DOUBLE_EQ(EN2_P11_3_1_1_eps_cu23_mat(c), 0.0035);
    Materiaal* s = nullptr;
    ASSERT_EQ(KRBET_Create_BetonStaal(dutch.Rec(), -1, 500.0, 0.05, 0, 0, 0, &s, 0), 1);
    EXPECT_EQ(s->eDiagramStaal, SPAN_REK_STAAL_STIJGEND);
    EXPECT_EQ(s->eKlasse, STAALKLASSE_B);
    EXPECT_DOUBLE_EQ(s->k, 1.08);
    EXPECT_DOUBLE_EQ(s->eps_ud, 0.045);
    EXPECT_NEAR(s->fyd, 434.7826, 1e-4);
    EXPECT_TRUE(std::isnan(Bepaal_fck(s))); // not a concrete
    EXPECT_EQ(KRBET_Delete_Materiaal(dutch.Rec(), &c), 1);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(KRBET_Delete_Materiaal(dutch.Rec(), &c), 0);
    KRBET_Delete_Materiaal(dutch.Rec(), &s);
}

// Reinforcing steel of the three ductility classes of Annex C Table C.1 under both codes: fyd = fyk / 1.15,
// eps_ud = 0.9 eps_uk (3.2.7(2) Note 1), k = (ft/fy)k of the class, Es = 200 GPa.
TEST(Materials, SteelOfEveryDuctilityClass)
{
    const struct
    {
        double fyk, epsUk;
        EN2_STAALKLASSE_BIJLAGE_C klasse;
        double k;
    } steels[] = {{500, 0.025, STAALKLASSE_A, 1.05},
                  {500, 0.05, STAALKLASSE_B, 1.08},
                  {500, 0.075, STAALKLASSE_C, 1.15},
                  {400, 0.05, STAALKLASSE_B, 1.08},
                  {600, 0.10, STAALKLASSE_C, 1.15}};
    for (SHORT code : {NORM_EC_NL, NORM_EC_CEN})
    {
        Norm norm(code);
        for (const auto& c : steels)
        {
            Materiaal* m = nullptr;
            ASSERT_EQ(KRBET_Create_BetonStaal(norm.Rec(), -1, c.fyk, c.epsUk, 0, 0, 0, &m, 0), 1);
            EXPECT_EQ(m->eKlasse, c.klasse) << c.fyk << " " << c.epsUk;
            EXPECT_DOUBLE_EQ(m->k, c.k) << c.epsUk;
            EXPECT_DOUBLE_EQ(m->fyd, c.fyk / 1.15) << c.fyk;
            EXPECT_DOUBLE_EQ(m->eps_ud, 0.9 * c.epsUk) << c.epsUk;
            EXPECT_DOUBLE_EQ(m->Es, 200000.0);
            // the design law reaches k fyk / gamma_s at eps_uk: at eps_ud it is short of that by the slope
            double top = 0;
            ASSERT_EQ(KRBET_GetWaardeUitParabolen(&m->sigmaEps, m->eps_ud, &top), 1);
            const double eyd = c.fyk / 1.15 / 200000.0;
            EXPECT_NEAR(top, c.fyk / 1.15 * (1 + (c.k - 1) * (0.9 * c.epsUk - eyd) / (c.epsUk - eyd)), 1e-9);
            KRBET_Delete_Materiaal(norm.Rec(), &m);
        }
        double fyk = 0, ftk = 0, epsUk = 0, k = 0;
        char name[8];
        EXPECT_EQ(EN2_P11_Bijlage_C_Table_C1(norm.Rec(), STAALKLASSE_C, 500, &fyk, &ftk, &epsUk, &k, name, 8),
                  TRUE);
        EXPECT_TRUE(Rel(1.15 * 500, ftk) && Rel(0.075, epsUk) && Rel(1.15, k));
        EXPECT_STREQ(name, "B500C");
    }
}

// Annex C Table C.1 by the class codes the self-test passes: 1, 2, 3 are A, B, C (0 gives A); ftk = k fyk
// with k = 1.05, 1.08, 1.15 and eps_uk = 2.5, 5.0, 7.5 %.
TEST(SteelProperties, AnnexCTableC1ByClassCode)
{
    const struct
    {
        int klasse;
        double quality, ftk, epsUk, k;
        const char* name;
    } rows[] = {{1, 500, 1.05 * 500, 0.025, 1.05, "B500A"}, {2, 500, 1.08 * 500, 0.05, 1.08, "B500B"},
                {3, 500, 1.15 * 500, 0.075, 1.15, "B500C"}, {0, 500, 1.05 * 500, 0.025, 1.05, "B500A"},
                {1, 400, 1.05 * 400, 0.025, 1.05, "B400A"}, {2, 400, 1.08 * 400, 0.05, 1.08, "B400B"},
                {3, 400, 1.15 * 400, 0.075, 1.15, "B400C"}, {1, 600, 1.05 * 600, 0.025, 1.05, "B600A"},
                {2, 600, 1.08 * 600, 0.05, 1.08, "B600B"},  {3, 600, 1.15 * 600, 0.075, 1.15, "B600C"}};
    for (SHORT code : {NORM_EC_NL, NORM_EC_B, NORM_EC_CEN})
    {
        Norm norm(code);
        for (const auto& r : rows)
        {
            double fyk = 0, ftk = 0, epsUk = 0, k = 0;
            char name[24] = {};
            EXPECT_EQ(EN2_P11_Bijlage_C_Table_C1(norm.Rec(), static_cast<EN2_STAALKLASSE_BIJLAGE_C>(r.klasse),
                                                 r.quality, &fyk, &ftk, &epsUk, &k, name, 24),
                      TRUE);
            EXPECT_TRUE(Rel(r.quality, fyk) && Rel(r.ftk, ftk) && Rel(r.epsUk, epsUk) && Rel(r.k, k))
                << r.klasse << " " << r.quality;
            EXPECT_STREQ(r.name, name);
        }
    }
    // eps_uk below the 2.5 % of class A is in no class (the scenario's 1 for 0.015 in the register)
    const double classes[][2] = {{0.015, -1}, {0.025, 1}, {0.035, 1}, {0.05, 2},
                                 {0.065, 2},  {0.075, 3}, {0.08, 3}};
    for (const auto& c : classes)
    {
        EXPECT_EQ(EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(c[0]), static_cast<int>(c[1])) << c[0];
    }
}

// The contour library evaluates the design laws from the records by their byte layout.
TEST(Materials, DesignLawsReadByTheContourLibraryMatchTheLaws)
{
    Norm n(NORM_EC_CEN);
    struct Law
    {
        bool steel;
        double strength;
        int law;
    };
    const Law laws[] = {{false, 30, 3}, {false, 30, 2}, {false, 70, 3}, {true, 500, 1}, {true, 500, 2}};
    for (const Law& l : laws)
    {
        Materiaal* m = nullptr;
        if (l.steel)
        {
            ASSERT_EQ(KRBET_Create_BetonStaal(n.Rec(), -1, l.strength, 0.05, l.law, 0, 0, &m, 0), 1);
        }
        else
        {
            ASSERT_EQ(
                KRBET_Create_Beton(n.Rec(), l.strength, l.law, 0, 0.0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, &m),
                1);
        }
        const KRBET_PARABOLEN* d = KRBET_GetSigmaEpsDiagram_Indirect(m, 0);
        for (double eps : {-0.04, -0.0035, -0.0025, -0.002, -0.0012, -0.0004, 0.0, 0.001, 0.003, 0.02, 0.04})
        {
            double ours = 0, theirs = 0;
            const int in = KRBET_GetWaardeUitParabolen(d, eps, &ours);
            EXPECT_EQ(KRUTL_GetWaardeUitParabolen(d, eps, &theirs), in) << eps;
            EXPECT_DOUBLE_EQ(ours, theirs) << eps;
            if (in == 0)
            {
                continue;
            }
            double exact;
            if (l.steel)
            {
                const double a = std::min(std::fabs(eps), m->eps_ud), eyd = m->fyd / m->Es;
                exact = a <= eyd
                            ? m->Es * a
                            : m->fyd + (l.law == 2 ? (m->k - 1) * m->fyd * (a - eyd) / (m->eps_uk - eyd) : 0);
                exact = eps < 0 ? -exact : exact;
            }
            else if (eps >= 0)
            {
                exact = 0;
            }
            else if (l.law == 2)
            {
                exact = std::max(-m->fcd, m->fcd * eps / m->eps_c3);
            }
            else
            {
                exact = eps <= -m->eps_c2 ? -m->fcd : -m->fcd * (1 - std::pow(1 + eps / m->eps_c2, m->n));
            }
            EXPECT_NEAR(ours, exact, 2e-3 * (l.steel ? m->fyd : m->fcd)) << l.strength << " " << eps;
        }
        KRBET_Delete_Materiaal(n.Rec(), &m);
    }
}

// The diagram of a concrete under a diagram kind: the design diagram for the ultimate kinds, branch for
// branch (the parabola of C30 and the pieces of C70's, the bilinear law); for the serviceability kinds of
// C30/37 with creep 2 (Ecm 32 837) the line of Ecm for the short term, of Ec,eff = Ecm / 3 = 10 945.7 for the
// others up to fck at 2.741 per mille, then fck to eps_cu2, none in tension. The kinds of a load combination,
// a steel and no material have none.
TEST(Materials, TheConcreteDiagramOfADiagramKind)
{
    Norm n(NORM_EC_CEN);
    auto concrete = [&](double fck, int law, double creep)
    {
        Materiaal* m = nullptr;
        EXPECT_EQ(KRBET_Create_Beton(n.Rec(), fck, law, 0, creep, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, &m), 1);
        return m;
    };
    Materiaal* designs[] = {concrete(30, SPAN_REK_BETON_PARABOOL, 2.0),
                            concrete(70, SPAN_REK_BETON_PARABOOL, 0),
                            concrete(30, SPAN_REK_BETON_BILINEAIR, 0)};
    KRBET_PARABOLEN d;
    for (Materiaal* m : designs)
    {
        for (MNK_diagrammen kind : {MNK_UGT, MNK_UGT_BIJZONDER, MNK_UGT_MINIMUMWAPENING})
        {
            ASSERT_EQ(KRBET_GetSigmaEpsDiagram_Beton(m, kind, &d), 1);
            const KRBET_PARABOLEN& design = m->sigmaEps;
            ASSERT_EQ(d.nPunten, design.nPunten) << m->fck << " " << kind;
            for (int i = 0; i + 1 < d.nPunten; ++i)
            {
                const KRBET_PARABOOL_SEGMENT &a = d.pSegmenten[i], &b = design.pSegmenten[i];
                EXPECT_TRUE(a.epsBegin == b.epsBegin && a.epsEind == b.epsEind && a.a == b.a && a.b == b.b &&
                            a.c == b.c)
                    << m->fck << " " << kind << " branch " << i;
            }
        }
    }

    struct Value
    {
        MNK_diagrammen kind;
        double eps, sigma; // NaN: on no branch
    };
    constexpr double none = std::numeric_limits<double>::quiet_NaN(), eEff = 32836.57 / 3;
    const Value values[] = {{MNK_BGT_KORT, -0.0005, -0.0005 * 32836.57},
                            {MNK_BGT_KORT, -0.001, -30.0},
                            {MNK_BGT_FREQUENT, -0.0005, -0.0005 * eEff},
                            {MNK_BGT_QUASI_BLIJVEND, -0.0005, -0.0005 * eEff},
                            {MNK_BGT_QUASI_BLIJVEND, -0.0027, -0.0027 * eEff},
                            {MNK_BGT_QUASI_BLIJVEND, -0.003, -30.0},
                            {MNK_BGT_QUASI_BLIJVEND, -0.0035, -30.0},
                            {MNK_BGT_QUASI_BLIJVEND, -0.0036, none},
                            {MNK_BGT_QUASI_BLIJVEND, 0.001, 0.0}};
    for (const Value& v : values)
    {
        ASSERT_EQ(KRBET_GetSigmaEpsDiagram_Beton(designs[0], v.kind, &d), 1);
        double sigma = none;
        EXPECT_EQ(KRBET_GetWaardeUitParabolen(&d, v.eps, &sigma), std::isnan(v.sigma) ? 0 : 1)
            << v.kind << " " << v.eps;
        EXPECT_TRUE(std::isnan(v.sigma) || Rel(v.sigma, sigma, 1e-5))
            << v.kind << " " << v.eps << " " << sigma;
    }

    Materiaal* steel = nullptr;
    ASSERT_EQ(KRBET_Create_BetonStaal(n.Rec(), -1, 500, 0.05, 1, 0, 0, &steel, 0), 1);
    const std::pair<Materiaal*, int> refused[] = {{designs[0], MNK_UGT_COMBINATIE},
                                                  {designs[0], MNK_BGT_COMBINATIE},
                                                  {designs[0], MNK_ONBEKEND},
                                                  {designs[0], MNK_AANTAL},
                                                  {steel, MNK_UGT},
                                                  {nullptr, MNK_BGT_QUASI_BLIJVEND}};
    for (const auto& [m, kind] : refused)
    {
        EXPECT_EQ(KRBET_GetSigmaEpsDiagram_Beton(m, static_cast<MNK_diagrammen>(kind), &d), 0) << kind;
        EXPECT_EQ(d.nPunten, 0) << kind;
    }
    EXPECT_EQ(KRBET_GetSigmaEpsDiagram_Beton(designs[0], MNK_UGT, nullptr), 0);
    for (Materiaal* m : designs)
    {
        KRBET_Delete_Materiaal(n.Rec(), &m);
    }
    KRBET_Delete_Materiaal(n.Rec(), &steel);
}

// A load combination takes a diagram kind of its limit state: an ultimate combination one with the design
// steel law, a serviceability combination one with the characteristic law that 7.4.3 serves; the frequent
// combination a short-term kind, whose kt and beta agree on the duration. A type the load rules do not have
// takes none, and none has laws.
TEST(Diagrams, ACombinationTakesAKindOfItsLimitState)
{
    Norm n(NORM_EC_CEN);
    const auto laws = [](MNK_diagrammen kind)
    {
        int steel = -2, concrete = -2;
        KRBET_Bepaal_SE_diagrammen(kind, &steel, &concrete);
        return std::pair{steel, concrete};
    };
    constexpr int kDesign = 0, kCharacteristic = 1;

    const MNK_diagrammen ultimate = KRBET_Get_MNK_Type_via_CombType(BCT_FUNDAMENTEEL);
    EXPECT_EQ(kDesign, laws(ultimate).first);
    EXPECT_NE(-1, laws(ultimate).second);
    for (BCT_TYPE type : {BCT_KARAKTERISTIEK, BCT_QUASI_BLIJVEND, BCT_FREQUENT, BCT_QUASI_BLIJVEND_SCHEUR})
    {
        const MNK_diagrammen kind = KRBET_Get_MNK_Type_via_CombType(type);
        EXPECT_EQ(kCharacteristic, laws(kind).first) << type;
        EXPECT_FALSE(std::isnan(EN2_P11_7_4_3_h3_formule_7_19_beta(kind))) << type;
        EXPECT_NE(kind, ultimate) << type;
    }
    const MNK_diagrammen frequent = KRBET_Get_MNK_Type_via_CombType(BCT_FREQUENT);
    EXPECT_EQ(1.0, EN2_P11_7_4_3_h3_formule_7_19_beta(frequent));
    EXPECT_EQ(EN2_P11_7_3_4_kt(MNK_BGT_KORT), EN2_P11_7_3_4_kt(frequent));
    EXPECT_NE(EN2_P11_7_3_4_kt(MNK_BGT_QUASI_BLIJVEND), EN2_P11_7_3_4_kt(frequent));
    // the kinds of both limit states are single short-term loading in beta
    for (MNK_diagrammen kind : {ultimate, KRBET_Get_MNK_Type_via_CombType(BCT_KARAKTERISTIEK)})
    {
        EXPECT_EQ(1.0, EN2_P11_7_4_3_h3_formule_7_19_beta(kind)) << kind;
    }

    for (int type : {-1, static_cast<int>(BCT_GEEN), 9, 10, 1000})
    {
        const MNK_diagrammen kind = KRBET_Get_MNK_Type_via_CombType(type);
        EXPECT_EQ(MNK_ONBEKEND, kind) << type;
        EXPECT_EQ((std::pair{-1, -1}), laws(kind)) << type;
    }
}

// kt of 7.3.4(2) goes by the load duration of the combination type, not by its diagram kind: the
// characteristic and the quasi-permanent types share kind 7, whose kt is refused. Short-term loading 0.6
// and long-term 0.4 recommended; the Dutch annex 0.4 for both.
TEST(Diagrams, KtOfACombinationGoesByTheDurationOfItsType)
{
    constexpr double kNone = kRefused;
    const struct
    {
        int type;
        KRBET_BELASTINGSDUUR duration;
        double ktCen, ktNl;
    } cases[] = {
        {BCT_FUNDAMENTEEL, BELASTINGSDUUR_KORT, 0.6, 0.4},
        {BCT_KARAKTERISTIEK, BELASTINGSDUUR_KORT, 0.6, 0.4},
        {BCT_QUASI_BLIJVEND, BELASTINGSDUUR_LANG, 0.4, 0.4},
        {4, BELASTINGSDUUR_KORT, 0.6, 0.4},
        {5, BELASTINGSDUUR_KORT, 0.6, 0.4},
        {6, BELASTINGSDUUR_KORT, 0.6, 0.4},
        {BCT_FREQUENT, BELASTINGSDUUR_KORT, 0.6, 0.4},
        {BCT_QUASI_BLIJVEND_SCHEUR, BELASTINGSDUUR_LANG, 0.4, 0.4},
        {BCT_GEEN, BELASTINGSDUUR_ONBEKEND, kNone, kNone},
        {9, BELASTINGSDUUR_ONBEKEND, kNone, kNone},
        {-1, BELASTINGSDUUR_ONBEKEND, kNone, kNone},
    };
    for (SHORT code : {NORM_EC_CEN, NORM_EC_NL})
    {
        Norm n(code);
        for (const auto& c : cases)
        {
            const KRBET_BELASTINGSDUUR duration = KRBET_Get_Belastingsduur_via_CombType(c.type);
            const double kt = code == NORM_EC_CEN ? c.ktCen : c.ktNl;
            EXPECT_EQ(c.duration, duration) << c.type;
            EXPECT_TRUE(Rel(kt, EN2_P11_7_3_4_kt_Belastingsduur(duration), 1e-12)) << code << " " << c.type;
            // the kind's kt is the type's, but for kind 7, which holds both durations
            const MNK_diagrammen kind = KRBET_Get_MNK_Type_via_CombType(c.type);
            EXPECT_TRUE(Rel(kind == MNK_BGT_COMBINATIE ? kNone : kt, EN2_P11_7_3_4_kt(kind), 1e-12))
                << code << " " << c.type;
        }
    }
}

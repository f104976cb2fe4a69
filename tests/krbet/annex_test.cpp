// The nationally determined parameters: each one changes exactly the results that read it.
#include "annex.h"
#include "scenario.h"
#include "section_fixture.h"

#include <krbet/anchorage.h>
#include <krbet/cover.h>
#include <krbet/cracking.h>
#include <krbet/detailing.h>
#include <krbet/punching.h>
#include <krbet/shear.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace krbet_test;
using krbet::Annex;

namespace
{

struct Probe
{
    std::string name;
    std::function<double(const NormFnRecord*)> value;
};

double Out(const std::function<void(double*)>& call)
{
    double v = -1.0;
    call(&v);
    return v;
}

// b = 300, h = 500, C30/37, B500B, bars at 50 mm, made under the norm of the record.
double BeamValue(const NormFnRecord* norm, int bars, double diameter,
                 const std::function<double(TestSection&)>& value)
{
    TestSection t(norm->sNorm, 30.0, SPAN_REK_BETON_PARABOOL, 500.0, 0.05, SPAN_REK_STAAL_STIJGEND);
    t.AddRectangle(0, 0, 300, 500);
    t.SetConcrete();
    t.SetBars(Row(bars, diameter, 50, 50, 250));
    return value(t);
}

double CrackWidth(const NormFnRecord* norm, int exposure, bool atMR)
{
    return BeamValue(norm, 4, 16,
                     [&](TestSection& t)
                     {
                         const double afstand[2] = {42, 42}, nominaal[2] = {35, 35};
                         KRBET_SCHEURWIJDTE w{};
                         double MR = 0;
                         int status = 0;
                         KRBET_Bepaal_Scheurwijdte(norm, &t.drsn, exposure, afstand, nominaal, 0, 1, 0.0,
                                                   atMR ? -1.0 : -80e6, atMR ? 1 : 0, 0, 0, 0, 23, &MR, &w,
                                                   &status, nullptr);
                         return atMR ? MR : w.dWk;
                     });
}

double ShearOfBeam(const NormFnRecord* norm, int which)
{
    return BeamValue(norm, 4, 16,
                     [&](TestSection& t)
                     {
                         double v = 0;
                         if (which == 0)
                         {
                             KRBET_tau_opneembaar_beton(norm, 30, &t.drsn, 300, 0.0, 150000, 0, 804, 100, &v,
                                                        nullptr, nullptr);
                             return v;
                         }
                         KRBET_HEFBOOMSARM arm{0.0, HEFBOOMSARM_09D, 0};
                         KRBET_bepaal_tau_max(norm, 30, 1, 0, 0, 0, 0, 0, 1, &t.drsn, 300, 500, 90, 30,
                                              HEFBOOMSARM_09D, 0, -1, 0, 0, 0, &arm, &v, nullptr, nullptr);
                         return v;
                     });
}

double Capacity(const NormFnRecord* norm, int bars, double diameter, bool status)
{
    return BeamValue(norm, bars, diameter,
                     [&](TestSection& t)
                     {
                         double MRd = 0;
                         const int s = t.Capacity(-1.0, &MRd, nullptr, 0.0, 1);
                         return status ? s : MRd;
                     });
}

// Sections 2 and 3: partial factors, the strength coefficients and the materials.
std::vector<Probe> PartialFactorAndMaterialProbes()
{
    return {
        {"gamma_c",
         [](auto) {
             return Out([](double* v) { EN2_P11_NA_2_4_2_4_tabel_2_1N(COMB_BLIJVEND, v, nullptr, nullptr); });
         }},
        {"gamma_s",
         [](auto) {
             return Out([](double* v) { EN2_P11_NA_2_4_2_4_tabel_2_1N(COMB_BLIJVEND, nullptr, v, nullptr); });
         }},
        {"gamma_p",
         [](auto) {
             return Out([](double* v) { EN2_P11_NA_2_4_2_4_tabel_2_1N(COMB_BLIJVEND, nullptr, nullptr, v); });
         }},
        {"gamma_c acc",
         [](auto) {
             return Out([](double* v)
                        { EN2_P11_NA_2_4_2_4_tabel_2_1N(COMB_BUITENGEWOON, v, nullptr, nullptr); });
         }},
        {"gamma_s acc",
         [](auto) {
             return Out([](double* v)
                        { EN2_P11_NA_2_4_2_4_tabel_2_1N(COMB_BUITENGEWOON, nullptr, v, nullptr); });
         }},
        {"gamma_p acc",
         [](auto) {
             return Out([](double* v)
                        { EN2_P11_NA_2_4_2_4_tabel_2_1N(COMB_BUITENGEWOON, nullptr, nullptr, v); });
         }},
        {"gamma_P,fav",
         [](auto) { return Out([](double* v) { EN2_P11_NA_2_4_2_2_h1(SITUATIE_BLIJVEND, v); }); }},
        {"k_f", [](auto n) { return EN2_P11_2_4_2_5_h2_k_f(n); }},
        {"alpha_cc", [](auto n) { return Out([&](double* v) { EN2_P11_NA_3_1_6(n, v, nullptr); }); }},
        {"alpha_ct", [](auto n) { return Out([&](double* v) { EN2_P11_NA_3_1_6(n, nullptr, v); }); }},
        {"alpha_lcc",
         [](auto n) {
             return Out([&](double* v) { KRBET_Bepaling_Alpha_cc_en_ct(n, TOESLAG_LICHT, JA, v, nullptr); });
         }},
        {"alpha_lct",
         [](auto n) {
             return Out([&](double* v) { KRBET_Bepaling_Alpha_cc_en_ct(n, TOESLAG_LICHT, JA, nullptr, v); });
         }},
        {"alpha_cc,pl",
         [](auto n) {
             return Out([&](double* v) { KRBET_Bepaling_Alpha_cc_en_ct(n, TOESLAG_GRIND, NEE, v, nullptr); });
         }},
        {"alpha_ct,pl",
         [](auto n) {
             return Out([&](double* v) { KRBET_Bepaling_Alpha_cc_en_ct(n, TOESLAG_GRIND, NEE, nullptr, v); });
         }},
        {"eps_ud", [](auto) { return EN2_P11_3_2_7_Bepaal_eps_sud(0.05); }},
        {"eps_ud prestressing", [](auto) { return EN2_P11_3_3_6_Bepaal_eps_sud(0.035); }},
        {"fcd of a concrete",
         [](auto n)
         {
             Materiaal* m = nullptr;
             KRBET_Create_Beton(n, 30, 3, 0, 0.0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, &m);
             const double v = m != nullptr ? m->fcd : -1.0;
             KRBET_Delete_Materiaal(n, &m);
             return v;
         }},
        {"eps_ud of a steel",
         [](auto n)
         {
             Materiaal* m = nullptr;
             KRBET_Create_BetonStaal(n, -1, 500, 0.05, 2, 0, 0, &m, 0);
             const double v = m != nullptr ? m->eps_ud + m->fyd : -1.0;
             KRBET_Delete_Materiaal(n, &m);
             return v;
         }},
    };
}

// Sections 4 and 6 and the shear reinforcement of 9.2.2: covers, shear and punching.
std::vector<Probe> CoverShearAndPunchingProbes()
{
    return {
        {"structural class",
         [](auto n) { return 1.0 * EN2_P11_4_4_1_2_table_4_3_N(n, 0, MIL_XC3, 50, 30, FALSE, FALSE); }},
        {"table 4.4N", [](auto n) { return EN2_P11_4_4_1_2_table_4_4_N(n, EN2_S4, MIL_XC3); }},
        {"table 4.5N", [](auto n) { return EN2_P11_4_4_1_2_table_4_5_N(n, EN2_S4, MIL_XC3); }},
        {"dc,dur,gamma",
         [](auto n) { return Out([&](double* v) { EN2_P11_NA_4_4_1_2(n, v, nullptr, nullptr); }); }},
        {"dc,dur,st",
         [](auto n) { return Out([&](double* v) { EN2_P11_NA_4_4_1_2(n, nullptr, v, nullptr); }); }},
        {"dc,dur,add",
         [](auto n) { return Out([&](double* v) { EN2_P11_NA_4_4_1_2(n, nullptr, nullptr, v); }); }},
        {"dc,dev", [](auto n) { return EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(n, NEE); }},
        {"dc,dev quality control", [](auto n) { return EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(n, JA); }},
        {"fyd 500", [](auto n) { return EN2_P11_6_1_h2_Max_Spanning(n); }},
        {"CRd,c", [](auto n) { return NA2_P11_6_2_2_h1_CRd_c(n, 1.5); }},
        {"k1 shear", [](auto n) { return NA2_P11_6_2_2_h1_k1(n); }},
        {"vmin", [](auto n) { return NA2_P11_6_2_2_h1_frm_6_3N_vmin(n, 30, 2); }},
        {"nu", [](auto n) { return NA2_P11_6_4_3_frm_6_6N(n, 30); }},
        {"theta", [](auto n) { return EN2_P11_6_2_2_theta(n, 6, 50); }},
        {"default theta", [](auto n) { return KRBET_GetDefaultTheta(n->sNorm); }},
        {"vRd,c of a beam", [](auto n) { return ShearOfBeam(n, 0); }},
        {"vRd,max of a beam", [](auto n) { return ShearOfBeam(n, 1); }},
        {"rho_w,min", [](auto n) { return EN2_P11_NA_9_2_2_h5_frm_9_5N(n, 30, 500); }},
        {"sl,max", [](auto n) { return EN2_P11_NA_9_2_2_h6(n, 100, TRUE, 45); }},
        {"sl,max limited", [](auto n) { return EN2_P11_NA_9_2_2_h6(n, 1000, TRUE, 45); }},
        {"sb,max", [](auto n) { return EN2_P11_NA_9_2_2_h7(n, 1000, 45); }},
        {"st,max", [](auto n) { return EN2_P11_NA_9_2_2_h8(n, 400, 9999, 9999); }},
        {"st,max limited", [](auto n) { return EN2_P11_NA_9_2_2_h8(n, 1000, 9999, 9999); }},
        {"st,max low shear", [](auto n) { return EN2_P11_NA_9_2_2_h8(n, 400, 1000, 9999); }},
        {"h9", [](auto n) { return EN2_P11_NA_9_2_2_h9(n); }},
        {"beta interior",
         [](auto n) {
             return Out([&](double* v)
                        { NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(n, PONS_PLAATS_MIDDEN, v); });
         }},
        {"beta edge",
         [](auto n) {
             return Out([&](double* v)
                        { NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(n, PONS_PLAATS_RAND, v); });
         }},
        {"beta corner",
         [](auto n) {
             return Out([&](double* v)
                        { NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(n, PONS_PLAATS_HOEK, v); });
         }},
        {"k1 punching compression", [](auto n) { return NA2_P11_6_4_4_h1_k1(n, EN2_LOAD_DRUK); }},
        {"k1 punching tension", [](auto n) { return NA2_P11_6_4_4_h1_k1(n, EN2_LOAD_TREK); }},
        {"kmax", [](auto n) { return NA2_P11_6_4_5_h1_k_max(n); }},
        {"vRd,max punching", [](auto n) { return NA2_P11_6_4_5_h3_vRd_max(n, 0.5, 20); }},
        {"k punching", [](auto n) { return NA2_P11_6_4_5_h4_k(n); }},
    };
}

// Sections 7 and 8: crack widths and their factors, bar spacing and mandrels.
std::vector<Probe> CrackAndBarProbes()
{
    return {
        {"wmax X0", [](auto n) { return KRBET_Bepaal_Wmax(n, MIL_X0, 35, nullptr, nullptr); }},
        {"wmax XC3", [](auto n) { return KRBET_Bepaal_Wmax(n, MIL_XC3, 35, nullptr, nullptr); }},
        {"wmax XD1", [](auto n) { return KRBET_Bepaal_Wmax(n, MIL_XD1, 80, nullptr, nullptr); }},
        {"kt short", [](auto) { return EN2_P11_7_3_4_kt(MNK_BGT_KORT); }},
        {"kt long", [](auto) { return EN2_P11_7_3_4_kt(MNK_BGT_QUASI_BLIJVEND); }},
        {"k3", [](auto n) { return EN2_P11_7_3_4_k3(n); }},
        {"k3 of 7.2(5)", [](auto n) { return EN2_P11_7_2_h5_k3(n); }},
        {"k4", [](auto n) { return EN2_P11_7_3_4_k4(n); }},
        {"wk of a beam", [](auto n) { return CrackWidth(n, MIL_XC3, false); }},
        {"MR of a beam", [](auto n) { return CrackWidth(n, MIL_XC3, true); }},
        {"clear distance", [](auto) { return Out([](double* v) { EN2_P11_NA_8_2_h2(8, 16, v); }); }},
        {"clear distance of a large bar",
         [](auto) { return Out([](double* v) { EN2_P11_NA_8_2_h2(32, 16, v); }); }},
        {"mandrel", [](auto n) { return 1.0 * EN2_P11_8_3_table_8_1N(n, 12.0f); }},
        {"mandrel of a large bar", [](auto n) { return 1.0 * EN2_P11_8_3_table_8_1N(n, 20.0f); }},
    };
}

// Section 9: minimum and maximum reinforcement and the dimensions of members.
std::vector<Probe> DetailingProbes()
{
    return {
        {"minimum divisor", [](auto n) { return KRBET_GetMinimumWapeningFactor(n); }},
        {"MRd of 2 Ø8", [](auto n) { return Capacity(n, 2, 8, false); }},
        {"status of 2 Ø8", [](auto n) { return Capacity(n, 2, 8, true); }},
        // 190 mm2: MRd above Mcr, As below the 203 mm2 of (9.1N)
        {"MRd of 2 Ø11", [](auto n) { return Capacity(n, 2, 11, false); }},
        {"status of 2 Ø11", [](auto n) { return Capacity(n, 2, 11, true); }},
        {"As,max", [](auto n) { return Out([&](double* v) { EN2_P11_NA_9_2_1_1_h3(n, 1e5, v, nullptr); }); }},
        {"As,max lap",
         [](auto n) { return Out([&](double* v) { EN2_P11_NA_9_2_1_1_h3(n, 1e5, nullptr, v); }); }},
        {"9.2.1.1(5)", [](auto n) { return EN2_P11_NA_9_2_1_1_h5(n); }},
        {"beta1", [](auto n) { return EN2_P11_NA_9_2_1_2_h1(n); }},
        {"slab spacing", [](auto n) { return EN2_P11_NA_9_3_1_1_h3(n, 100); }},
        {"slab spacing limited", [](auto n) { return EN2_P11_NA_9_3_1_1_h3(n, 300); }},
        {"9.3.1.1(5)", [](auto n) { return EN2_P11_NA_9_3_1_1_h5(n); }},
        {"9.3.1.1(6)", [](auto n) { return EN2_P11_NA_9_3_1_1_h6(n); }},
        {"rule with restraint",
         [](auto n)
         {
             BOOL b = 2;
             EN2_P11_NA_9_3_1_2_h3(n, JA, &b);
             return 1.0 * b;
         }},
        {"rule without restraint",
         [](auto n)
         {
             BOOL b = 2;
             EN2_P11_NA_9_3_1_2_h3(n, NEE, &b);
             return 1.0 * b;
         }},
        {"column dimension", [](auto n) { return EN2_P11_NA_9_5_1_h2(n); }},
        {"column bar diameter", [](auto n) { return EN2_P11_NA_9_5_2_h1(n); }},
        {"column As,min by force",
         [](auto n) { return Out([&](double* v) { EN2_P11_NA_9_5_2_h2(n, 1e6, 435, 1e5, v); }); }},
        {"column As,min by area",
         [](auto n) { return Out([&](double* v) { EN2_P11_NA_9_5_2_h2(n, 1e3, 435, 1e5, v); }); }},
        {"column link spacing", [](auto n) { return EN2_P11_NA_9_5_3_h3(n, 12, 300, NEE); }},
        {"column link spacing limited", [](auto n) { return EN2_P11_NA_9_5_3_h3(n, 25, 600, NEE); }},
        {"9.6.1(3)", [](auto n) { return EN2_P11_NA_9_6_1_h3(n); }},
        {"wall thickness", [](auto n) { return EN2_P11_NA_9_6_1_h2d(n); }},
        {"wall thickness by aggregate", [](auto n) { return EN2_P11_NA_9_6_1_h2f(n, 20); }},
        {"wall vertical",
         [](auto n) { return Out([&](double* v) { EN2_P11_NA_9_6_2_h1_Note1(n, 1e5, v); }); }},
        {"wall horizontal by As,v",
         [](auto n) { return Out([&](double* v) { EN2_P11_NA_9_6_3_h2(n, 1e5, 1000, v); }); }},
        {"wall horizontal by Ac",
         [](auto n) { return Out([&](double* v) { EN2_P11_NA_9_6_3_h2(n, 1e5, 10, v); }); }},
        {"beam width", [](auto n)
         { return Out([&](double* v) { EN2_P11_NA_9_2_1_h1(n, 300, NEE, 16, nullptr, v, nullptr); }); }},
        {"beam width by aggregate", [](auto n)
         { return Out([&](double* v) { EN2_P11_NA_9_2_1_h1(n, 300, NEE, 50, nullptr, v, nullptr); }); }},
        {"slab thickness",
         [](auto n) { return Out([&](double* v) { EN2_P11_NA_9_4_h1(n, 200, 16, v, nullptr); }); }},
        {"pile As small",
         [](auto) { return Out([](double* v) { EN2_P11_9_8_5_h3(600, 0.3e6, 16, v, nullptr, nullptr); }); }},
        {"pile As mid",
         [](auto) { return Out([](double* v) { EN2_P11_9_8_5_h3(1000, 0.8e6, 16, v, nullptr, nullptr); }); }},
        {"pile As large",
         [](auto) { return Out([](double* v) { EN2_P11_9_8_5_h3(1500, 1.6e6, 16, v, nullptr, nullptr); }); }},
        {"pile bar diameter",
         [](auto) { return Out([](double* v) { EN2_P11_9_8_5_h3(600, 0.3e6, 16, nullptr, v, nullptr); }); }},
        {"pile bars",
         [](auto)
         {
             int n = -1;
             EN2_P11_9_8_5_h3(600, 0.3e6, 16, nullptr, nullptr, &n);
             return 1.0 * n;
         }},
        {"pile bars of a large pile",
         [](auto)
         {
             int n = -1;
             EN2_P11_9_8_5_h3(1500, 1.6e6, 16, nullptr, nullptr, &n);
             return 1.0 * n;
         }},
    };
}

// Every probe, in one list.
const std::vector<Probe>& Probes()
{
    static const std::vector<Probe> probes = []
    {
        std::vector<Probe> all;
        for (const std::vector<Probe>& part :
             {PartialFactorAndMaterialProbes(), CoverShearAndPunchingProbes(), CrackAndBarProbes(),
              DetailingProbes()})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return probes;
}

// Values of every probe under a norm (started as well, for the functions that read the started norm).
std::vector<double> Evaluate(SHORT code)
{
    Norm n(code);
    std::vector<double> v;
    for (const Probe& p : Probes())
    {
        v.push_back(p.value(n.Rec()));
    }
    return v;
}

struct Change
{
    SHORT code;
    const char* field;
    std::function<void(Annex&)> change;
    std::set<std::string> reads; // the probes that must change, and no other
};

std::function<void(Annex&)> Scale(double Annex::*field, double factor = 1.1)
{
    return [=](Annex& a) { a.*field *= factor; };
}

// Each change of a parameter moves exactly the probes that read it, and the table is as it was after it.
template <size_t N>
void ExpectEachChangesExactly(const Change (&changes)[N])
{
    const std::vector<double> base2 = Evaluate(NORM_EC_NL), base4 = Evaluate(NORM_EC_CEN);
    for (const Change& c : changes)
    {
        Annex* table = krbet::AnnexTableForTest(c.code);
        ASSERT_NE(table, nullptr);
        const Annex kept = *table;
        c.change(*table);
        const std::vector<double> changed = Evaluate(c.code);
        *table = kept;
        const std::vector<double>& base = c.code == NORM_EC_NL ? base2 : base4;
        std::set<std::string> moved;
        for (std::size_t i = 0; i < changed.size(); ++i)
        {
            const bool same = changed[i] == base[i] || (std::isnan(changed[i]) && std::isnan(base[i]));
            if (!same)
            {
                moved.insert(Probes()[i].name);
            }
        }
        EXPECT_EQ(moved, c.reads) << c.field;
    }
    // the tables are as they were
    const std::vector<double> again = Evaluate(NORM_EC_CEN);
    for (std::size_t i = 0; i < again.size(); ++i)
    {
        EXPECT_TRUE(again[i] == base4[i] || (std::isnan(again[i]) && std::isnan(base4[i])))
            << Probes()[i].name;
    }
}

} // namespace

TEST(Annex, PartialFactorsAndMaterialsChangeExactlyWhatReadsThem)
{
    const Change changes[] = {
        {NORM_EC_CEN,
         "gammaC",
         Scale(&Annex::gammaC),
         {"gamma_c", "fcd of a concrete", "theta", "vRd,c of a beam", "vRd,max of a beam", "MRd of 2 Ø8",
          "MRd of 2 Ø11"}},
        {NORM_EC_CEN,
         "gammaS",
         Scale(&Annex::gammaS),
         {"gamma_s", "eps_ud of a steel", "fyd 500", "MRd of 2 Ø8", "MRd of 2 Ø11"}},
        {NORM_EC_CEN, "gammaP", Scale(&Annex::gammaP), {"gamma_p"}},
        {NORM_EC_CEN, "gammaCAcc", Scale(&Annex::gammaCAcc), {"gamma_c acc"}},
        {NORM_EC_CEN, "gammaSAcc", Scale(&Annex::gammaSAcc), {"gamma_s acc"}},
        {NORM_EC_CEN, "gammaPAcc", Scale(&Annex::gammaPAcc), {"gamma_p acc"}},
        {NORM_EC_CEN, "gammaPFav", Scale(&Annex::gammaPFav), {"gamma_P,fav"}},
        {NORM_EC_CEN, "kF", Scale(&Annex::kF), {"k_f"}},
        {NORM_EC_CEN,
         "alphaCC",
         Scale(&Annex::alphaCC, 0.9),
         {"alpha_cc", "fcd of a concrete", "theta", "vRd,max of a beam", "MRd of 2 Ø8", "MRd of 2 Ø11"}},
        {NORM_EC_CEN, "alphaCT", Scale(&Annex::alphaCT, 0.9), {"alpha_ct"}},
        {NORM_EC_CEN, "alphaLCC", Scale(&Annex::alphaLCC), {"alpha_lcc"}},
        {NORM_EC_CEN, "alphaLCT", Scale(&Annex::alphaLCT), {"alpha_lct"}},
        {NORM_EC_CEN, "alphaCCPlain", Scale(&Annex::alphaCCPlain), {"alpha_cc,pl"}},
        {NORM_EC_CEN, "alphaCTPlain", Scale(&Annex::alphaCTPlain), {"alpha_ct,pl"}},
        {NORM_EC_CEN,
         "epsUdFactor",
         Scale(&Annex::epsUdFactor, 0.5),
         {"eps_ud", "eps_ud of a steel", "MRd of 2 Ø8", "MRd of 2 Ø11"}},
        {NORM_EC_CEN,
         "epsUdFactorPrestressing",
         Scale(&Annex::epsUdFactorPrestressing),
         {"eps_ud prestressing"}},
    };
    ExpectEachChangesExactly(changes);
}

TEST(Annex, CoversShearAndPunchingChangeExactlyWhatReadsThem)
{
    const Change changes[] = {
        {NORM_EC_CEN,
         "cminDurReinforcing",
         [](Annex& a) { a.cminDurReinforcing[3][2] += 5; },
         {"table 4.4N"}},
        {NORM_EC_CEN,
         "cminDurPrestressing",
         [](Annex& a) { a.cminDurPrestressing[3][2] += 5; },
         {"table 4.5N"}},
        {NORM_EC_CEN,
         "baseStructuralClass",
         [](Annex& a) { a.baseStructuralClass = 5; },
         {"structural class"}},
        {NORM_EC_CEN, "dcDurGamma", [](Annex& a) { a.dcDurGamma = 5; }, {"dc,dur,gamma"}},
        {NORM_EC_CEN, "dcDurSt", [](Annex& a) { a.dcDurSt = 5; }, {"dc,dur,st"}},
        {NORM_EC_CEN, "dcDurAdd", [](Annex& a) { a.dcDurAdd = 5; }, {"dc,dur,add"}},
        {NORM_EC_CEN, "dcDev", Scale(&Annex::dcDev), {"dc,dev"}},
        {NORM_EC_CEN, "dcDevQualityControl", Scale(&Annex::dcDevQualityControl), {"dc,dev quality control"}},
        {NORM_EC_CEN, "cRdcNumerator", Scale(&Annex::cRdcNumerator), {"CRd,c", "vRd,c of a beam"}},
        {NORM_EC_CEN, "k1Shear", Scale(&Annex::k1Shear), {"k1 shear"}},
        {NORM_EC_CEN, "vMinFactor", Scale(&Annex::vMinFactor), {"vmin"}},
        {NORM_EC_CEN, "nuFactor", Scale(&Annex::nuFactor), {"nu", "theta", "vRd,max of a beam"}},
        {NORM_EC_CEN, "nuFck", Scale(&Annex::nuFck), {"nu", "theta", "vRd,max of a beam"}},
        {NORM_EC_CEN, "cotThetaMin", [](Annex& a) { a.cotThetaMin = 2.0; }, {"vRd,max of a beam"}},
        {NORM_EC_CEN, "cotThetaMax", [](Annex& a) { a.cotThetaMax = 2.0; }, {"theta", "default theta"}},
        {NORM_EC_CEN, "punchingBeta", [](Annex& a) { a.punchingBeta[1] = 1.5; }, {"beta edge"}},
        {NORM_EC_CEN,
         "k1PunchingCompression",
         Scale(&Annex::k1PunchingCompression),
         {"k1 punching compression"}},
        {NORM_EC_CEN, "k1PunchingTension", Scale(&Annex::k1PunchingTension), {"k1 punching tension"}},
        {NORM_EC_CEN, "punchingKMax", Scale(&Annex::punchingKMax), {"kmax"}},
        {NORM_EC_CEN, "punchingVRdMaxFactor", Scale(&Annex::punchingVRdMaxFactor), {"vRd,max punching"}},
        {NORM_EC_CEN, "punchingK", Scale(&Annex::punchingK), {"k punching"}},
    };
    ExpectEachChangesExactly(changes);
}

TEST(Annex, CrackAndBarParametersChangeExactlyWhatReadsThem)
{
    const Change changes[] = {
        {NORM_EC_CEN, "wmax", [](Annex& a) { a.wmax[2] = 0.25; }, {"wmax XC3", "MR of a beam"}},
        {NORM_EC_NL, "wmaxTimesKx", [](Annex& a) { a.wmaxTimesKx[2] = false; }, {"wmax XC3", "MR of a beam"}},
        {NORM_EC_NL, "wmaxKxMax", [](Annex& a) { a.wmaxKxMax = 1.5; }, {"wmax XD1"}},
        {NORM_EC_CEN, "ktShortTerm", Scale(&Annex::ktShortTerm), {"kt short"}},
        {NORM_EC_CEN, "ktLongTerm", Scale(&Annex::ktLongTerm), {"kt long", "wk of a beam", "MR of a beam"}},
        {NORM_EC_CEN, "k3Crack", Scale(&Annex::k3Crack), {"k3", "wk of a beam", "MR of a beam"}},
        {NORM_EC_CEN, "k4Crack", Scale(&Annex::k4Crack), {"k4", "wk of a beam", "MR of a beam"}},
        {NORM_EC_CEN, "k3Stress", Scale(&Annex::k3Stress), {"k3 of 7.2(5)"}},
        {NORM_EC_CEN, "k1Spacing", [](Annex& a) { a.k1Spacing = 1.5; }, {"clear distance of a large bar"}},
        {NORM_EC_CEN, "k2Spacing", Scale(&Annex::k2Spacing, 2), {"clear distance"}},
        {NORM_EC_CEN, "mandrelSmall", Scale(&Annex::mandrelSmall), {"mandrel"}},
        {NORM_EC_CEN, "mandrelLarge", Scale(&Annex::mandrelLarge), {"mandrel of a large bar"}},
        {NORM_EC_CEN,
         "mandrelSmallMax",
         [](Annex& a) { a.mandrelSmallMax = 25; },
         {"mandrel of a large bar"}},
    };
    ExpectEachChangesExactly(changes);
}

TEST(Annex, DetailingParametersChangeExactlyWhatReadsThem)
{
    const Change changes[] = {
        {NORM_EC_CEN,
         "minReinforcementDivisor",
         Scale(&Annex::minReinforcementDivisor),
         {"minimum divisor", "MRd of 2 Ø8", "MRd of 2 Ø11"}},
        {NORM_EC_CEN,
         "statusBelowCrackingMoment",
         [](Annex& a) { a.statusBelowCrackingMoment = 1; },
         {"status of 2 Ø8", "status of 2 Ø11"}},
        {NORM_EC_CEN,
         "minimumFormula91N",
         [](Annex& a) { a.minimumFormula91N = false; },
         {"MRd of 2 Ø11", "status of 2 Ø11"}},
        {NORM_EC_CEN, "asMaxFactor", Scale(&Annex::asMaxFactor), {"As,max"}},
        {NORM_EC_CEN, "asMaxLapFactor", Scale(&Annex::asMaxLapFactor), {"As,max lap"}},
        {NORM_EC_CEN, "beamAddition5", [](Annex& a) { a.beamAddition5 = 1; }, {"9.2.1.1(5)"}},
        {NORM_EC_CEN, "beta1Support", Scale(&Annex::beta1Support), {"beta1"}},
        {NORM_EC_CEN, "rhoWMinFactor", Scale(&Annex::rhoWMinFactor), {"rho_w,min"}},
        {NORM_EC_NL, "slMaxFactor", Scale(&Annex::slMaxFactor), {"sl,max"}},
        {NORM_EC_NL, "slMaxLimit", Scale(&Annex::slMaxLimit), {"sl,max limited"}},
        {NORM_EC_CEN, "sbMaxFactor", Scale(&Annex::sbMaxFactor), {"sb,max"}},
        {NORM_EC_CEN, "stMaxFactor", Scale(&Annex::stMaxFactor), {"st,max", "st,max low shear"}},
        {NORM_EC_CEN, "stMaxLimit", Scale(&Annex::stMaxLimit), {"st,max limited"}},
        {NORM_EC_NL, "stMaxLowShear", Scale(&Annex::stMaxLowShear), {"st,max low shear"}},
        {NORM_EC_NL,
         "stMaxLowShearRatio",
         [](Annex& a) { a.stMaxLowShearRatio = 0.05; },
         {"st,max low shear"}},
        {NORM_EC_CEN, "shearAddition9", Scale(&Annex::shearAddition9), {"h9"}},
        {NORM_EC_CEN, "slabSpacingFactor", Scale(&Annex::slabSpacingFactor), {"slab spacing"}},
        {NORM_EC_CEN, "slabSpacingMax", Scale(&Annex::slabSpacingMax), {"slab spacing limited"}},
        {NORM_EC_CEN, "slabAddition5", [](Annex& a) { a.slabAddition5 = 1; }, {"9.3.1.1(5)"}},
        {NORM_EC_CEN, "slabAddition6", [](Annex& a) { a.slabAddition6 = 1; }, {"9.3.1.1(6)"}},
        {NORM_EC_CEN,
         "ruleMinimumWithRestraint",
         [](Annex& a) { a.ruleMinimumWithRestraint = FALSE; },
         {"rule with restraint"}},
        {NORM_EC_CEN,
         "ruleMinimumWithoutRestraint",
         [](Annex& a) { a.ruleMinimumWithoutRestraint = FALSE; },
         {"rule without restraint"}},
        {NORM_EC_CEN, "columnMinDimension", Scale(&Annex::columnMinDimension), {"column dimension"}},
        {NORM_EC_CEN, "columnBarMinDiameter", Scale(&Annex::columnBarMinDiameter), {"column bar diameter"}},
        {NORM_EC_CEN, "columnAsMinForce", Scale(&Annex::columnAsMinForce), {"column As,min by force"}},
        {NORM_EC_CEN, "columnAsMinArea", Scale(&Annex::columnAsMinArea), {"column As,min by area"}},
        {NORM_EC_CEN,
         "columnLinkSpacingFactor",
         Scale(&Annex::columnLinkSpacingFactor),
         {"column link spacing"}},
        {NORM_EC_CEN,
         "columnLinkSpacingMax",
         Scale(&Annex::columnLinkSpacingMax, 0.9),
         {"column link spacing limited"}},
        {NORM_EC_CEN, "wallAddition3", [](Annex& a) { a.wallAddition3 = 1; }, {"9.6.1(3)"}},
        {NORM_EC_CEN, "wallMinThickness", Scale(&Annex::wallMinThickness), {"wall thickness"}},
        {NORM_EC_CEN,
         "wallThicknessPerAggregate",
         [](Annex& a) { a.wallThicknessPerAggregate = 1; },
         {"wall thickness by aggregate"}},
        {NORM_EC_CEN, "wallAsMinVertical", Scale(&Annex::wallAsMinVertical), {"wall vertical"}},
        {NORM_EC_CEN,
         "wallAsMinHorizontalFactor",
         Scale(&Annex::wallAsMinHorizontalFactor),
         {"wall horizontal by As,v"}},
        {NORM_EC_CEN,
         "wallAsMinHorizontalAc",
         Scale(&Annex::wallAsMinHorizontalAc),
         {"wall horizontal by Ac"}},
        {NORM_EC_CEN, "beamMinWidth", Scale(&Annex::beamMinWidth), {"beam width"}},
        {NORM_EC_CEN, "slabMinThickness", Scale(&Annex::slabMinThickness), {"slab thickness"}},
        {NORM_EC_CEN,
         "minDimensionPerAggregate",
         Scale(&Annex::minDimensionPerAggregate),
         {"beam width by aggregate"}},
        {NORM_EC_CEN,
         "pileFlatRatio",
         [](Annex& a) { a.pileFlatRatio = true; },
         {"pile As mid", "pile As large"}},
        {NORM_EC_CEN, "pileRatioSmall", Scale(&Annex::pileRatioSmall), {"pile As small"}},
        {NORM_EC_CEN, "pileAsMid", Scale(&Annex::pileAsMid), {"pile As mid"}},
        {NORM_EC_CEN, "pileRatioLarge", Scale(&Annex::pileRatioLarge), {"pile As large"}},
        {NORM_EC_CEN, "pileAcSmall", Scale(&Annex::pileAcSmall, 2), {"pile As mid"}},
        {NORM_EC_CEN, "pileAcLarge", Scale(&Annex::pileAcLarge, 2), {"pile As large"}},
        {NORM_EC_CEN, "pileMinDiameter", Scale(&Annex::pileMinDiameter), {"pile bar diameter"}},
        {NORM_EC_CEN, "pileMinBars", [](Annex& a) { a.pileMinBars = 12; }, {"pile bars"}},
        {NORM_EC_CEN,
         "pileMaxClearSpacing",
         Scale(&Annex::pileMaxClearSpacing, 0.5),
         {"pile bars", "pile bars of a large pile"}},
    };
    ExpectEachChangesExactly(changes);
}

// A code without parameters refuses what reads them; the older Dutch code has only the minimum-reinforcement
// rule of its capacities.
TEST(Annex, CodesWithoutParameters)
{
    for (SHORT code : std::initializer_list<SHORT>{0, NORM_NEN, NORM_EC_CEN + 1})
    {
        Norm n(code);
        EXPECT_TRUE(std::isnan(EN2_P11_7_3_4_k3(n.Rec()))) << code;
        EXPECT_TRUE(std::isnan(NA2_P11_6_2_2_h1_k1(n.Rec()))) << code;
        EXPECT_TRUE(std::isnan(EN2_P11_NA_9_2_2_h8(n.Rec(), 400, 1, 2))) << code;
        Materiaal* m = nullptr;
        EXPECT_EQ(KRBET_Create_Beton(n.Rec(), 30, 3, 0, 0.0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, &m), 0) << code;
        EXPECT_EQ(KRBET_GetMinimumWapeningFactor(n.Rec()) == 1.25, code == NORM_NEN) << code;
    }
}

// The example projects' tables as text: both faces with every column of a row and the remarks, the
// section-wide results, the shear block and the two details of the row marked for them. A change here must
// be explained in its commit. One row of each example is derived by hand below.
#include "fixture.h"

#include <gtest/gtest.h>
#include <vlbcalc/Document.h>
#include <vlbdoc/VelbarnDoc.h>

#include <fstream>

using namespace vlbcalc_test;

namespace
{
// The table of an example as the main frame computes it (its geometry check found nothing).
std::string Table(const char* name, void (*change)(CVelbarnDoc&) = nullptr)
{
    std::ifstream file(std::string(KRVLB_EXAMPLES) + "/" + name, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(file), {});
    CVelbarnDoc doc;
    CMemFile mem(reinterpret_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    {
        CArchive ar(&mem, CArchive::load);
        doc.Serialize(ar);
    }
    doc.geometrie.geometrieFout = 0;
    if (change != nullptr)
        change(doc);
    CBetonRekenen calc;
    calc.ReadInput(InputFromDocument(doc));
    calc.SetCombinaties(0, doc.combinaties.GetCombinaties(0));
    calc.SetCombinaties(1, doc.combinaties.GetCombinaties(1));
    CBerekeningResultaat r = calc.CalculateTable();
    return r && r->berekend ? "\n" + Dump(*r) : std::string("(no result)");
}
} // namespace

// Columns of a row: layer 1, layer 2, As [mm2], MRd [kNm], MR [kNm], z [mm], kx, ratio, average diameter
// [mm], message 101, remarks. Details: face/kind (0 strength, 1 crack), condition, xu, d, z, fibre, strains
// at the bottom and top, MR; then the levels (kind, position, strain, stress, force position, force, As)
// and the number of points of each stress outline.
//
// The beam 300 x 500, C30/37 (Dutch annex: alpha_cc 1, fcd 20), B500B (fyd 434.8, the inclined branch
// through (2.174 permille, 434.8) and (50 permille, 469.6), so 727.2 N/mm2 per unit strain), stirrups Ø8 at
// cover 30, XC1. Bottom row 4Ø16, its detail rows:
// - capacity: d = 500 - 30 - 8 - 8 = 454; eps_s = 18.0 permille gives sigma_s = 434.8 + 727.2 x 0.01583 =
//   446.3; Fs = 804.2 x 446.3 = 358.9 kN; the parabola-rectangle 0.8095 fcd b x = 358.9 kN: x = 73.9;
//   z = 454 - 0.416 x 73.9 = 423.3; MRd = 358.9 x 0.4233 = 151.9 kNm.
// - 7.3.3: wmax 0.4. Table 7.2N with (7.6N): Ø*s = 16 / (2.896/2.9 x 0.4 x 250 / (2 x 46)) = 14.7 gives
//   292 N/mm2; Table 7.3N for the spacing (300 - 2 x 38 - 16) / 3 = 69 < 100 gives 360; the larger, 360,
//   holds. MR: the cracked section, alpha_e rho = 6.09 x 804.2 / (300 x 454) = 0.0360, x = 0.2346 d =
//   106.5, z = 454 - 106.5 / 3 = 418.5: MR = 804.2 x 360 x 418.5 = 121.2 kNm.
// - shear: d = 449.5 (3Ø20 under 30 + 8), k = 1 + sqrt(200 / 449.5) = 1.667, rho_l = 942 / (300 x 449.5) =
//   0.00699: vRd,c = 0.12 x 1.667 x (100 x 0.00699 x 30)^(1/3) = 0.551, VRd,c = 300 x 0.551 x 449.5 = 74.4
//   kN. Stirrups 2 x Ø8 at 150, z = 413.7 (from MRd), cot theta 2.5: VRd,s = 100.5 / 150 x 413.7 x 434.8 x
//   2.5 = 301.4 kN; VRd,max = 300 x 413.7 x 0.528 x 20 / (2.5 + 0.4) = 451.9 kN.
// - the last bottom row, 3Ø25 with 2Ø20 in the second layer 50 mm above: As = 1472.6 + 628.3 = 2100.9;
//   d1 = 500 - 30 - 8 - 12.5 = 449.5, d2 = 399.5; x = 188.8 gives eps_s 4.83 and 3.91 permille, sigma_s
//   436.7 and 436.1, Fs = 643.1 + 274.0 = 917.1 kN = 0.8095 x 20 x 300 x 188.8; MRd = 643.1 x (449.5 -
//   78.5) + 274.0 x (399.5 - 78.5) = 326.5 kNm, z = 326.5 / 917.1 = 356; kx = 188.8 / 434.5 (the centroid
//   of the bars) = 0.4345.
TEST(Golden, Beam)
{
    EXPECT_EQ(R"(
kxMax 0.6169  Asmin 149.5  AswMin 262.9  McrBoven 36.21  McrOnder -36.21
face 0  bits 0xa0
2Ø10                                  157    26.4    26.4   451 0.0356 0.0011  10.0 0 6,8
2Ø12                                  226    47.1    34.2   447 0.0526 0.0017  12.0 0 
3Ø12                                  339    69.9    51.5   442 0.0715 0.0025  12.0 0 
2Ø16                                  402    81.2    50.1   438 0.0841 0.0030  16.0 0 
3Ø16                                  603   117.2    90.0   431 0.1234 0.0044  16.0 0 
face 1  bits 0x00
2Ø12                                  226   -47.1   -34.2   447 0.0526 0.0017  12.0 0 
3Ø12                                  339   -69.9   -51.5   442 0.0715 0.0025  12.0 0 
4Ø12                                  452   -90.8   -69.8   438 0.0935 0.0033  12.0 0 
2Ø16                                  402   -81.2   -50.1   438 0.0841 0.0030  16.0 0 
3Ø16                                  603  -117.2   -90.0   431 0.1234 0.0044  16.0 0 
4Ø16                                  804  -151.9  -121.2   423 0.1628 0.0059  16.0 0 
2Ø20                                  628  -121.1   -71.0   428 0.1289 0.0046  20.0 0 
3Ø20                                  942  -174.2  -138.3   416 0.1906 0.0070  20.0 0 
4Ø20                                 1257  -224.1  -185.1   405 0.2523 0.0093  20.0 0 
2Ø25                                  982  -179.5  -110.1   412 0.1994 0.0073  25.0 0 
3Ø25                                 1473  -254.9  -212.0   394 0.2963 0.0109  25.0 0 
3Ø25                  2Ø20          2101  -326.5  -273.6   356 0.4345 0.0161  23.3 0 
shear bw 300 h 500 Asl 942.0 d 449.5 [3Ø20] vRdc 0.552 VRdc 74373 vRdmax 3.351 VRdmax 451916 z 413.7 1/1
stirrups legs 2 Asw 100.5
  s 300 vRds 1.117 VRds 150682
  s 250 vRds 1.341 VRds 180818
  s 200 vRds 1.676 VRds 226023
  s 150 vRds 2.235 VRds 301364
  s 100 vRds 3.352 VRds 452046
detail 1/0 4Ø16    toestand 1004 xu 73.9 d 454.0 z 423.3 vezel 500.0 rek 0.020181 -0.003500 MR 0.0
  nivo 0 500.0 -0.003500 -20.0 469.3 -358931 0.0
  nivo 1 46.0 0.018003 446.3 46.0 358931 804.2
  nivo 0 0.0 0.020181 0.0 0.0 0 0.0
  outline 15 points
detail 1/1 4Ø16    toestand 0 xu 0.0 d 0.0 z 0.0 vezel 0.0 rek 0.000000 0.000000 MR -121.2
  crack type 1 sigmaS 360.0 wk 0.373 wmax 0.400 sigmaLim 360.0
)",
              Table("beam-300x500.vlb"));
}

// The same beam with crack widths (7.3.4). 4Ø16 at MR = 128.6 kNm: sigma_s = 382.1; hc,ef = min(2.5 x
// 46, (500 - 106.5) / 3, 250) = 115, rho_p,eff = 804.2 / (300 x 115) = 0.02331; c = 38: sr,max = 3.4 x 38 +
// 0.8 x 0.5 x 0.425 x 16 / 0.02331 = 245.9; esm - ecm = (382.1 - 0.4 x 2.896 / 0.02331 x (1 + 6.09 x
// 0.02331)) / 200000 = 0.001627 (above 0.6 sigma_s / Es = 0.001146); wk = 245.9 x 0.001627 = 0.400 = wmax;
// MR = 804.2 x 382.1 x 418.5 = 128.6 kNm.
TEST(Golden, BeamCrackWidths)
{
    EXPECT_EQ(R"(
kxMax 0.6169  Asmin 149.5  AswMin 262.9  McrBoven 36.21  McrOnder -36.21
face 0  bits 0x20
2Ø10                                  157    26.4    15.8   451 0.0356 0.0011  10.0 0 6
2Ø12                                  226    47.1    23.0   447 0.0526 0.0017  12.0 0 
3Ø12                                  339    69.9    53.3   442 0.0715 0.0025  12.0 0 
2Ø16                                  402    81.2    56.3   438 0.0841 0.0030  16.0 0 
3Ø16                                  603   117.2    90.3   431 0.1234 0.0044  16.0 0 
face 1  bits 0x80
2Ø12                                  226   -47.1   -23.0   447 0.0526 0.0017  12.0 0 
3Ø12                                  339   -69.9   -53.3   442 0.0715 0.0025  12.0 0 
4Ø12                                  452   -90.8   -73.5   438 0.0935 0.0033  12.0 0 
2Ø16                                  402   -81.2   -56.3   438 0.0841 0.0030  16.0 0 
3Ø16                                  603  -117.2   -90.3   431 0.1234 0.0044  16.0 0 
4Ø16                                  804  -151.9  -128.6   423 0.1628 0.0059  16.0 0 
2Ø20                                  628  -121.1   -84.6   428 0.1289 0.0046  20.0 0 
3Ø20                                  942  -174.2  -140.5   416 0.1906 0.0070  20.0 0 
4Ø20                                 1257  -224.1  -202.2   405 0.2523 0.0093  20.0 0 
2Ø25                                  982  -179.5  -131.0   412 0.1994 0.0073  25.0 0 
3Ø25                                 1473  -254.9  -224.5   394 0.2963 0.0109  25.0 0 
3Ø25                  2Ø20          2101  -326.5  -306.0   356 0.4345 0.0161  23.3 0 8
shear bw 300 h 500 Asl 942.0 d 449.5 [3Ø20] vRdc 0.552 VRdc 74373 vRdmax 3.351 VRdmax 451916 z 413.7 1/1
stirrups legs 2 Asw 100.5
  s 300 vRds 1.117 VRds 150682
  s 250 vRds 1.341 VRds 180818
  s 200 vRds 1.676 VRds 226023
  s 150 vRds 2.235 VRds 301364
  s 100 vRds 3.352 VRds 452046
detail 1/0 4Ø16    toestand 1004 xu 73.9 d 454.0 z 423.3 vezel 500.0 rek 0.020181 -0.003500 MR 0.0
  nivo 0 500.0 -0.003500 -20.0 469.3 -358931 0.0
  nivo 1 46.0 0.018003 446.3 46.0 358931 804.2
  nivo 0 0.0 0.020181 0.0 0.0 0 0.0
  outline 15 points
detail 1/1 4Ø16    toestand 0 xu 0.0 d 0.0 z 0.0 vezel 0.0 rek 0.000000 0.000000 MR -128.6
  crack type 2 sigmaS 382.1 wk 0.400 wmax 0.400 sigmaLim 360.0
)",
              Table("beam-300x500.vlb",
                    [](CVelbarnDoc& doc) { doc.instellingBerekening.scheurBerekeningsType = 2; }));
}

// The T-beam of the examples, flanges of 200 mm (h1 = h2 = 400). Web 300, 600 high, C35/45 with a
// compression layer of 60 mm of class strength 25 (fcd 16.7), stirrups Ø10, XC3 and cover 35 at the bottom.
// Bottom row 3Ø20, its detail rows:
// - capacity: d = 600 - 35 - 10 - 10 = 545; eps_s = 43.5 permille: sigma_s = 434.8 + 727.2 x 0.04132 =
//   464.8; Fs = 942.5 x 464.8 = 438.1 kN, taken by the layer over 800: x = 438.1e3 / (0.8095 x 16.67 x
//   800) = 40.6 < 60; z = 545 - 0.416 x 40.6 = 528.1; MRd = 438.1 x 0.5281 = 231.4 kNm.
// - 7.3.3 (XC3, Dutch annex wmax = 0.3 kx, kx = cnom / cmin,dur = 25 / 20 = 1.25 with the cmin,dur of class
//   S3 that the cover printout shows: wmax 0.375): the bars lie (300 - 2 x 35 - 20) / 2 = 105 apart; Table
//   7.3N at 0.375 (spacings 137.5 at 320 and 87.5 at 360 N/mm2) allows 320 + 32.5 / 50 x 40 = 346 N/mm2;
//   Table 7.2N allows less for Ø20: 346 holds, and the crack detail's bar level stands at it at MR. Its
//   concrete is linear there, by Ecm: the top -0.310 permille x 31 476 = -9.8 in the layer, at 540 -0.086
//   permille -2.7 in the layer and -2.9 in the C35/45 (34 077), none below the neutral axis at 517.1; so the
//   web's outline has its ends and 517.1 (7 points), the layer's its ends (5).
// - the cracking moment of the top face (remark 6): its tension fibre lies in the C25/30 layer, fctm 2.565;
//   the gross section with the layer by Ecm has zc = 368.8 and I = 8.831e9 mm4, W = I / (600 - 368.8) =
//   38.20e6 mm3: Mcr = 97.98 kNm. 4Ø10 (MRd 64.5) lies below it and gets "6", 4Ø12 (114.5) does not.
// - 7.3.2, hogging (the larger): the uncracked gross section, the layer by Ecm (C25/30 31 476, C35/45
//   34 077): zc = 368.8, hcr = 231.2. The flange 800 x 200 counts over its whole width: Fcr = 243.3 kN
//   (stresses from 0 at zc to fctm 2.565 of the layer at the top, the C35/45 by 34 077 / 31 476), kc = 0.9
//   Fcr / (160 000 x 2.565) = 0.534, k = 0.65: 284.6 mm2; the web below it, 300 x (400 - 368.8) = 9 361 mm2,
//   kc 0.4, k 0.79 with its own fctm 3.21: 19.0 mm2; As,min = 303.6 mm2.
// - shear: no longitudinal area is given; every value of the block takes the page's effective height 600 -
//   35 - 10 - 12.5 = 542.5. The layer lies within d and is the weaker concrete: vRd,c = vmin = 0.035 k^1.5
//   sqrt(25) with k = 1 + sqrt(200 / 542.5) = 1.6072: 0.3566; VRd,c = 300 x 0.3566 x 542.5 = 58.03 kN (the
//   C35/45 gave 0.4219, 68.66 kN); z = 0.9 d = 488.2, vRd,max = 0.9 x 0.6 (1 - 25 / 250) x 16.67 / 2.9 =
//   2.793 (3.737), and message 135 says so.
TEST(Golden, TBeam)
{
    EXPECT_EQ(R"(
kxMax 0.6169  Asmin 303.6  AswMin 284.0  McrBoven 97.98  McrOnder -71.00
face 0  bits 0x20
4Ø10                                  314    64.5    61.0   551 0.0440 0.0007  10.0 0 6
4Ø12                                  452   114.5    76.3   543 0.0677 0.0010  12.0 0 
face 1  bits 0x00
2Ø16                                  402  -101.0   -72.4   539 0.0399 0.0009  16.0 0 
3Ø16                                  603  -150.6  -108.9   536 0.0526 0.0014  16.0 0 
2Ø20                                  628  -156.1   -97.1   533 0.0543 0.0014  20.0 0 
3Ø20                                  942  -231.4  -168.6   528 0.0745 0.0022  20.0 0 
2Ø25                                  982  -238.8  -139.3   525 0.0777 0.0023  25.0 0 
3Ø25                                 1473  -344.8  -268.0   517 0.1139 0.0034  25.0 0 
3Ø25                  2Ø25          2454  -525.5  -403.3   481 0.1782 0.0059  25.0 0 
shear bw 300 h 600 Asl 0.0 d 542.5 [] vRdc 0.357 VRdc 58030 vRdmax 2.793 VRdmax 454578 z 488.2 1/3
stirrups legs 2 Asw 157.1
  s 300 vRds 1.707 VRds 277877
  s 250 vRds 2.049 VRds 333453
  s 200 vRds 2.561 VRds 416816
  s 150 vRds 3.415 VRds 555755
  s 100 vRds 5.122 VRds 833632
  s 50 vRds 10.244 VRds 1667264
  message 135
detail 1/0 3Ø20    toestand 1004 xu 40.6 d 545.0 z 528.1 vezel 600.0 rek 0.048239 -0.003500 MR 0.0
  nivo 0 600.0 -0.003500 -16.7 583.1 -438097 0.0
  nivo 0 540.0 0.001674 0.0 540.0 -0 0.0
  nivo 0 540.0 0.001674 0.0 540.0 0 0.0
  nivo 1 55.0 0.043496 464.8 55.0 438097 942.5
  nivo 0 0.0 0.048239 0.0 0.0 0 0.0
  outline 5 points
  outline 11 points
detail 1/1 3Ø20    toestand 1000 xu 82.9 d 545.0 z 517.1 vezel 0.0 rek 0.001936 -0.000310 MR -168.6
  nivo 0 600.0 -0.000310 -9.8 575.7 -299303 0.0
  nivo 0 540.0 -0.000086 -2.9 532.4 -26794 0.0
  nivo 0 540.0 -0.000086 -2.7 540.0 0 0.0
  nivo 1 55.0 0.001730 346.0 55.0 326097 942.5
  nivo 0 0.0 0.001936 0.0 0.0 0 0.0
  outline 7 points
  outline 5 points
)",
              Table("t-beam-compression-layer.vlb"));
}

// The example T-beam with thinner flanges. Its top bars (Ø10 and Ø12 on stirrups Ø10, cover 25) lie 45 and 47
// mm deep and need the bottom face's cnom (XC3) under them, of the concrete between them and the underside:
// that reaches through the 60 mm layer, so C25/30 (S4, cmin,dur 25, cnom 30): 75 and 77 mm. Flanges of 65
// hold none of the top face's bars (nor does the I-section's rule give room, 2 x 35 + 2 x 45 + 10 = 170):
// its stored combinations are refused by name, and the bottom face, in the web, is computed as before.
// Flanges of 75 hold the Ø10 but not the Ø12.
TEST(Golden, TBeamWhoseFlangesHoldNotAllItsBars)
{
    auto weigering = [](const char* staven, int flens, int minimum)
    {
        return "refused Top face, " + std::string(staven) +
               ": not computed, its bars do not lie within the concrete with their covers: h - h1 = " +
               std::to_string(flens) + " mm, it must be at least " + std::to_string(minimum) + " mm.\n";
    };
    const std::string dun = Table("t-beam-compression-layer.vlb",
                                  [](CVelbarnDoc& doc)
                                  {
                                      doc.geometrie.h1 = 535;
                                      doc.geometrie.h2 = 535;
                                  });
    EXPECT_NE(std::string::npos, dun.find("face 0  bits 0x00\n" +
                                          weigering("2\xC3\x98"
                                                    "10",
                                                    65, 75) +
                                          weigering("4\xC3\x98"
                                                    "10",
                                                    65, 75) +
                                          weigering("4\xC3\x98"
                                                    "12",
                                                    65, 77) +
                                          "face 1  bits 0x00\n2\xC3\x98"
                                          "16"))
        << dun;

    const std::string dikker = Table("t-beam-compression-layer.vlb",
                                     [](CVelbarnDoc& doc)
                                     {
                                         doc.geometrie.h1 = 525;
                                         doc.geometrie.h2 = 525;
                                     });
    EXPECT_NE(std::string::npos, dikker.find("\n4\xC3\x98"
                                             "10 "))
        << dikker;
    EXPECT_NE(std::string::npos, dikker.find(weigering("4\xC3\x98"
                                                       "12",
                                                       75, 77)))
        << dikker;
}

// The slab 1000 x 250, C25/30 (fcd 16.67, fctm 2.565), B500B, distribution bars Ø8 at cover 25, XC1.
// Bottom row Ø12-125 (8 bars, 904.8 mm2), its detail rows:
// - capacity: d = 250 - 25 - 8 - 6 = 211; eps_s = 21.1 permille: sigma_s = 434.8 + 727.2 x 0.01888 =
//   448.5; Fs = 405.8 kN; x = 405.8e3 / (0.8095 x 16.67 x 1000) = 30.1; z = 211 - 0.416 x 30.1 = 198.5;
//   MRd = 405.8 x 0.1985 = 80.5 kNm.
// - 7.3.3: Ø*s = 12 / (2.565/2.9 x 0.4 x 125 / (2 x 39)) = 21.2 gives 236 N/mm2 in Table 7.2N (wk 0.4);
//   the spacing 125 gives 320 + (150 - 125) / 50 x 40 = 340 in Table 7.3N; the larger, 340, holds.
// - shear: no longitudinal area; every value takes the page's effective height 209 = 250 - 25 - 8 - 8: k =
//   1 + sqrt(200 / 209) = 1.9782, vRd,c = vmin = 0.035 x 1.9782^1.5 x 5 = 0.4869, VRd,c = 1000 x 0.4869 x
//   209 = 101.8 kN; z = 0.9 d = 188.1.
TEST(Golden, Slab)
{
    EXPECT_EQ(R"(
kxMax 0.6169  Asmin 256.5  AswMin 800.0  McrBoven 26.72  McrOnder -26.72
face 0  bits 0x20
Ø 8-250                               201    15.8    12.6   210 0.0353 0.0009   8.0 0 6
Ø 8-200                               251    19.7    15.7   210 0.0406 0.0012   8.0 0 6
Ø10-200                               393    37.7    22.2   206 0.0656 0.0019  10.0 0 
Ø10-150                               524    49.4    33.6   205 0.0844 0.0025  10.0 0 
face 1  bits 0x00
Ø10-200                               393   -37.7   -22.2   206 0.0656 0.0019  10.0 0 
Ø10-150                               524   -49.4   -33.6   205 0.0844 0.0025  10.0 0 
Ø12-150                               754   -68.3   -47.7   200 0.1197 0.0036  12.0 0 
Ø12-125                               905   -80.5   -60.4   198 0.1425 0.0043  12.0 0 
Ø12-100                              1131   -98.4   -79.3   195 0.1768 0.0054  12.0 0 
Ø16-150                              1340  -113.2   -82.2   191 0.2105 0.0064  16.0 0 
Ø16-100                              2011  -160.4  -136.5   182 0.3129 0.0096  16.0 0 
shear bw 1000 h 250 Asl 0.0 d 209.0 [] vRdc 0.487 VRdc 101765 vRdmax 2.793 VRdmax 583759 z 188.1 1/3
stirrups legs 8 Asw 402.1
  s 300 vRds 1.311 VRds 274056
  s 250 vRds 1.574 VRds 328867
  s 200 vRds 1.967 VRds 411084
  s 150 vRds 2.623 VRds 548112
  s 100 vRds 3.934 VRds 822168
  s 50 vRds 7.868 VRds 1644337
detail 1/0 Ø12-125    toestand 1004 xu 30.1 d 211.0 z 198.5 vezel 250.0 rek 0.025592 -0.003500 MR 0.0
  nivo 0 250.0 -0.003500 -16.7 237.5 -405805 0.0
  nivo 1 39.0 0.021053 448.5 39.0 405805 904.8
  nivo 0 0.0 0.025592 0.0 0.0 0 0.0
  outline 9 points
detail 1/1 Ø12-125    toestand 0 xu 0.0 d 0.0 z 0.0 vezel 0.0 rek 0.000000 0.000000 MR -60.4
  crack type 1 sigmaS 340.0 wk 0.341 wmax 0.400 sigmaLim 340.0
)",
              Table("slab-250.vlb"));
}

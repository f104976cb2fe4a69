// The cases that two functions of one rule share, the clause function and the library's own older name
// of it: the scenario files of both run the same rows. Also the rows that the concrete rules' own tests
// (tests/krbet) check one by one where the scenario gives a single verdict.
#pragma once

namespace scenarios
{
// Texts of strength classes (EN2_Str2Betonkwaliteit, KRBET_Str2Betonkwaliteit): the strengths and the
// return code expected.
struct StrengthClassText
{
    const char* text;
    double first, second;
    int rcode;
};

inline constexpr StrengthClassText kStrengthClassTexts[] = {
    {"C5/10", 5, 10, 1},     {"C25/30", 25, 30, 1},     {"C25/35", 25, 35, 1},  {"C60/70", 60, 70, 1},
    {"C90/105", 90, 105, 1}, {"C200/255", 200, 255, 1}, {"LC30/33", 30, 33, 1}, {"LC80/88", 80, 88, 1},
    {"B25", 0, 0, 0},        {"25", 0, 0, 0},           {"C25x35", 25, 35, 1},  {"S25/35", 0, 0, 0},
    {"B25/35", 0, 0, 0},
};

// Relaxation losses by relaxation class at fpk 1000, an initial stress of 750 and 500 hours
// (EN2_P11_3_3_2, KRBET_Bepaal_Relaxatie_Verlies).
struct Relaxation
{
    int relaxationClass;
    double loss;
};

inline constexpr Relaxation kRelaxation[] = {{1, 43.214}, {2, 10.004}, {3, 21.043}, {0, 0}};

// Deep members of 5.3.1(3) by height, length and span (EN2_P11_5_3_1_h3_Is_Gedrongen,
// KRBET_Is_Gedrongen_Ligger).
struct DeepMember
{
    double h, l, l0;
    int deep;
};

inline constexpr DeepMember kDeepMembers[] = {
    {0, 0, 0, 0}, {300, 901, 0, 0}, {300, 899, 0, 1}, {300, 0, 601, 0}, {300, 0, 599, 1}};

// The upper bound of beta of Figure 6.21N by column position, with the return code
// (NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N, KRBET_BepaalVerhoudingsgetalPonsOmtrek).
struct BetaBound
{
    int position;
    double beta;
    int rcode;
};

inline constexpr BetaBound kBetaBounds[] = {{2, 1.5, 1}, {0, 1.15, 1}, {1, 1.4, 1}, {-1, 0, 0}};

// The largest tangential spacing of punching reinforcement of 9.4.3 at a slab thickness of 100, by the
// distances of its perimeter and of the first control perimeter (EN2_P11_9_4_3_St_Max,
// KRBET_BepaalTangentieleAfstandPonswapening).
struct TangentialSpacing
{
    double perimeter, controlPerimeter, spacing;
};

inline constexpr TangentialSpacing kTangentialSpacings[] = {{400, 401, 150}, {401, 400, 200}};

// Bond conditions of Figure 8.2 (0 good, 1 poor) by section height, bar position and angle
// (EN2_P11_8_4_2_Fig8_2, KRBET_bepaal_aanhechting).
struct Bond
{
    double height, position, angle;
    int condition;
};

inline constexpr Bond kBond[] = {
    {0, 0, 45, 0},     {0, 0, 65, 0},     {0, 0, 90, 0},     {249, 0, 44, 0},   {249, 0, 91, 0},
    {251, 249, 44, 0}, {251, 249, 91, 0}, {599, 249, 44, 0}, {599, 249, 91, 0}, {599, 251, 44, 1},
    {599, 251, 91, 1}, {601, 299, 44, 0}, {601, 299, 91, 0}, {601, 302, 44, 1}, {601, 302, 91, 1},
};

// The equivalent diameter of a bundle of equal bars, (8.14): vertical bars in compression or bars in a
// lap (EN2_P11_8_9_1_h2_frm_8_14, KRBET_BepaalFictieveKenmiddellijnBijBundels).
struct Bundle
{
    double phi;
    int bars, lap;
    double phiN;
};

inline constexpr Bundle kBundles[] = {
    {10, 1, 0, 10},    {10, 1, 1, 10},    {10, 2, 0, 14.14}, {10, 2, 1, 14.14},
    {10, 3, 0, 17.32}, {10, 3, 1, 17.32}, {10, 4, 0, 17.32}, {10, 4, 1, 20},
    {10, 5, 0, 17.32}, {10, 5, 1, 20},    {35, 2, 0, 49.5},  {35, 3, 0, 55},
};

// Sums of two reinforcement texts of type 2 at a width of 1000 (KRBET_add_wapcomb2WapComb): the texts and
// the text of their sum.
struct BarSum
{
    const char* first;
    const char* second;
    const char* sum;
};

inline constexpr BarSum kBarSums[] = {
    {"2x12", "1x12", "3x12"},
    {"2x12", "1x16", "2x12+1x16"},
    {"2x12+1x12", "1x12", "4x12"},
    {"1x12", "2x12+1x12", "4x12"},
    {"1x12+1x16", "2x12+1x12", "4x12+1x16"},
    {"1x12+1x12", "2x12+1x16", "4x12+1x16"},
    {"2x12+1x16", "1x12", "3x12+1x16"},
    {"2x12+1x16", "1x16", "2x12+2x16"},
    {"1x16+2x12", "1x16", "2x12+2x16"},
    {"2x12", "1x16+1x12", "3x12+1x16"},
    {"2x12", "1x12+1x16", "3x12+1x16"},
    {"2x12+2x16", "1x12+1x16", "3x12+3x16"},
    {"1x16+2x12", "1x12+1x16", "3x12+2x16"},
    {"1x16+2x12", "1x16+1x12", "3x12+2x16"},
    {"2x12+2x16", "1x16+1x12", "3x12+3x16"},
};
} // namespace scenarios

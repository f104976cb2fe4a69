// The EN 1991-1-1 scenario: the building-area category of a bar, the unit weights of Table A.1 and the use
// function of a bar by its category.
#include "scenario_frame.h"

#include <krunittest/krbel_scenarios.h>

namespace scenarios::en1_p11
{

bool BuildingAreaCategories(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    struct Case
    {
        SHORT barType;
        int use;
        int loadCase;
        SHORT category;
    };
    static constexpr Case cases[] = {
        {0, 0, 2, 0},  {1, 1, 2, 0},   {2, 4, 2, 1},  {3, 8, 2, 2},  {3, 21, 2, 3},    {2, 10, 2, 4},
        {1, 10, 2, 4}, {1, 13, 2, 5},  {2, 14, 2, 6}, {3, 15, 2, 7}, {3, 17, 2, 8},    {2, 0, 2, 0},
        {4, 0, -1, 0}, {6, 0, -1, 12}, {8, 0, -1, 8}, {9, 0, -1, 1}, {-999, 0, -1, 0},
    };
    bool ok = true;
    for (const Case& c : cases)
        ok &= TESTPROC_EN1_P11_GetBuildingAreaCategory(context, c.barType, c.use, c.loadCase, c.category);
    return ok;
}

bool UnitWeights(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    struct Case
    {
        SHORT material;
        BOOL reinforced;
        double weight;
    };
    static constexpr Case cases[] = {
        {2, FALSE, 24}, {2, TRUE, 25}, {11, FALSE, 20}, {11, FALSE, 20}, {1, FALSE, 0}};
    bool ok = true;
    for (const Case& c : cases)
        ok &= TESTPROC_EN1_P11_Bijlage_A_Tabel_A1(context, c.material, c.reinforced, c.weight, kTolerance);
    return ok;
}

// The category 8 of a bar of type 1 has the use 17 under code 2 and 16 under every other code.
bool UseFunctions(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    struct Case
    {
        SHORT category;
        SHORT barType;
        int use;
        int status;
    };
    const int categoryEightUse = IsDutch(NormCode()) ? 17 : 16;
    const Case cases[] = {
        {16, 0, 0, 0},  {16, 2, 3, 0},  {16, 3, 3, 0},  {2, 1, 9, 0},
        {3, 1, 21, 0},  {1, 1, 4, 0},   {5, 1, 13, 0},  {0, 1, 1, 0},
        {4, 1, 10, 0},  {6, 1, 14, 0},  {7, 1, 15, 0},  {8, 1, categoryEightUse, 0},
        {16, 1, 0, 1},  {16, 4, 19, 0}, {16, 5, 19, 0}, {16, 6, 19, 0},
        {16, 7, 17, 0}, {16, 8, 17, 0}, {16, 9, 20, 0}, {16, 10, 0, 2},
    };
    bool ok = true;
    for (const Case& c : cases)
        ok &= TESTPROC_KRBEL_BepaalEurocodeStaafGebruiksfunktie(context, c.category, c.barType, c.use,
                                                                c.status);
    return ok;
}
} // namespace scenarios::en1_p11

bool TEST_EN1_P11(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord*)
{
    using namespace scenarios;
    using namespace scenarios::en1_p11;
    bool ok = true;
    ok &= BuildingAreaCategories(context);
    ok &= UnitWeights(context);
    ok &= UseFunctions(context);
    return ok;
}

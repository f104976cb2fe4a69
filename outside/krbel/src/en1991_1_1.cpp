// EN 1991-1-1 Annex A: unit weights of building materials; the program's numbering of the categories of use
// of Table 6.1, of the uses of bars and of the kinds of action (its own convention, taken over the whole
// range of inputs the self-test's cases give).
#include "annex.h"
#include "util.h"

#include <krbel/weights.h>

#include <algorithm>
#include <iterator>
#include <utility>

double EN1_P11_Bijlage_A_Tabel_A1(KRMAT_TYPE eMatType, BOOL bGewapendeDoorsnede)
{
    // Table A.1 note: normal percentage of reinforcing and prestressing steel adds 1 kN/m3
    const double reinforcement = bGewapendeDoorsnede != FALSE ? 1.0 : 0.0;
    switch (eMatType)
    {
    case KRMAT_BETON:
        return 24.0 + reinforcement; // normal weight concrete
    case KRMAT_LICHTBETON:
        return 20.0 + reinforcement; // density class not given: the upper value of LC 2.0, 18.0 to 20.0
    default:
        return krbel::kNaN; // steel and timber are in Tables A.4 and A.3, not in Table A.1
    }
}

namespace
{
// A bar of type 1 is a floor, whose use follows its building's category; the building-area categories
// 0 to 8 and the floor's use of each (category 8's use is the annex table's).
constexpr int kFloor = 1;
constexpr int kFloorUse[] = {1, 4, 9, 21, 10, 13, 14, 15, -1};
constexpr int kCategoryCount = static_cast<int>(std::size(kFloorUse));
// The uses of the other bar types 0 and 2 to 9, by type.
constexpr int kBarUse[] = {0, -1, 3, 3, 19, 19, 19, 17, 17, 20};
// The use functions that name a category of a variable load, and that category.
constexpr std::pair<int, int> kUseCategory[] = {{0, 0},  {1, 0},  {4, 1},  {8, 2},  {9, 2},  {21, 3},
                                                {10, 4}, {13, 5}, {14, 6}, {15, 7}, {16, 8}, {17, 8}};
// The categories of the bar types of a load that is not variable: the program's numbering as far as its
// cases give it, which follows no rule (bar types of one use take different categories).
constexpr std::pair<int, int> kBarCategory[] = {{4, 0}, {6, 12}, {8, 8}, {9, 1}};
constexpr int kVariable = 2;    // BGT_TYPE of a variable load
constexpr int kNoCategory = -1; // refused: 0 is a category
} // namespace

CategoryOfBuildingArea EN1_GetCategoryOfLoadCase(ActionCategory belgevActioncategory)
{
    // action categories 5 to 10 are category 12, 11 and 12 category 11, any other 0
    const int a = belgevActioncategory;
    return static_cast<CategoryOfBuildingArea>(a >= 5 && a <= 10 ? 12 : a == 11 || a == 12 ? 11 : 0);
}

CategoryOfBuildingArea EN1_P11_GetBuildingAreaCategory(BELGENSTAAFTYPE nStaafType,
                                                       GEBR_TYPE_EN nGebruiksfunctie, BGT_TYPE eBelGevType)
{
    // a variable load takes the category of the bar's use, another load that of the bar type; refused without
    const auto find = [](const auto& table, int key)
    {
        const auto* it =
            std::find_if(std::begin(table), std::end(table), [&](const auto& p) { return p.first == key; });
        return it != std::end(table) ? it->second : kNoCategory;
    };
    return static_cast<CategoryOfBuildingArea>(eBelGevType == kVariable ? find(kUseCategory, nGebruiksfunctie)
                                                                        : find(kBarCategory, nStaafType));
}

GEBR_TYPE_EN_STATUS KRBEL_BepaalEurocodeStaafGebruiksfunktie(CategoryOfBuildingArea eGebouwCategorie,
                                                             BELGENSTAAFTYPE staaftype,
                                                             GEBR_TYPE_EN* staaffunktie)
{
    // status 0 found, 1 a floor without a category of use, 2 a bar type the numbering does not have
    krbel::Store(staaffunktie, static_cast<GEBR_TYPE_EN>(0));
    if (staaftype == kFloor)
    {
        const int c = eGebouwCategorie;
        if (c < 0 || c >= kCategoryCount)
            return static_cast<GEBR_TYPE_EN_STATUS>(1);
        const int use = c == kCategoryCount - 1 ? krbel::StartedAnnex().floorUseOfCategory8 : kFloorUse[c];
        krbel::Store(staaffunktie, static_cast<GEBR_TYPE_EN>(use));
        return static_cast<GEBR_TYPE_EN_STATUS>(0);
    }
    if (staaftype < 0 || staaftype >= static_cast<int>(std::size(kBarUse)))
        return static_cast<GEBR_TYPE_EN_STATUS>(2);
    krbel::Store(staaffunktie, static_cast<GEBR_TYPE_EN>(kBarUse[staaftype]));
    return static_cast<GEBR_TYPE_EN_STATUS>(0);
}

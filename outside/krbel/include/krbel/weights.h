// EN 1991-1-1: densities, self-weight and imposed loads of buildings.
#pragma once

#include <krbel/types.h>

extern "C"
{

    // EN 1991-1-1 Annex A Table A.1: unit weight of concrete [kN/m3]; NaN for a material not in Table A.1.
    double EN1_P11_Bijlage_A_Tabel_A1(KRMAT_TYPE eMatType, BOOL bGewapendeDoorsnede);

    // The program's numbering of the categories of use of EN 1991-1-1 Table 6.1, of the uses of bars and of
    // the kinds of action (its own convention, over the inputs its self-test gives).
    // The building-area category of an action category: 5 to 10 give 12, 11 and 12 give 11, any other 0.
    CategoryOfBuildingArea EN1_GetCategoryOfLoadCase(ActionCategory belgevActioncategory);
    // The category of a variable load (load-case type 2) from the bar's use, of another load from the bar
    // type (4, 6, 8 and 9); -1 (refused) for a use or type that names none.
    CategoryOfBuildingArea EN1_P11_GetBuildingAreaCategory(BELGENSTAAFTYPE nStaafType,
                                                           GEBR_TYPE_EN nGebruiksfunctie,
                                                           BGT_TYPE eBelGevType);
    // The use of a bar: a floor (type 1) by its building's category 0 to 8 (category 8 by the annex table),
    // another type by the type. Status 0, 1 for a floor of another category, 2 for an unknown bar type (the
    // use 0 then).
    GEBR_TYPE_EN_STATUS KRBEL_BepaalEurocodeStaafGebruiksfunktie(CategoryOfBuildingArea eGebouwCategorie,
                                                                 BELGENSTAAFTYPE staaftype,
                                                                 GEBR_TYPE_EN* staaffunktie);
}

// The concrete user-interface functions' suite: the release and the column head of the punching check.
#include <krfrmlib/identity.h>
#include <krlib/krlib.h>
#include <krlib/norm.h>
#include <krunittest/suites.h>
#include <krunittest/wrappers.h>

namespace
{
void TESTMAIN_KRBET_UI(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    const double tol = 0.001;
    char path[260] = {};
    MvLib_UnitTest_GetLogPath("2bet_ui-unittest.log.htm", norm->sNorm, path, sizeof path);
    MvLib_UnitTest_OpenLog(context, path, &norm->bTestModus);
    TESTPROC_Rel_Info_KRBET_UI(context, Rel_Info_KRBET_UI(), tol);
    // Column shape (0 rectangular, 1 round), head height, dimension 1, dimension 2, head present.
    struct Head
    {
        int shape;
        double height, dimension1, dimension2;
        int present;
    };
    const Head heads[] = {{0, 0, 0, 0, 0},       {0, 150, 0, 0, 0},    {0, 0, 250, 0, 0}, {0, 150, 250, 0, 0},
                          {0, 150, 250, 200, 1}, {1, 0, 0, 0, 0},      {1, 150, 0, 0, 0}, {1, 0, 250, 0, 0},
                          {1, 150, 250, 0, 1},   {1, 150, 250, 200, 1}};
    for (const Head& h : heads)
        TESTPROC_KRBET_UI_Pons_IsKolomKopAanwezig(context, h.shape, h.height, h.dimension1, h.dimension2,
                                                  h.present, tol);
    MvLib_UnitTest_CloseLog(context, &norm->bTestModus);
}
} // namespace

int KRBET_UI_Unit_Test(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    NormFnRecord none;
    NormFnRecord* norm = KRLIB_GetNormFnPointer(DOMEIN_BETON);
    TESTMAIN_KRBET_UI(context, norm != nullptr ? norm : &none);
    return MvLib_UnitTest_NonNegative(context->iAantalFout);
}

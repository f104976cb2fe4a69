// One row of the reinforcement table for the beam b = 300, h = 500, C30/37, B500B, 4 Ø16 at 50 mm,
// recommended values, as the calculation computes it: bars set, the capacity with the minimum-reinforcement
// statuses, kx from the diagram, and the crack check with MR (crack widths, or control of cracking without
// calculation).
#include "section_fixture.h"

#include <krbet/cracking.h>

#include <benchmark/benchmark.h>

using namespace krbet_test;

namespace
{

void Row(benchmark::State& state, int crackType)
{
    TestSection t(NORM_EC_CEN, 30.0, SPAN_REK_BETON_PARABOOL, 500.0, 0.05, SPAN_REK_STAAL_STIJGEND);
    t.AddRectangle(0, 0, 300, 500);
    t.SetConcrete();
    const std::vector<Bar> bars = krbet_test::Row(4, 16, 50, 50, 250);
    const double afstand[2] = {42.0, 34.0}, nominaal[2] = {35.0, 25.0};
    for (auto _ : state)
    {
        t.SetBars(bars);
        KRBET_Bepaal_Drsn_Grootheden(&t.normRec, &t.drsn, 6, 0, 0, 0);
        double MRd = 0.0;
        const int status = t.Capacity(-2.0, &MRd, nullptr, 0.0, 1);
        const KRBET_MNK_DIAGRAM& d =
            t.Diagram(status == KRBET_STATUS_MCR_EN && t.Diagram(5).nPunten > 0 ? 5 : 0);
        const double kx = d.pPunten[0].xu / d.pPunten[0].d;
        double MR = 0.0;
        if (crackType == 2)
        {
            KRBET_SCHEURWIJDTE w{};
            KRBET_TUSSENRESULTATEN tussen{};
            int crackStatus = 1;
            KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, MIL_XC3, afstand, nominaal, 0, 2, 0.0, -1.0, 1, 0,
                                      0, 0, 23, &MR, &w, &crackStatus, &tussen);
            EN2_Delete_TussenResultaten(&tussen);
        }
        else
        {
            double x[7];
            KRBET_Scheur_Volledig(&t.normRec, &t.drsn, MIL_XC3, afstand, nominaal, 2, 0.0, -1.0, 2, &x[0],
                                  &x[1], &x[2], &x[3], &x[4], &x[5], &MR, &x[6], nullptr);
        }
        benchmark::DoNotOptimize(MRd);
        benchmark::DoNotOptimize(kx);
        benchmark::DoNotOptimize(MR);
    }
}

void BM_TableRowCrackWidth(benchmark::State& state)
{
    Row(state, 2);
}
BENCHMARK(BM_TableRowCrackWidth);

void BM_TableRowCrackControl(benchmark::State& state)
{
    Row(state, 1);
}
BENCHMARK(BM_TableRowCrackControl);

} // namespace

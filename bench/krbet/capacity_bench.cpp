// One moment capacity (the ultimate state of the direction asked, with its point in diagram 0) of a beam and
// of a T-section.
#include "section_fixture.h"

#include <benchmark/benchmark.h>

using namespace krbet_test;

namespace
{

void Run(benchmark::State& state, TestSection& t)
{
    for (auto _ : state)
    {
        double MRd = 0.0;
        benchmark::DoNotOptimize(t.Capacity(-2.0, &MRd));
        benchmark::DoNotOptimize(MRd);
    }
}

// b = 300, h = 500, C30/37, B500B, 4 Ø16 at 50 mm, parabola-rectangle, inclined steel branch.
void BM_CapacityBeam(benchmark::State& state)
{
    TestSection t(NORM_EC_CEN, 30.0, SPAN_REK_BETON_PARABOOL, 500.0, 0.05, SPAN_REK_STAAL_STIJGEND);
    t.AddRectangle(0, 0, 300, 500);
    t.SetConcrete();
    t.SetBars(Row(4, 16, 50, 50, 250));
    Run(state, t);
}
BENCHMARK(BM_CapacityBeam);

// T-section: flange 1000 x 150, web 400, h = 800; two layers of 8 Ø20 at 60 and 110 mm.
void BM_CapacityTSection(benchmark::State& state)
{
    TestSection t(NORM_EC_CEN, 30.0, SPAN_REK_BETON_PARABOOL, 500.0, 0.05, SPAN_REK_STAAL_STIJGEND);
    t.AddTee(1000, 150, 400, 800);
    t.SetConcrete();
    std::vector<Bar> bars = Row(8, 20, 60, 345, 655);
    const std::vector<Bar> second = Row(8, 20, 110, 345, 655);
    bars.insert(bars.end(), second.begin(), second.end());
    t.SetBars(bars);
    Run(state, t);
}
BENCHMARK(BM_CapacityTSection);

} // namespace

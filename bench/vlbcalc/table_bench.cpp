// The whole table of the rectangular beam 300 x 500, C30/37, B500B with full candidate lists of both faces
// (1,000 combinations each): generation with fit check and filter, then per combination the bars, the
// capacity with its statuses, kx, the ratio and the crack check with MR, the rows and remarks, details of
// ten combinations per face, the section-wide results and the shear part with six stirrup spacings.
// Argument: the crack calculation (1 control without calculation, 2 crack widths).
#include <vlbcalc/BetonRekenen.h>

#include <benchmark/benchmark.h>
#include <krbet/types.h>
#include <krdlg/dekking.h>
#include <krlib/krlib.h>

#include <cstdlib>

namespace
{
CalculationInput Beam(int crackType)
{
    CalculationInput in;
    in.norm = NORM_EC_NL;
    in.breedte = 300;
    in.hoogte = 500;
    in.betonKwaliteit = 30.0;
    in.betonNaam = "C30/37";
    in.staalSoort = 5;
    in.detailleringsEisen = 0; // every candidate stays, fitting or not
    for (CalculationInput::Vlak& v : in.vlak)
    {
        v.diameters = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32};
        v.diamVariatie = 3;
        v.tussenruimte = 0; // with the detailing rules off: the full lists of 1,000
        v.wap2eLaag = 1;
    }
    in.beugelDiameter = 8;
    in.beugelAfstanden = {300, 250, 200, 150, 100, 50};
    in.oppLangswapening = 942;
    in.langswapening = "3\xD8"
                       "20";
    in.posLangswapening = 449.5;
    in.milieuKlasse[0] = in.milieuKlasse[1] = MIL_XC1;
    in.dekkingBeugel[0] = in.dekkingBeugel[1] = 30;
    for (int R = 0; R < 2; ++R)
        InitMinimumDekkingBetgeg(in.minDekking, R, in.milieuKlasse[R], in.beugelDiameter, in.grootsteKorrel,
                                 in.referentiePeriode, 0, 0, 0, in.betonKwaliteit, in.betonNaam, 6, 2, 0);
    // The filter is on, with area bounds that every candidate meets.
    in.filter.toepassen = 1;
    in.filter.minOppervlakSelectie = 1;
    in.filter.minOppervlak = 1;
    in.scheurBerekeningsType = crackType;
    return in;
}

// The combinations page's generation: section, steels for the filter, the lists of both faces.
void Generate(const CalculationInput& in, std::unique_ptr<CWapeningCombinatieArray> lists[2])
{
    CBetonRekenen calc;
    calc.ReadInput(in);
    calc.CreateSection(0, 0, in.hoogte, in.breedte, 0, 0, 0, 0, 0, in.betonKwaliteit,
                       in.betonKwaliteitDruklaag);
    calc.CreateLongitudinalSteel(in.staalSoort);
    calc.CreateShearSteel(std::atoi(in.staalSoortBeugel));
    for (int R = 0; R < 2; ++R)
    {
        const CalculationInput::Vlak& v = in.vlak[R];
        lists[R] = calc.GenerateCombinations(R, v.diameters.data(), static_cast<int>(v.diameters.size()),
                                             calc.GetSectionWidth(R, 1), v.tussenruimte, v.diamVariatie,
                                             v.wap2eLaag);
        for (INT_PTR i = 0; i < lists[R]->GetSize(); ++i)
        {
            lists[R]->ElementAt(i).buiging = 1;
            lists[R]->ElementAt(i).detail = i % 100 == 0 ? 1 : 0;
        }
    }
    calc.FreeSection();
}

// The main frame's run: read, calculate, free.
CBerekeningResultaat Calculate(const CalculationInput& in, std::unique_ptr<CWapeningCombinatieArray> lists[2])
{
    CBetonRekenen calc;
    calc.ReadInput(in);
    calc.SetCombinaties(0, lists[0].get());
    calc.SetCombinaties(1, lists[1].get());
    CBerekeningResultaat r = calc.CalculateTable();
    calc.FreeSection();
    return r;
}

void WholeTable(benchmark::State& state)
{
    Init_Beton_Dlls(nullptr, NORM_EC_NL, KRLIB_GetNormFnPointer(DOMEIN_BETON));
    const CalculationInput in = Beam(static_cast<int>(state.range(0)));
    size_t rows = 0;
    for (auto _ : state)
    {
        std::unique_ptr<CWapeningCombinatieArray> lists[2];
        Generate(in, lists);
        CBerekeningResultaat r = Calculate(in, lists);
        rows = r->regels[0].size() + r->regels[1].size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(WholeTable)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Where the time goes: the generation alone.
void Generation(benchmark::State& state)
{
    Init_Beton_Dlls(nullptr, NORM_EC_NL, KRLIB_GetNormFnPointer(DOMEIN_BETON));
    const CalculationInput in = Beam(1);
    for (auto _ : state)
    {
        std::unique_ptr<CWapeningCombinatieArray> lists[2];
        Generate(in, lists);
        benchmark::DoNotOptimize(lists);
    }
}
BENCHMARK(Generation)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
} // namespace

namespace
{
// Where a row's time goes, for 4Ø16 at the bottom: 0 the bars, 1 the section quantities, 2 the capacity
// with its minimum-reinforcement statuses, 3 kx and the ratio, 4 the crack check with MR and the cover.
void RowSteps(benchmark::State& state)
{
    Init_Beton_Dlls(nullptr, NORM_EC_NL, KRLIB_GetNormFnPointer(DOMEIN_BETON));
    const CalculationInput in = Beam(1);
    CBetonRekenen calc;
    calc.ReadInput(in);
    calc.CreateSection(0, 0, in.hoogte, in.breedte, 0, 0, 0, 0, 0, in.betonKwaliteit,
                       in.betonKwaliteitDruklaag);
    calc.CreateLongitudinalSteel(in.staalSoort);
    calc.CreateShearSteel(500);
    structWapeningCombinatie c;
    c.aantal1 = 4;
    c.diameter1 = 16;
    const int step = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        calc.SetBeamBars(c, 1);
        if (step >= 1)
            calc.DetermineSectionQuantities(6);
        double MRd, z;
        if (step >= 2)
            calc.GetMomentCapacity(1, &MRd, &z);
        if (step >= 3)
            benchmark::DoNotOptimize(calc.GetKx(1, 0) + calc.GetReinforcementRatio(1, 0, 804));
        if (step >= 4)
        {
            CombinatieWaarden w;
            calc.CrackCheck(1, c, w);
        }
    }
}
BENCHMARK(RowSteps)->DenseRange(0, 4);
} // namespace

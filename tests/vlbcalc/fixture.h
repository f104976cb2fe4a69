// Projects for the calculation tests: the input of the rectangular beam, the T-beam with a compression
// layer and the slab, built as the input pages hold them.
#pragma once

#include <krbet/types.h>
#include <krlib/krlib.h>
#include <vlbcalc/BetonRekenen.h>

#include <string>

namespace vlbcalc_test
{
// Starts the concrete rules under a norm code for the life of the object; the norm before comes back, also
// after a calculation started them under its input's norm.
class Norm
{
public:
    explicit Norm(SHORT code) : m_vorige(KRBET_GetGestarteNorm())
    {
        Init_Beton_Dlls(nullptr, code, KRLIB_GetNormFnPointer(DOMEIN_BETON));
    }
    ~Norm()
    {
        if (m_vorige != 0)
            Init_Beton_Dlls(nullptr, m_vorige, KRLIB_GetNormFnPointer(DOMEIN_BETON));
        else
            Desel_Beton_Dlls(KRLIB_GetNormFnPointer(DOMEIN_BETON));
    }
    Norm(const Norm&) = delete;
    Norm& operator=(const Norm&) = delete;

private:
    SHORT m_vorige;
};

// The cover records as the cover page starts them, from the rest of the input.
void InitCoverRecords(CalculationInput& in);

// Rectangular beam 300 x 500, C30/37, B500B, XC1 both faces.
CalculationInput Beam();
// The beam in a shape of the geometry page with its dimensions (H2 the width labelled b2, B2 the height
// labelled h2): side cover 25 + stirrup 8, s = 33; stirrup covers 25 + 8, ct = cb = 33.
CalculationInput Shape(int vorm, int B, int H, int B1, int H1, int H2, int B2, int elementType = 0);
// T-beam with a compression layer.
CalculationInput TBeam();
// Slab 1000 x 200 with spacing lists.
CalculationInput Slab();
// U-beam 600 x 1000 (U1, shape 11, with its slot at the top; U2, 12, at the bottom): a slot 200 wide and
// 700 deep between two legs of 200, side cover 30 and stirrups Ø8 (124 mm between each leg's stirrups),
// largest grain 16 (least clear distance max(Ø, 21, 20)).
CalculationInput USection(int vorm);

// A combination of layer 1 (and optionally layer 2), marked for the table, fitting.
structWapeningCombinatie Comb(int n1, double d1, int n1b = 0, double d1b = 0.0, int n2 = 0, double d2 = 0.0);

// The generated lists of both faces as the combinations page makes them, every combination in the table.
struct Lists
{
    std::unique_ptr<CWapeningCombinatieArray> face[2];
};
Lists Generate(const CalculationInput& in);

// Text of a whole result for comparison with a golden: rows, remarks, shear block and details.
std::string Dump(const structBerekeningResultaat& r);
} // namespace vlbcalc_test

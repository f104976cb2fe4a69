// A beam whose shear block follows the effective height the user gives, and the lines its printout holds
// at heights near both ends of the range and either side of half the section's height.
#pragma once

#include "fixture_writer.h"

#include <string>
#include <vector>

namespace fixture
{
// Beam 300 x 600, C35/45 without a compression layer, Dutch annex (its shear values are the recommended
// ones), Asl 942.5 mm2 (3Ø20) at the effective height d given, z from MRd (parabola-rectangle, steel with a
// horizontal branch), theta 21.8 degrees (cot 2.5), stirrups Ø10 of 500 at 250 and 125; covers 30 and 35
// with the stirrups: d may lie between 40 and 555 mm.
inline Project TypedDepthBeam(double d)
{
    Project p;
    p.vorm = 0;
    p.breedte = 300;
    p.druklaag = 0;
    p.filterFlags[0] = 0;
    p.oppLangswapening = 942.5;
    p.langswapening = "3x20";
    p.posLangswapUser = 1;
    p.posLangswapening = d;
    p.inwendigeHefboomsArm = 1;
    p.typeSpanRekBeton = 3;
    p.typeSpanRekStaal = 1;
    p.theta = 21.80141;
    p.staalSoortBeugel = "500";
    p.beugelSnedeBerekening = 0;
    return p;
}

// The lines of the shear block at d, by hand (EN 1992-1-1 6.2.2(1), 6.2.3(3)): k = min(1 + sqrt(200 / d),
// 2), rho_l = min(942.5 / (300 d), 0.02), vRd,c = 0.12 k (100 rho_l 35)^(1/3) (above vmin), VRd,c = vRd,c
// 300 d; z = d - 99/238 x for the parabola-rectangle block (17/21 x 300 x 23.333 x) against the bar, x =
// 72.31 where it yields, at d = 40 elastic at eps_cu2 (x = 31.49); vRd,max = (z / d) 0.516 x 23.333 / 2.9,
// VRd,max = vRd,max 300 d:
// - d 40: k 2, rho_l 0.02, vRd,c 0.9891, VRd,c 11.87 kN, z 26.90, vRd,max 2.7924, VRd,max 33.51 kN
// - d 299: k 1.8179, rho_l 0.01051, vRd,c 0.7254, 65.07 kN, z 268.92, vRd,max 3.7340, 334.94 kN
// - d 301: k 1.8151, rho_l 0.01044, vRd,c 0.7227, 65.26 kN, z 270.92, vRd,max 3.7368, 337.44 kN
// - d 555: k 1.6003, rho_l 0.00566, vRd,c 0.5196, 86.52 kN, z 524.92, vRd,max 3.9267, 653.80 kN
// Below half the height the block was that of 600 - d (d 40 printed z 524.9, vRd,c 0.52, VRd,c 6 kN).
struct TypedDepthBlock
{
    double d;
    std::vector<std::string> lines;
};

inline std::vector<TypedDepthBlock> TypedDepthBlocks()
{
    auto block = [](double d, const char* dText, const char* z, const char* vRdc, const char* vRdmax,
                    const char* VRdc, const char* VRdmax)
    {
        return TypedDepthBlock{d,
                               {std::string("Effective height               : ") + dText + " [mm]",
                                std::string("Inner lever arm z         : ") + z + " [mm] (MRd)",
                                std::string("vRd,c     [N/mm2] : ") + vRdc + vRdc,
                                std::string("vRd,max   [N/mm2] : ") + vRdmax + vRdmax,
                                std::string("VRd,c        [kN] : ") + VRdc + VRdc,
                                std::string("VRd,max      [kN] : ") + VRdmax + VRdmax}};
    };
    return {block(40, "40.0", " 26.9", " 0.99 ", " 2.79 ", "   12 ", "   34 "),
            block(299, "299.0", "268.9", " 0.73 ", " 3.73 ", "   65 ", "  335 "),
            block(301, "301.0", "270.9", " 0.72 ", " 3.74 ", "   65 ", "  337 "),
            block(555, "555.0", "524.9", " 0.52 ", " 3.93 ", "   87 ", "  654 ")};
}
} // namespace fixture

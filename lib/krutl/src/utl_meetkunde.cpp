// Points and lines, volumes and sections.
#include <krutl/utl.h>

#include <algorithm>
#include <cmath>
#include <utility>

// Works out lengths, point-to-line distances and a few solid and section formulas. The line
// functions build on one decomposition of a point into a distance across the line and one along
// it: projection turns the second into a foot point, and the collinearity test checks both against
// margins.
extern "C" double BepaalLijnLengte(double x1, double y1, double x2, double y2)
{
    return std::sqrt((y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1));
}

extern "C" double BepaalLijnLengte3D(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return std::sqrt((y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1) + (z2 - z1) * (z2 - z1));
}

// The distance across is positive to the right of the direction i to j; the distance along is
// measured from i. For (0,0) to (10,0) and point (3,-2) they are 2 and 3. The result is true when
// the foot falls on the segment, with a slack of 0.0001 of its length.
extern "C" BOOL GetAfstPuntTotLijn(double xi, double yi, double xj, double yj, double xp, double yp,
                                   double* pAfsLr, double* pAfsEvenw)
{
    *pAfsLr = 1e10;
    *pAfsEvenw = 1e10;
    const double L = BepaalLijnLengte(xi, yi, xj, yj);
    if (L < 1e-10)
    {
        *pAfsLr = *pAfsEvenw = BepaalLijnLengte(xi, yi, xp, yp);
        return TRUE;
    }
    const double dx = xj - xi;
    const double dy = yj - yi;
    *pAfsLr = (dy * (xp - xi) - dx * (yp - yi)) / L;
    const double t = ((xp - xi) * dx + (yp - yi) * dy) / (dx * dx + dy * dy);
    *pAfsEvenw = t * L;
    return t >= -0.0001 && t <= 1.0001;
}

// The foot may lie beyond either end. A line shorter than 1e-5 returns 0 and leaves the outputs
// unwritten.
extern "C" INT ProjecteerPuntOpLijn(double xp, double yp, double x1, double y1, double x2, double y2,
                                    double* pXVoet, double* pYVoet)
{
    const double L = BepaalLijnLengte(x1, y1, x2, y2);
    if (L < 1e-5)
        return 0;
    double dAfsLr = 0;
    double dAfsEvenw = 0;
    GetAfstPuntTotLijn(x1, y1, x2, y2, xp, yp, &dAfsLr, &dAfsEvenw);
    *pXVoet = x1 + (x2 - x1) / L * dAfsEvenw;
    *pYVoet = y1 + (y2 - y1) / L * dAfsEvenw;
    return 1;
}

extern "C" BOOL LiggenLijnenInelkaarsVerlengde(double x1s1, double z1s1, double x2s1, double z2s1,
                                               double x1s2, double z1s2, double x2s2, double z2s2,
                                               double afwijkingLoodrecht, double afwijkingEvenwijdig,
                                               double afwijkingHoek)
{
    const double L1 = BepaalLijnLengte(x1s1, z1s1, x2s1, z2s1);
    // The horizontal extent is at least 0.1, which keeps both angles strictly between -90 and 90,
    // so they can be subtracted without wrapping.
    const double h1 = KRUTL_BepaalHoekGrad(std::max(x2s1 - x1s1, 0.1), z2s1 - z1s1);
    const double h2 = KRUTL_BepaalHoekGrad(std::max(x2s2 - x1s2, 0.1), z2s2 - z1s2);
    if (std::fabs(h1 - h2) > afwijkingHoek)
        return FALSE;

    bool bLangs = false;
    for (const auto& [xp, zp] : {std::pair{x1s2, z1s2}, std::pair{x2s2, z2s2}})
    {
        double dAfsLr = 0;
        double dAfsEvenw = 0;
        GetAfstPuntTotLijn(x1s1, z1s1, x2s1, z2s1, xp, zp, &dAfsLr, &dAfsEvenw);
        if (std::fabs(dAfsLr) > afwijkingLoodrecht)
            return FALSE;
        // Both ends must lie close to the first line, but one end within its widened span is
        // enough.
        if (dAfsEvenw >= -afwijkingEvenwijdig && dAfsEvenw <= L1 + afwijkingEvenwijdig)
            bLangs = true;
    }
    return bLangs ? TRUE : FALSE;
}

extern "C" double KRUTL_Inhoud_Rechte_Cirkelcilinder(double r, double h)
{
    return r * 3.141592653589793 * r * h;
}

extern "C" double KRUTL_Inhoud_Afgeknotte_Cirkelkegel(double R, double r, double h)
{
    // The last factor is pi / 3; r = 0 gives a cone and r = R a cylinder.
    return (R * R + r * r + R * r) * h * 1.0471975511965976;
}

extern "C" double KRUTL_GetKernRondeDoorsnede(double dDiameter)
{
    // Section modulus over area of a solid circle: (pi d^3 / 32) / (pi d^2 / 4) = d / 8.
    return dDiameter / 8;
}

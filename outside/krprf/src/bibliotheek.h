// The library's own helpers for profile names and shapes, shared by its source files.
#pragma once

#include <krprf/profiel.h>
#include <krprf/profwaarden.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace krprf
{
inline constexpr double PI = 3.14159265358979323846;
inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

inline bool AllFinite(std::initializer_list<double> v)
{
    return std::all_of(v.begin(), v.end(), [](double d) { return std::isfinite(d); });
}

inline bool TypeBetween(KRPRF_TYPE nType, KRPRF_TYPE nFirst, KRPRF_TYPE nLast)
{
    return nType >= nFirst && nType <= nLast;
}

// Points on a full circle for a detail level.
inline int CirclePoints(INT iDetail)
{
    return iDetail == 1 ? 36 : iDetail == 3 ? 360 : 180;
}

// Where the direction mark "~1".."~3" at the end of a name begins (the length without it).
size_t RichtingPositie(const char* szNaam);
// Upper case without blanks and direction mark: the form in which names are compared.
std::string Sleutel(const char* szNaam);
// Reads "<a>S<b>[S<c>...]" from p with S any of szScheiding: up to n positive finite numbers; the count
// read when the text ends after them, else 0.
int LeesGetallen(const char* p, const char* szScheiding, double* v, int n);
// Reads the numbers after a prefix (separated by "X" or "*"): their count, else 0.
int LeesMaten(const std::string& s, const char* szPrefix, double* a, double* b, double* c);
// Without a production suffix "HF" or "CF" at the end; the code it carried (1 hot, 2 cold, 0 none).
int KnipProductieSuffix(std::string& s);

// Collects the points of a shape ring by ring, in millimetres.
class Vorm
{
public:
    void Ring(int iSoort) { m_iVolgende = iSoort; }
    void Punt(double x, double y);
    // An arc from angle a0 to a1 (radians) about (cx, cy), both ends included.
    void Boog(double cx, double cy, double r, double a0, double a1, int nStappen);
    void Cirkel(double cx, double cy, double r, int n, int iSoort);
    void Rechthoek(double x0, double y0, double x1, double y1, int iSoort);
    const std::vector<VProfielVormPunt>& Punten() const { return m_punten; }
    // Hands the shape out under the general library's allocation; false when memory fails or the shape
    // has more points than the record counts.
    bool Geef(VProfielVorm* pVorm) const;

private:
    std::vector<VProfielVormPunt> m_punten;
    int m_iVolgende = 1;
};

// A rolled I section's dimensions (mm) as the tables give them.
struct IMaten
{
    double h, b, tw, tf, r;
};
// Steps of a quarter arc for a detail level.
int BoogStappen(INT iDetail);
// The points of an I section's top flange with its root radii, clockwise from the left of the web's top
// fillet to its right, the flange's top at yt.
void IBovenflens(Vorm& v, const IMaten& p, double yt, INT iDetail);
// The points of an I section's outline, clockwise from its bottom left corner at height y0.
void IPunten(Vorm& v, const IMaten& p, double y0, INT iDetail);
// The rolled I section of a key ("IPE300", "HEA300", "HE300A"), null when the table lacks it.
const IMaten* ZoekI(const std::string& s, WORD* pnType);
// The IPE, HEA, HEB and HEM sections of the product standards by key ("HEA300"), null for another key.
const IMaten* ZoekWalsprofiel(const std::string& s, WORD* pnType);

// The readers of profile names: KRPRF_GetType, KRPRF_nrProfVanNaam and KRPRF_BepaalProfielTypeUitNaam.
enum class NaamLezer
{
    Type,
    Nummer,
    Aanduiding,
};
KRPRF_TYPE TypeUitNaam(const char* szNaam, NaamLezer lezer);

// A series of sheet piles (101 to 132) or roof sheets (151 and up): its designation in names (and a
// second one), its maker's name, its shape (DMW_VORM_...) and production process (PROCEDE_...).
struct Reeks
{
    KRPRF_TYPE nType;
    const char* szAanduiding;
    const char* szTweede;
    const char* szMaker;
    INT iVorm;
    INT iProcede;
};
const Reeks* ZoekReeks(KRPRF_TYPE nType);
// The series whose designation begins the key, the longest one; null for none.
const Reeks* ReeksVanSleutel(const std::string& s, size_t* pnLengte);

// Boxes, tubes, round bars and welded I sections named by their dimensions ("K100/100/8CF", "B200/20",
// "ROND20", "I=300/150/7.1/10.7/15"): their type and shape, and their torsion constant (into *pIt, with
// their wall or plate thicknesses into the values record); false for another key.
bool BouwNaamvorm(const std::string& s, INT iDetail, Vorm& v, WORD* pnType);
bool TorsieNaamvorm(const std::string& s, WORD nType, ProfWaarden& w, double* pIt);

// The plastic section modulus of a shape about its horizontal or its vertical axis that halves the area.
double PlastischModulus(const std::vector<VProfielVormPunt>& punten, bool bHorizontaleAs);

// Integrated floor beams (IFB, SFB, THQ, Sigmabeam) of a key: their type and shape; false for another key.
bool BouwGeintegreerd(const std::string& s, INT iDetail, Vorm& v, WORD* pnType);
// The type of a sheet pile or roof sheet of the library's table, 0 for another key.
WORD TypePerMeter(const std::string& s);

// The folder (ending in a backslash) of the open database, empty when it is closed.
std::string DatabaseMap();
// A folder text with "%APPDATA%\" and "%PROGRAMFILES%\" (the first of each) written out.
std::string ZonderPlaatsvervangers(const std::string& sMap);

// The type and the shape of a key; false for a name the library has no shape of. Detail 2 draws arcs
// fine, 1 coarse, 3 as fine as 2 (round profiles).
bool Bouw(const std::string& s, INT iDetail, Vorm& v, WORD* pnType);
} // namespace krprf

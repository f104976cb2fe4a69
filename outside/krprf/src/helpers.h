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
size_t DirectionMarkStart(const char* szNaam);
// Upper case without blanks and direction mark: the form in which names are compared.
std::string NameKey(const char* szNaam);
// Reads "<a>S<b>[S<c>...]" from p with S any of szScheiding: up to n positive finite numbers; the count
// read when the text ends after them, else 0.
int ReadNumbers(const char* p, const char* szScheiding, double* v, int n);
// Reads the numbers after a prefix (separated by "X" or "*"): their count, else 0.
int ReadDimensions(const std::string& s, const char* szPrefix, double* a, double* b, double* c);
// Without a production suffix "HF" or "CF" at the end; the code it carried (1 hot, 2 cold, 0 none).
int CutProductionSuffix(std::string& s);

// Collects the points of a shape ring by ring, in millimetres.
class Shape
{
public:
    void Ring(int iSoort) { m_iNextRing = iSoort; }
    void Point(double x, double y);
    // An arc from angle a0 to a1 (radians) about (cx, cy), both ends included.
    void Arc(double cx, double cy, double r, double a0, double a1, int nStappen);
    void Circle(double cx, double cy, double r, int n, int iSoort);
    void Rectangle(double x0, double y0, double x1, double y1, int iSoort);
    const std::vector<VProfielVormPunt>& Points() const { return m_points; }
    // Hands the shape out under the general library's allocation; false when memory fails or the shape
    // has more points than the record counts.
    bool HandOut(VProfielVorm* pVorm) const;

private:
    std::vector<VProfielVormPunt> m_points;
    int m_iNextRing = 1;
};

// A rolled I section's dimensions (mm) as the tables give them.
struct IDimensions
{
    double h, b, tw, tf, r;
};
// Steps of a quarter arc for a detail level.
int ArcSteps(INT iDetail);
// The points of an I section's top flange with its root radii, clockwise from the left of the web's top
// fillet to its right, the flange's top at yt.
void ITopFlange(Shape& v, const IDimensions& p, double yt, INT iDetail);
// The points of an I section's outline, clockwise from its bottom left corner at height y0.
void IOutline(Shape& v, const IDimensions& p, double y0, INT iDetail);
// The rolled I section of a key ("IPE300", "HEA300", "HE300A"), null when the table lacks it.
const IDimensions* FindI(const std::string& s, WORD* pnType);
// The IPE, HEA, HEB and HEM sections of the product standards by key ("HEA300"), null for another key.
const IDimensions* FindRolledSection(const std::string& s, WORD* pnType);

// The readers of profile names: KRPRF_GetType, KRPRF_nrProfVanNaam and KRPRF_BepaalProfielTypeUitNaam.
enum class NameReader
{
    Type,
    Number,
    Designation,
};
KRPRF_TYPE TypeFromName(const char* szNaam, NameReader lezer);

// A series of sheet piles (101 to 132) or roof sheets (151 and up): its designation in names (and a
// second one), its maker's name, its shape (DMW_VORM_...) and production process (PROCEDE_...).
struct Series
{
    KRPRF_TYPE nType;
    const char* szDesignation;
    const char* szSecond;
    const char* szMaker;
    INT iShape;
    INT iProcess;
};
const Series* FindSeries(KRPRF_TYPE nType);
// The series whose designation begins the key, the longest one; null for none.
const Series* SeriesOfKey(const std::string& s, size_t* pnLengte);

// Boxes, tubes, round bars and welded I sections named by their dimensions ("K100/100/8CF", "B200/20",
// "ROND20", "I=300/150/7.1/10.7/15"): their type and shape, and their torsion constant (into *pIt, with
// their wall or plate thicknesses into the values record); false for another key.
bool BuildNamedShape(const std::string& s, INT iDetail, Shape& v, WORD* pnType);
bool TorsionNamedShape(const std::string& s, WORD nType, ProfWaarden& w, double* pIt);

// The plastic section modulus of a shape about its horizontal or its vertical axis that halves the area.
double PlasticModulus(const std::vector<VProfielVormPunt>& punten, bool bHorizontaleAs);

// Integrated floor beams (IFB, SFB, THQ, Sigmabeam) of a key: their type and shape; false for another key.
bool BuildIntegratedBeam(const std::string& s, INT iDetail, Shape& v, WORD* pnType);
// The type of a sheet pile or roof sheet of the library's table, 0 for another key.
WORD PerMetreType(const std::string& s);

// The folder (ending in a backslash) of the open database, empty when it is closed.
std::string DatabaseFolder();
// A folder text with "%APPDATA%\" and "%PROGRAMFILES%\" (the first of each) written out.
std::string WithoutPlaceholders(const std::string& sMap);

// The type and the shape of a key; false for a name the library has no shape of. Detail 2 draws arcs
// fine, 1 coarse, 3 as fine as 2 (round profiles).
bool BuildShape(const std::string& s, INT iDetail, Shape& v, WORD* pnType);
} // namespace krprf

// The profile record and the element record that the program and the profile library share, the profile
// kinds, and the profile library's calls on profile names and shapes.
#pragma once

#include <krprf/vprofielvorm.h>
#include <win32/types.h>

#include <cstddef>
#include <vector>

// Profile kinds.
enum : WORD
{
    KRPRF_SOORT_GEEN = 0,
    KRPRF_SOORT_I = 1,      // rolled I and H sections
    KRPRF_SOORT_BETON = 2,  // parametrised concrete section
    KRPRF_SOORT_BUIS = 4,   // round tube
    KRPRF_SOORT_KOKER = 5,  // rectangular tube (box)
    KRPRF_SOORT_STRIP = 15, // flat bar
    KRPRF_SOORT_KANAALPLAAT = 97,
    KRPRF_SOORT_TTPLAAT = 98,
    KRPRF_SOORT_VOORGESPANNEN_LIGGER = 99,
};

// One trapezoidal part of a stacked profile; 56 bytes. Lengths in millimetres.
struct GestapeldDeel
{
    double y0;      // level of the bottom face
    double d;       // height (top face at y0 + d)
    double c;       // width of the bottom face
    double e;       // width of the top face
    INT bDruklaag;  // non-zero: the part belongs to a top layer of another material
    INT iMateriaal; // material element number, 1-based
    double h;       // x of the bottom-left corner
    double g;       // x of the top-left corner
};
static_assert(sizeof(GestapeldDeel) == 56);
static_assert(offsetof(GestapeldDeel, bDruklaag) == 32 && offsetof(GestapeldDeel, h) == 40 &&
              offsetof(GestapeldDeel, g) == 48);

// A width and a height (of a cut-out), metres.
struct ProfielMaat
{
    double w;
    double h;
};

// The material a profile names itself (besides its elements).
struct ProfielMateriaal
{
    double dSterkte;
    char szNaam[16];
    double dE;
};

// The reinforcement of a profile.
struct ProfielWapening
{
    INT iTrekDruk;       // 0 normal, 1 tension, 2 compression
    INT iStaalKwaliteit; // characteristic yield strength, N/mm2
    double dDiameter;    // bars, m
    double dBeugel;      // stirrups, m
    INT nAantal;         // number of bars
    INT nPerLaag;        // bars per layer
    double dDekking;     // m
    INT bGeenStaven;     // the bars are not drawn
};

// One profile. Lengths in metres, areas in m2, second moments in m4.
struct ProfielData
{
    WORD nSoort = 0; // profile kind
    double dH = 0;   // height
    double dB = 0;   // width
    double dA = 0;   // area
    double dIt = 0;  // torsion constant
    double dIxx = 0; // about the horizontal centroidal axis
    double dIyy = 0; // about the vertical centroidal axis
    double dWxx = 0; // section moduli
    double dWyy = 0;
    ProfielMaat aSparing[4]{}; // cut-outs: (w1, h1), (w2, h2), and of the shapes with four
    double dRekenAs = 0;       // calculation axis, from mid-height
    double dFactor = 0;        // the scale of kinds 97 and 98
    double dElementHoogte = 0; // the precast element's own height (kinds 97 and 98)
    double dYc = 0;            // centroid above the bottom edge
    double dXc = 0;            // centroid from the left edge
    SHORT nProdMethode = 0;    // 1 hot-finished, 2 cold-formed
    SHORT nHoofdElement = 1;   // element number (1-based) of the main material
    SHORT nVorm = 0;           // shape code of a concrete section
    SHORT nRichting = 0;       // 0-3; a profile lies in directions 1 and 3
    SHORT nElementType = 0;
    ProfielMateriaal materiaal{};
    double dDruklaag = 0;        // top-layer thickness
    INT iDruklaagElement = 0;    // element number (1-based) of the top layer's material
    double dDruklaagBreedte = 0; // top-layer width of kinds 97 and 98
    char szNaam[48]{};
    char szOmschrijving[64]{};
    double dAbruto = 0;               // gross area, all weights 1
    INT iReferentie = 0;              // 0 origin at the top, 1 at the bottom, 2 at mid-height
    double dFictieveDikte = 0;        // notional thickness 2A/u
    INT bFictieveDikteEigen = 0;      // the user's own notional thickness, not the section's
    std::vector<GestapeldDeel> delen; // the parts of a stacked profile (shape 27)
    ProfielWapening wapening{};
};

// One element of a profile's element list: a material and the part it belongs to.
struct ProfielElement
{
    char szNaam[24];
    WORD nSoort; // material kind
    SHORT nKlasse;
    double dE; // stiffness (N/mm2): the weight ratio of a top layer to the main material
    double dSterkte;
    double dGewicht;   // kN/m3
    double dDichtheid; // kg/m3
    INT iDeel;         // the part it belongs to
    INT nDelen;        // number of parts, at least 1
    SHORT nType;       // element type
    SHORT nProdMethode;
};

extern "C"
{
    // The kind of a profile name, 0 when the library does not know the name.
    WORD KRPRF_GetType(const char* szNaam);
    // Concrete beams: the parametrised concrete section.
    BOOL KRPRF_IsBalkProfiel(WORD nSoort);
    BOOL KRPRF_IsRondProfiel(WORD nSoort);
    BOOL KRPRF_IsKokerProfiel(WORD nSoort);
    // The production method a profile of that name gets by default: 1 hot-finished, 2 cold-formed.
    SHORT KRPRF_GetDefaultProdMethode(const char* szNaam);

    // The direction a name carries (a mark "~1" to "~3" at its end; 0 without); directions 1 and 3 lie.
    INT KRPRF_BepaalProfielRichtingUitProfielnaam(const char* szNaam);
    // Writes the direction into the name (0 removes the mark); 0 when it does not fit in nGrootte bytes.
    INT KRPRF_ZetProfielRichtingInProfielnaam(char* szNaam, INT iRichting, INT nGrootte);

    // The name of profile i of the library's table (rolled sections, hollow-core and double-T slabs, the
    // precast beam), null past its end.
    const char* KRPRF_GetBibliotheekProfiel(INT i);

    // The shape of a named profile into *pVorm (released with KRPRF_FreeVProfielVorm), in millimetres with
    // the origin at the bottom centre: detail 2 draws arcs fine, 1 coarse, 3 as fine as 2 (round
    // profiles). pExtra is not read. 0 on success, 1 for a name the library has no shape of, 2 when
    // memory fails.
    INT KRPRF_GetVProfielVormVanProfiel(const char* szNaam, const void* pExtra, VProfielVorm* pVorm,
                                        INT iDetail);
    void KRPRF_FreeVProfielVorm(VProfielVorm* pVorm);
    // Adds a top layer of width b and thickness t (mm) on top of the shape, centred, as a ring of its own
    // (kind 1). 0 on success, 2 when memory fails.
    INT KRPRF_AddVormDruklaag(VProfielVorm* pVorm, double dBreedte, double dDikte);
}

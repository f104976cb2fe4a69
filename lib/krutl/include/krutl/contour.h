// Closed polygon contours of parametrised cross-sections, and cutting them with a horizontal line.
#pragma once

#include <krlib/contourpunt.h>
#include <krprf/profiel.h>
#include <win32/types.h>

#include <cstddef>

// Allocation tag of contour arrays.
inline constexpr const char* KRUTL_TAG_CONTOUR = "Contour";

// Section shape codes (the display names are the text list "PROFTDLG_VORMEN").
using ContourVorm = SHORT;
enum : SHORT
{
    VORM_RECHTHOEK = 0,
    VORM_L1 = 1,
    VORM_L2 = 2,
    VORM_L3 = 3,
    VORM_L4 = 4,
    VORM_T1 = 5,
    VORM_T2 = 6,
    VORM_T3 = 7,
    VORM_T4 = 8,
    VORM_KR1 = 9,
    VORM_KR2 = 10,
    VORM_U1 = 11,
    VORM_U2 = 12,
    VORM_U3 = 13,
    VORM_U4 = 14,
    VORM_KOKER = 15,
    VORM_I = 16,
    VORM_H = 17,
    VORM_Z1 = 18,
    VORM_Z2 = 19,
    VORM_A1 = 20,
    VORM_A2 = 21,
    VORM_B1 = 22,
    VORM_B2 = 23,
    VORM_B3 = 24,
    VORM_I2 = 25,
    VORM_ROND = 26,
    VORM_GESTAPELD = 27,
    VORM_A3 = 28,
    VORM_VEELHOEK = 29,

    // Codes beside the shapes, for which no contour is drawn: a section without a shape of its own (-1;
    // -999 for one never set), and the precast profiles, whose shape code is their profile kind and whose
    // outline the profile library gives.
    VORM_NIET_GEZET = -999,
    VORM_GEEN = -1,
    VORM_KANAALPLAAT = PRF_KANAALPLAAT,
    VORM_TTPLAAT = PRF_TTPLAAT,
    VORM_VOORGESPANNEN_LIGGER = PRF_VOORGESPANNEN_LIGGER,
};

// The shapes of one cut-out, D4 (b1) wide and D3 (h1) deep: at a corner (L1 to L4) or in the middle of a
// side (U1 to U4). Their values, room rules and net dimensions go by the cut-out alone.
constexpr bool IsVormMetEenSparing(SHORT nVorm)
{
    return (nVorm >= VORM_L1 && nVorm <= VORM_L4) || (nVorm >= VORM_U1 && nVorm <= VORM_U4);
}

// A point or a line in homogeneous coordinates (w = 1 for a point).
struct HomogeenPunt
{
    double x;
    double y;
    double w;
};

extern "C"
{
    // Builds the clockwise outline of shape nVorm with the origin at the middle of its top edge (the circle:
    // at its centre), rotates it by dHoek degrees about the origin and moves it by (dx, dy).
    // D1 is the height h, D2 the width b; D3 and D5 are heights, D4 and D6 widths of the shape's recesses.
    // d10 is not read. Result 1 with a new array (tag "Contour") that the caller owns and frees with
    // KRLIB_Free; 0 for an unknown shape, dimensions that fail the shape's checks, or no memory, and then
    // *ppPunten is null and *pnPunten 0.
    INT create_contour(SHORT nVorm, double D1, double D2, double D3, double D4, double D5, double D6,
                       double dx, double dy, double dHoek, double d10, ContourPunt** ppPunten, INT* pnPunten);

    // Cuts the contour with the line y = c into the part that holds the first point (A) and the rest (B).
    // The contour may be given closed (last point equal to the first) or open. Edges that end at a flagged
    // point are not cut. With bSluiten non-zero each part gets its first point appended. Both parts are new
    // arrays (tag "Contour") owned by the caller, also when one stays empty. Result 1, or 0 when memory
    // fails (outputs untouched, nothing left allocated).
    INT split_contour(const ContourPunt* pPunten, INT nPunten, double c, ContourPunt** ppDeelA, INT* pnDeelA,
                      ContourPunt** ppDeelB, INT* pnDeelB, INT bSluiten);

    // Intersects the line through A and B with the line through C and D; the intersection goes to *pSnijpunt.
    // 0 parallel; 100 + 10 (at A) + 20 (at B) + 1 (at C) + 2 (at D) on both segments; 3 or 4 on AB only
    // (4: beyond D); 5 or 6 on CD only (6: beyond B); 2 on neither when the residual is small, else 0.
    INT KRUTL_SnijpuntLijnstukken(const HomogeenPunt* pA, const HomogeenPunt* pB, const HomogeenPunt* pC,
                                  const HomogeenPunt* pD, HomogeenPunt* pSnijpunt);
}

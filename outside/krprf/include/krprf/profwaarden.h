// The section-values record of a profile, shared between the profile library and the program.
#pragma once

#include <win32/types.h>

#include <cstddef>

// Single-precision values at fixed byte offsets; the unnamed stretches belong to the profile library.
struct ProfWaarden
{
    float fReserve0[13];
    float fH;     // 52: height
    float fB;     // 56: width
    float fTw;    // 60: web thickness
    float fTf;    // 64: flange thickness
    float fR;     // 68: root radius
    float fAgem;  // 72: area for the weight
    float fAverf; // 76: painted surface per length (the outer perimeter)
    float fReserve1;
    float fA;   // 84: area
    float fYc;  // 88: centroid, up from the bottom edge
    float fIxx; // 92: second moment about the horizontal centroidal axis
    float fReserve2;
    float fW;   // 100: section modulus (the circle only)
    float fWy;  // 104: elastic section modulus about the horizontal axis
    float fWz;  // 108: about the vertical axis
    float fXc;  // 112: centroid, from the left edge
    float fIyy; // 116: second moment about the vertical centroidal axis
    float fReserve4[13];
    float fIt;   // 172: torsion constant
    float fWply; // 176: plastic section modulus about the horizontal axis
    float fWplz; // 180: about the vertical axis
    float fReserve5[22];
    float fAbruto;     // 272: copy of the area
    char szEenheid[8]; // 276: unit of the lengths, "[mm]" or "[m]"
    char szNaam[48];   // 284: the profile's name
    WORD nType;        // 332: its type
};
static_assert(offsetof(ProfWaarden, fH) == 52 && offsetof(ProfWaarden, fB) == 56);
static_assert(offsetof(ProfWaarden, fA) == 84 && offsetof(ProfWaarden, fYc) == 88 &&
              offsetof(ProfWaarden, fIxx) == 92 && offsetof(ProfWaarden, fW) == 100);
static_assert(offsetof(ProfWaarden, fXc) == 112 && offsetof(ProfWaarden, fIyy) == 116);
static_assert(offsetof(ProfWaarden, fIt) == 172 && offsetof(ProfWaarden, fAbruto) == 272);
static_assert(offsetof(ProfWaarden, fWply) == 176 && offsetof(ProfWaarden, fWplz) == 180);

struct ProfielData;

// Units of the values record.
enum : INT
{
    PRFW_MM = 1, // lengths in mm, areas in mm2, second moments in mm4
    PRFW_M = 2,  // in metres
};

extern "C"
{
    // The section values of a named profile (sheet piles and roof sheets per metre of width), in
    // millimetres for modes 1 and 3, in metres for mode 2; values about the profile's own axes, whatever its
    // direction. 0 done; 600 for a name the library does not know, 601 for a profile it has no values of
    // (roof sheets, compound profiles): the record is then cleared but for its name and type.
    INT KRPRF_GetProfWaarden(const char* szNaam, ProfWaarden* pWaarden, const void* pExtra, INT iModus,
                             INT iReserve1, INT iReserve2);
    // The values of a record (metres) into a profile record: dimensions, areas, second moments, torsion
    // constant, section moduli and centroid.
    void KRPRF_ZetProfielWaarden(ProfielData* pProfiel, const ProfWaarden* pWaarden);
    // Converts the record into the unit asked (PRFW_MM or PRFW_M). 0 done, 1 for an unknown unit.
    INT KRPRF_ProfDim(ProfWaarden* pWaarden, INT iEenheid);

    // Torsion constant of a closed box: width, height, mean thickness of the side walls and of the flanges.
    float KRPRF_ItKoker(float fB, float fH, float fTWand, float fTFlens);
}

// The vocabulary of the profile types: their names, the steel module's type codes, the material of a type,
// the shape features and families of the types, and the features of sheet piles.
#pragma once

#include <krprf/profiel.h>
#include <mfc/afxstr.h>
#include <win32/types.h>

// Material codes of profile types (16 bits): steel, concrete, timber, sheet-pile steel, roof-sheet steel,
// steel-concrete, integrated steel, the stiff material; 0 none.
typedef SHORT KRPRF_MATERIAAL;

// Shape features that KRPRF_IsProfKenmerk tests.
enum : INT
{
    ISPRF_I_VORMIG = 1,
    ISPRF_DUBBELSYMMETRISCH = 2,
    ISPRF_SYMMETRISCH = 3, // symmetric about at least one axis
    ISPRF_RAATPROFIEL = 5,
    ISPRF_KOKER = 6, // a closed section
    ISPRF_PRISMATISCH = 7,
    ISPRF_GEINTEGREERD = 8,
    ISPRF_VORM = 9, // the shape: of the section library's contours (15 the hollow one, 0 none), of sheet
                    // piles their own (DMW_VORM_...)
};

// Sheet piles: shape (DMW_PROFVORM) and production process (PRODUCTIE_PROCEDE).
enum : INT
{
    DMW_VORM_ONBEKEND = 0,
    DMW_VORM_VLAK = 1, // straight web
    DMW_VORM_Z = 2,
    DMW_VORM_OMEGA = 3,
    DMW_VORM_U = 4,
    PROCEDE_ONBEKEND = 0,
    PROCEDE_WARMGEWALST = 1,
    PROCEDE_KOUDGEVORMD = 2,
};

extern "C"
{
    // The family name of a type ("IPE" for 4, "B*H" for 2), empty for a type without one.
    CString KRPRF_BepaalProfielNaamUitType(KRPRF_TYPE ePrfType);
    // The type of a type name ("IPE", "Hoekstaal", "Ronde Buis", "BALK"), 0 for another text.
    KRPRF_TYPE KRPRF_GetProfielTypeFromProfTypeNaam(const char* szProfTypeNaam);
    // Writes the type's name as the user's language shows it into the buffer; a type without such a name
    // leaves the buffer as it is.
    void KRPRF_VertaalProfielTypeNaam(KRPRF_TYPE ePrfType, char* szProfTypeNaam, INT dimProfType);

    // Profile type to the steel module's type code and back.
    INT KRPRF_M2S_Type(KRPRF_TYPE ePrfType);
    KRPRF_TYPE KRPRF_S2M_Type(INT eStlPrfType);

    // The material of a type; KRPRF_SoortFromType gives the steel-concrete profiles their own material.
    KRPRF_MATERIAAL KRPRF_GetMatFromPrfType(KRPRF_TYPE ePrfType);
    KRPRF_MATERIAAL KRPRF_SoortFromType(KRPRF_TYPE ePrfType);
    // The same with preferences: a rectangular beam is concrete when concrete is preferred, else timber; a
    // steel-concrete profile steel-concrete when that is preferred, else steel. Tapered sections are I
    // sections, steel whatever the last preference.
    KRPRF_MATERIAAL KRPRF_GetMatFromPrfType_Smart(KRPRF_TYPE ePrfType, BOOL bPreferBetonBalk,
                                                  BOOL bPreferStaalBeton, BOOL bPreferStaalVerlopend);

    // Shape and family predicates (yes 1, no 0).
    INT KRPRF_IsProfKenmerk_Prismatisch(KRPRF_TYPE ePrfType); // all but castellated beams
    INT KRPRF_IsProfKenmerk_RaatProfiel(KRPRF_TYPE ePrfType);
    INT KRPRF_IsProfKenmerk_GeintegreerdProfiel(KRPRF_TYPE ePrfType);
    // The feature of a type that the test mode names (ISPRF_...); 0 for another mode.
    SHORT KRPRF_IsProfKenmerk(KRPRF_TYPE ePrfType, INT eTestMode);
    BOOL KRPRF_IsHoutDrs(KRPRF_TYPE ePrfType);  // a section that may be timber: rectangular beams
    BOOL KRPRF_IsBetonDrs(KRPRF_TYPE ePrfType); // rectangular beams and the precast sections
    BOOL KRPRF_IsRaatProfiel(KRPRF_TYPE ePrfType);
    BOOL KRPRF_IsRondeBuisProfiel(KRPRF_TYPE ePrfType); // tubes, the filled tube
    BOOL KRPRF_IsRegulierIvormigProfiel(KRPRF_TYPE ePrfType);
    // A type whose values the database gives: the rolled families, tubes, boxes, bars and the beam.
    BOOL KRPRF_MagProfWaardenUitGeg(KRPRF_TYPE ePrfType);
    // A type number of the ordinary types (below 100), 1; 0 for another number.
    INT KRPRF_IsGeldigProfielTypeNummer_Normaal(KRPRF_TYPE ePrfType);

    // Sheet piles: shape, production process, a feature (ISPRF_VORM gives the shape; -1 for a type that is
    // no sheet pile), the prefix of their picture files, the default reduction factors of EN
    // 1993-5 5.2.2 for U piles (beta_D of the second moment, beta_B of the section modulus), and whether a
    // pile is sensitive to interlock slip and oblique bending (U piles).
    INT KRPRF_GetDamwandVorm(KRPRF_TYPE ePrfType);
    INT KRPRF_GetDamwandProcede(KRPRF_TYPE ePrfType);
    INT KRPRF_GetDamwandKenmerk(KRPRF_TYPE ePrfType, INT WelkKenmerk);
    void KRPRF_GetDamwandPrefixBitmap(KRPRF_TYPE ePrfType, char* szDamwandPrefix, INT dimDamwandPrefix);
    double KRPRF_BepDefaultBetaD_voor_I(KRPRF_TYPE ePrfType);
    double KRPRF_BepDefaultBetaB_voor_W(KRPRF_TYPE ePrfType);
    BOOL KRPRF_IsDamwandGevoeligVoorSlotverschuivingOfScheveBuiging(KRPRF_TYPE ePrfType);
}

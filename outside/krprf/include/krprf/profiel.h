// The profile record and the element record that the program and the profile library share, the profile
// kinds, and the profile library's calls on profile names and shapes.
#pragma once

#include <krprf/vprofielvorm.h>
#include <win32/types.h>

#include <cstddef>
#include <vector>

struct ProfielExtra;

// Profile types (the library's type codes): signed 16-bit.
typedef SHORT KRPRF_TYPE;
enum : SHORT
{
    PRF_GEEN = 0,
    PRF_BALK = 1, // rectangular beam
    PRF_B_H = 2,  // parametrised concrete section
    PRF_INP = 3,
    PRF_IPE = 4,
    PRF_UNP = 5,
    PRF_HEA = 6,
    PRF_HEB = 7,
    PRF_HEM = 8,
    PRF_T = 9,
    PRF_HOEKSTAAL = 10, // angle
    PRF_BUIS = 11,      // round tube
    PRF_KOKER = 12,     // rectangular tube (box)
    PRF_H_B = 13,       // rectangular beam, height first
    PRF_ROND = 14,      // round bar
    PRF_STRIP = 15,     // flat bar
    PRF_HD = 17,
    PRF_IFB = 18, // integrated floor beams
    PRF_SFB = 19,
    PRF_THQ = 20,
    PRF_RAAT_IPE = 22, // castellated beams
    PRF_RAAT_HEA = 23,
    PRF_RAAT_HEB = 24,
    PRF_RAAT_HEM = 25,
    PRF_UAP = 26,
    PRF_UPE = 27,
    PRF_IPEA = 28,
    PRF_IPEO = 29,
    PRF_IPEV = 30,
    PRF_IPE750 = 31,
    PRF_HEAA = 32,
    PRF_IPET = 33, // T sections cut from I sections
    PRF_HEAT = 34,
    PRF_HEBT = 35,
    PRF_HEMT = 36,
    PRF_HP = 37,
    PRF_HL = 38,
    PRF_HEC = 39,
    PRF_CC_K = 40, // steel-concrete: a filled box and a filled tube
    PRF_CC_B = 41,
    PRF_UB = 44,
    PRF_UC = 45,
    PRF_2XU = 46, // compound steel profiles: two channels, two angles, I sections, I sections with plates
    PRF_2XH = 47,
    PRF_NXI = 48,
    PRF_NXI_PLATEN = 49,
    PRF_SIGMABEAM = 50,
    PRF_HLZ = 51,
    PRF_ZONDER_MATERIAAL = 89, // a profile whose elements carry no material (kind 0)
    PRF_STAAL_VRIJ = 90,       // a steel profile described by its values
    PRF_HOUT = 91,             // a timber profile
    PRF_STIJF = 96,            // a stiff member (material "Stijf")
    PRF_KANAALPLAAT = 97,      // hollow-core slab
    PRF_TTPLAAT = 98,          // double-T slab
    PRF_VOORGESPANNEN_LIGGER = 99,
    PRF_DAMWAND_EERSTE = 101, // sheet piles, per metre of wall
    PRF_AZ = 113,
    PRF_AU = 115,
    PRF_DAMWAND_LAATSTE = 132,
    PRF_DAKPLAAT_EERSTE = 151, // roof sheets, per metre
    PRF_SAB = 151,
    PRF_DAKPLAAT_LAATSTE = 199,
};

// Older names of some types, kept while the dialog code moves to the names above.
enum : WORD
{
    KRPRF_SOORT_GEEN = PRF_GEEN,
    KRPRF_SOORT_I = PRF_IPE,
    KRPRF_SOORT_BETON = PRF_B_H,
    KRPRF_SOORT_BUIS = PRF_BUIS,
    KRPRF_SOORT_KOKER = PRF_KOKER,
    KRPRF_SOORT_STRIP = PRF_STRIP,
    KRPRF_SOORT_KANAALPLAAT = PRF_KANAALPLAAT,
    KRPRF_SOORT_TTPLAAT = PRF_TTPLAAT,
    KRPRF_SOORT_VOORGESPANNEN_LIGGER = PRF_VOORGESPANNEN_LIGGER,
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
    INT iWapeningVan;    // 1-based number of the profile whose reinforcement this one takes; 0 its own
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
    ProfielMaat aSparing[4]{};     // cut-outs: (w1, h1), (w2, h2), and of the shapes with four
    double dRekenAs = 0;           // calculation axis, from mid-height (up)
    INT bRekenAsInZwaartepunt = 0; // the calculation axis follows the centroid
    double dFactor = 0;            // the scale of kinds 97 and 98
    double dElementHoogte = 0;     // the precast element's own height (kinds 97 and 98)
    double dYc = 0;                // centroid above the bottom edge
    double dXc = 0;                // centroid from the left edge
    SHORT nProdMethode = 0;        // 1 hot-finished, 2 cold-formed
    SHORT nHoofdElement = 1;       // element number (1-based) of the main material
    SHORT nVorm = 0;               // shape code of a concrete section
    SHORT nRichting = 0;           // 0-3; a profile lies in directions 1 and 3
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
    double dReferentieMaat = 0;             // the measure (m) its values count per, 0 for none
    double dEenheidsFactor[2] = {1.0, 1.0}; // the profile's measure over the reference
};

// A compound steel profile: a number of equal profiles, with plates or a second profile.
struct SamenGesteldProfiel
{
    WORD nType;         // PRF_2XU, PRF_2XH, PRF_NXI or PRF_NXI_PLATEN
    INT nAantal;        // number of profiles
    char szProfiel[48]; // the profile they are made of
    WORD nProfielType;
    INT nPlaten; // number of plates (PRF_NXI_PLATEN), each b x t (mm)
    double dPlaatB;
    double dPlaatT;
    INT iFout; // 0, or the fault in the name: 1 the first profile unknown, 2 the second part unreadable,
               // 3 the second profile of another type, 5 the kind of combination unknown
};

// Bottom-plate symmetry of an integrated floor beam.
enum : INT
{
    INTLIG_SYMMETRISCH = 0,
    INTLIG_BREDER_RECHTS = 1,
    INTLIG_BREDER_LINKS = 2,
};

extern "C"
{
    // The type of a profile name by its family (a size after the family's designation, whether the
    // library holds that size or not), 0 for a name of no family or a designation without a size. A
    // Sigmabeam's plates go into the extra record's Sigmabeam member when one is given.
    KRPRF_TYPE KRPRF_GetType(const char* szNaam, ProfielExtra* pExtra = nullptr);
    // The production of a profile of that name by default: rolled (1) or not (0), and the production
    // method of hollow sections: 2 cold-formed (a tube or box whose name ends in "CF"), else 1.
    void KRPRF_GetDefaultProdMethode(const char* szNaam, INT* peGewalst, INT* peProductieMethode);
    // The production method of a tube or box name, the filled ones too: 1 hot-finished ("HF" or no
    // suffix), 2 cold-formed ("CF"); 0 for a name that is no tube or box.
    INT KRPRF_GetBuisKokerProdMethodeUitNaam(const char* szNaam);
    // Marks a tube or box name hot-finished (1, "HF") or cold-formed (2, "CF") before its direction mark.
    // FALSE, the name unchanged, for another name, another code or a result that does not fit.
    BOOL KRPRF_WijzigBuisKokerNaam_WarmOfKoud(char* szNaam, INT iCode, INT nGrootte);

    // Fills the library's part of a profile record from a name: type, name, direction, production
    // method, dimensions and section values in metres (about the profile's own axes); the rest of the
    // record stays. 0 done, else the status of KRPRF_GetProfWaarden (the record unchanged).
    INT KRPRF_GetProfielData(const char* szNaam, ProfielData* pProfiel);

    // Type predicates.
    BOOL KRPRF_IsBalkProfiel(KRPRF_TYPE nType);  // rectangular beams: 1, 2 and 13
    BOOL KRPRF_IsRondProfiel(KRPRF_TYPE nType);  // round bars and tubes, the filled tube
    BOOL KRPRF_IsKokerProfiel(KRPRF_TYPE nType); // boxes, the filled box
    BOOL KRPRF_IsDamwandProfiel(KRPRF_TYPE nType);
    BOOL KRPRF_IsDakPlaatProfiel(KRPRF_TYPE nType);
    BOOL KRPRF_IsProfielEenheidPerMeter(KRPRF_TYPE nType); // sheet piles and roof sheets
    BOOL KRPRF_IsGeintegreerdProfiel(KRPRF_TYPE nType);    // IFB, SFB, THQ, 21, Sigmabeam
    BOOL KRPRF_IsStaalBetonProfiel(KRPRF_TYPE nType);      // the filled box and tube
    BOOL KRPRF_IsSamengesteldStaalProfiel(KRPRF_TYPE nType);
    BOOL KRPRF_IsRegulierStaalProfiel(KRPRF_TYPE nType);
    // Shape features: yes (1) or no (0).
    INT KRPRF_IsProfKenmerk_I_Vormig(KRPRF_TYPE nType);
    INT KRPRF_IsProfKenmerk_U_Vormig(KRPRF_TYPE nType);
    INT KRPRF_IsProfKenmerk_T_Vormig(KRPRF_TYPE nType);
    INT KRPRF_IsProfKenmerk_L_Vormig(KRPRF_TYPE nType);
    INT KRPRF_IsProfKenmerk_DubbelSymmetrisch(KRPRF_TYPE nType);

    // A description that names a number of profiles: a count, "x", "X" or "*", then a name.
    BOOL KRPRF_IsSamenGesteldProf(const char* szOmschrijving);
    // Reads a compound name ("2xUPE200", "2xIPE200+2x200x10") into the record; FALSE when the name is none
    // or names an unknown combination (the record's iFout says which).
    BOOL KRPRF_GetSamenGesteldProfielType(const char* szNaam, SamenGesteldProfiel* pProfiel);
    // The bottom plate of an integrated floor beam of that name and type: the widths left (bu1) and right
    // (bu2) of the web's centre (mm) and their symmetry. A name of another type gives widths 0 without a
    // fault; an integrated beam's name that cannot be read gives widths 0 and fault 1.
    INT KRPRF_Intlig_IsRandligNameType(const char* szNaam, KRPRF_TYPE nType, double* pdBu1, double* pdBu2,
                                       INT* piFout);

    // The picture file of a profile (folder BMP of the library's folder): sheet piles and roof sheets have
    // one per profile, "<name>.bmp" in lower case. FALSE and an empty buffer for other types, for a name of
    // another type, with the database closed, or when the path does not fit.
    BOOL KRPRF_GetBitmapFileName(const void* pTestPars, const char* szNaam, KRPRF_TYPE nType, char* szBuffer,
                                 INT nGrootte);

    // The direction a name carries (a mark "~1" to "~3" at its end, or 1 for the letter "Z" or "z" after a
    // name with a size; 0 without); directions 1 and 3 lie.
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

// Reading profile names: the type of a name, the direction it carries, its production method, its normal
// form, castellated beams and the plates of integrated floor beams.
#pragma once

#include <krprf/profiel.h>
#include <win32/types.h>

enum : INT
{
    MAX_PROFLEN = 48, // a profile name's buffer, the terminating zero included

    // Directions (ROTATIE_AS): about the strong axis, or turned about the weak axis (a name ending in "Z").
    RICHTING_Y = 0,
    RICHTING_Z = 1,

    // Production method of hollow sections (PRODMETH_BUISKOKER).
    PRODMETH_ONBEPAALD = 0,
    PRODMETH_WARM = 1, // hot-finished, "HF" or no suffix
    PRODMETH_KOUD = 2, // cold-formed, "CF"

    // Rolled or welded (GEWALST_OF_GELAST).
    GEWALST = 1,
    GELAST = 2,

    // Production method of steel (STLPRODMETH).
    STLPROD_GEEN = -1,
    STLPROD_GELAST = 0,
    STLPROD_WARM = 1, // rolled or hot-finished
    STLPROD_KOUD = 2, // cold-formed

    // Errors of integrated-beam names (ERR_GEINTEGREERD_PROFIEL).
    ERR_GEINT_OK = 0,
    ERR_GEINT_FOUT = 1,
};

extern "C"
{
    // The type of a profile name or of a type designation ("IPE400", "IPE", "Arbed AZ", "HE400A"), 0 for
    // neither. Unlike KRPRF_GetType it takes bare designations and makers' series names, and reads "BALK"
    // names as height-first beams (13).
    KRPRF_TYPE KRPRF_BepaalProfielTypeUitNaam(const char* szProfNaam);
    // The type of a profile name by the older families: "IPE750" is an IPE, "HL" a rolled section
    // whatever its size; no bare designations.
    KRPRF_TYPE KRPRF_nrProfVanNaam(const char* profnm);

    // Without (flag 0) or with (flag 1) the direction letter left in the name; the direction it carried.
    void KRPRF_Strip_Rich(char* szProfiel, INT* peRich, INT eRichtingInNaamZetten);
    // Writes the name in the form of the direction: without a direction letter, turned sections with
    // "(90)" after them; flat bars and round sections get no mark. The name is left when it would not fit
    // in n bytes.
    void KRPRF_AddRichtingLetter(char* szProfiel, INT n, INT eRich, KRPRF_TYPE ePrfType);
    // The direction of a name for a calculation module: the name's own, and for the module of steel
    // members (2) a flat bar named wider than thick lies on its side.
    INT KRPRF_GetRichtingUitNaam(const char* szProfiel, INT eRekenModule);

    INT KRPRF_GetDefaultGewalstOfGelast(const char* szProfName);
    // The production method of the steel of a named profile (STLPROD_...), STLPROD_GEEN for no profile.
    INT KRPRF_GetDefaultStaalProdMethode(const char* szProfiel);
    // Rolled (1) or not (0) with the hollow-section method to the steel production method.
    INT KRPRF_ConvertProductieMethode(INT eGewalst, INT eProductieMethode);

    // The name in its normal form: "HE400A" as "HEA400", the dimensions of tubes, boxes, angles and T
    // sections separated by "/". The extra record is not read.
    void KRPRF_ProfielNormalize(char* szProfiel, INT dimProfiel, ProfielExtra* pExtra);
    // "HE" height series-letter as "HE" series-letter height (a buffer of MAX_PROFLEN).
    void KRPRF_I_Vorm(char* szProfiel);

    BOOL KRPRF_IsGelastIvormigProfiel(const char* szProfNaam); // "I=h/b/tw/tf/r"
    // Equal legs: angles, T sections and boxes whose first two dimensions are equal, square beams.
    BOOL KRPRF_IsGelijkbenigProfiel(const char* szProfielNaam);

    // A castellated beam "RAAT-<base>[-a[-hs[-sn]]]": the depth of the cut a, the height hs of a plate
    // between the halves, the width sn of the welded part (2a when not given), the base profile's name and
    // height. Ok (1) when the cut stays within the web (a below h/2 - tf), else Not_Ok (0); all outputs 0
    // and Not_Ok for a name that is none or a base the library does not hold.
    INT KRPRF_raat_afm(const char* szProfiel, double* a, double* hs, double* sn, char* szUitgangsProfiel,
                       INT dimUitgangsProfiel, double* h);

    // The plates of an integrated floor beam: the top plate's width (of a THQ the top plate and both webs),
    // the bottom plate left and right of the web's centre; 0 for another name.
    void KRPRF_Intlig_Get_BovenEnOnderplaatBreedte(const char* profiel, double* botw, double* bu1,
                                                   double* bu2);
}

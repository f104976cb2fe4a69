// The Sigmabeam, an integrated floor beam welded from three plates: a bottom plate on which the floor
// rests, a web and a top plate; a reinforcement plate may be welded under the bottom plate. The
// catalogue's sections are named "Sigmabeam H<h>/<tu>/<to>", others by their plates "Sigmabeam
// <h>*<tw>-<bo>*<to>-<bu>*<tu>", either with "+<bv>*<tv>" for a reinforcement plate.
#pragma once

#include <win32/types.h>

struct ProfWaarden;

// Millimetres; h is the height without the reinforcement plate.
struct XS_Sigmabeam
{
    double h;
    double tw;
    double bo, to;    // top plate
    double bu, tu;    // bottom plate
    double bv, tv;    // reinforcement plate, 0 without
    INT iSerie;       // index in the catalogue, -1 for a section given by its plates
    INT iVersterking; // 0 without a reinforcement plate, else its number (1-based) in the catalogue's list
};

extern "C"
{
    // Reads a Sigmabeam name (an optional "XS " before it, anything from "$" on left out) into the record:
    // 1 done, 0 for a name that is no Sigmabeam (the record cleared, *piFout 1 when it only looked like
    // one).
    INT KRPRF_XS_Sigmabeam_GetData(const char* szNaam, XS_Sigmabeam* pData, INT* piFout);
    // The name of the section: a catalogue section (iSerie >= 0) by its catalogue name with the
    // reinforcement plate iVersterking, another by its plates. FALSE when the record names no section or
    // the name does not fit.
    BOOL KRPRF_MakeProfNameSigmabeam(char* szNaam, INT nGrootte, const XS_Sigmabeam* pData);
    // The number of reinforcement plates the section can take: those of the catalogue's list for a
    // catalogue section, none for a section given by its plates (its name carries its own).
    INT KRPRF_XS_Sigmabeam_AantallenVersterkingenUitParameters(const XS_Sigmabeam* pData);
    // The catalogue's sections ("H400/22/40") and reinforcement plates ("225*15") by index, null past
    // the end.
    const char* KRPRF_XS_Sigmabeam_GetSerieNaam(INT i);
    const char* KRPRF_XS_Sigmabeam_GetVersterkingNaam(INT i);
    // The values of the section of the record into the values record (mm), whose name it keeps; iDetail
    // as for the shapes. 0 done, else the status of KRPRF_GetProfWaarden.
    INT KRPRF_XS_Sigmabeam_ber(ProfWaarden* pWaarden, const XS_Sigmabeam* pData, INT iDetail);
}

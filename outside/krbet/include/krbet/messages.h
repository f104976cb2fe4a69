// Messages of the concrete rules: a list the checks add to and the output prints, and the message texts.
#pragma once

#include <krbet/types.h>

// Kinds of message: 1 warning, 2 note.
enum KRBET_MELDING_SOORT : INT
{
    KRBET_MELDING_WAARSCHUWING = 1,
    KRBET_MELDING_OPMERKING = 2,
};

// Message numbers.
enum KRBETMLD : INT
{
    KRBETMLD_HEFBOOMSARM_MRD = 47,    // kind 1: z taken from MRd
    KRBETMLD_HEFBOOMSARM_09D = 48,    // kind 1: z taken as 0.9 d
    KRBETMLD_HCEF_VERHOOGD = 101,     // kind 2: hc,ef raised to c + Ø
    KRBETMLD_MILIEUKLASSE = 102,      // kind 2: unknown exposure class
    KRBETMLD_BEUGELSNEDEN = 131,      // kind 1: fewer legs than required (leg spacing, largest spacing)
    KRBETMLD_BEUGELAFSTAND = 132,     // kind 1: stirrup spacing above the largest (spacing, largest spacing)
    KRBETMLD_GEEN_BEUGELSTAAL = 133,  // kind 1: no stirrup steel
    KRBETMLD_VRDC_NUL = 134,          // kind 1: axial tension leaves vRd,c of 6.2.2(1) negative: taken as 0
    KRBETMLD_TWEE_BETONSOORTEN = 135, // kind 2: vRd,c and vRd,max of two concretes within d (fck taken)
};

struct KRBET_MELDING
{
    INT iSoort;
    INT iNummer;
    INT iVlag;
    INT iIndex;
    INT iReserve;
    double d1, d2, d3; // values of the message
    INT iReserve2;
};

// A list of messages; starts zero-filled, released with KRBET_FreeMeldingen.
struct KRBET_MELDINGEN
{
    INT nAantal;
    INT nRuimte;
    KRBET_MELDING* pMeldingen;
};

// Adds a message with its values; 1 on success, 0 when the list cannot grow.
int KRBET_AddMeldingA(const NormFnRecord* norm, KRBET_MELDINGEN* pLijst, int iSoort, int iNummer, int iVlag,
                      int iIndex, int iReserve, double d1, double d2, double d3, int iReserve2);
// Releases the messages of a list and empties it.
void KRBET_FreeMeldingen(const NormFnRecord* norm, KRBET_MELDINGEN* pLijst);
// Text of a message (without its values) into a buffer of size bytes; 1 when the message is known, else 0
// with an empty text. The norm code and the extra text are reserved.
int KRBET_GetMeldingTekst(int iSoort, int iNummer, char* szTekst, int iSize, SHORT sNorm,
                          const char* szExtra);
// Text of message i of a list with its values filled in; 1 on success.
int KRBET_GetMeldingRegel(const NormFnRecord* norm, const KRBET_MELDINGEN* pLijst, int i, char* szTekst,
                          int iSize);

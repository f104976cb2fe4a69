// The general library's norm record of one rule domain, and the names the rule libraries and the program
// share with it: the norm codes and which of them the rules know and the program offers, the rule domains,
// the material kinds and the yes/no status of the rules.
#pragma once

#include <win32/types.h>

// Norm codes; 0 is none (the rules not started).
enum NORM_TYPE : SHORT
{
    NORM_NEN = 1,    // the older Dutch code
    NORM_EC_NL = 2,  // Eurocode with the Dutch annex
    NORM_EC_B = 3,   // Eurocode with the Belgian annex
    NORM_EC_CEN = 4, // Eurocode with the recommended values
};

namespace krlib
{
// A code the rule libraries start under: the older Dutch code or one of the Eurocode's three.
constexpr bool IsKnownNorm(int code)
{
    return code >= NORM_NEN && code <= NORM_EC_CEN;
}

// A code of the Eurocode: the Dutch annex, the Belgian annex or the recommended values.
constexpr bool IsEurocodeNorm(int code)
{
    return code >= NORM_EC_NL && code <= NORM_EC_CEN;
}

// A code the program offers and calculates under: the Dutch annex and the recommended values. A project of
// another code is converted to the Dutch annex when it is read.
constexpr bool IsOfferedNorm(int code)
{
    return code == NORM_EC_NL || code == NORM_EC_CEN;
}
} // namespace krlib

// Rule domains, the subject groups of the rules (text list 19001 names them): the general library keeps a
// norm record for each of 1 to 7, and the applied standards of a printout are listed by them (0 to 20).
enum NORM_DOMEIN : INT
{
    DOMEIN_BASIS = 0,
    DOMEIN_BELASTINGEN = 1,
    DOMEIN_BETON = 2,
    DOMEIN_STAAL = 3,
    DOMEIN_STAALBETON = 4,
    DOMEIN_HOUT = 5,
    DOMEIN_METSELWERK = 6,
    DOMEIN_GEOTECHNIEK = 7,
    DOMEIN_AARDBEVINGEN = 8,
    DOMEIN_ALUMINIUM = 9,
    DOMEIN_BESTAANDE_BOUW = 10,
    DOMEIN_OVERIG = 20,
};

// Yes/no status of the rules.
enum Ok_or_Not_Ok : INT
{
    Not_Ok = 0,
    Ok = 1,
};

// Material kinds (16 bits).
enum KRMAT_TYPE : SHORT
{
    KRMAT_STAAL = 1,
    KRMAT_BETON = 2,
    KRMAT_HOUT = 3,
    KRMAT_LICHTBETON = 11,
};

struct NormFnRecord
{
    SHORT sNorm = 0; // active norm code (NORM_TYPE), 0 when the rules are stopped
    SHORT sDomein = DOMEIN_BETON;
    INT bTestModus = 0;
};

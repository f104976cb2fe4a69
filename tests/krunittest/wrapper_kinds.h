// Stand-ins of tested functions, one for each kind of test procedure of data/wrapper-kinds.tsv: small
// rules whose answers the tests know, and a record of what reached them.
#pragma once

#include <krlib/norm.h>
#include <win32/types.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace wrapperkinds
{
enum Keuze : INT
{
    NEE = 0,
    JA = 1,
};
enum Soort16 : SHORT
{
    SOORT_ONBEKEND = -1,
    SOORT_IPE = 4,
};
enum Richting : INT
{
    RICHTING_0 = 0,
};
using Stap = int;

// What reached the stand-ins.
struct Calls
{
    int vergeet = 0;
    int zetAan = -1;
    SHORT norm = -1;
    int dikte = 0;
    size_t naam = 0; // the length of the name Vertaal found
};
inline Calls g_calls;

inline double Lengte(double x, double y)
{
    return std::sqrt(x * x + y * y);
}
// p = 2a, keuze JA for a > 0, q = a^2; Ok under norm 2, else Not_Ok (0).
inline int Waarden(const NormFnRecord* norm, double a, double* p, Keuze* keuze, double* q)
{
    g_calls.norm = norm->sNorm;
    *p = 2 * a;
    *keuze = a > 0 ? JA : NEE;
    *q = a * a;
    return norm->sNorm == NORM_EC_NL ? 1 : 0;
}
// Appends "-<soort>" to the name in the buffer.
inline void Vertaal(Soort16 eSoort, char* szNaam, int dimNaam)
{
    g_calls.naam = std::strlen(szNaam);
    char naam[64];
    std::snprintf(naam, sizeof naam, "%s-%d", szNaam, static_cast<int>(eSoort));
    std::snprintf(szNaam, static_cast<size_t>(dimNaam), "%s", naam);
}
// "C<fck>" into a buffer of size bytes; Ok when it fits.
inline int Naam(double fck, int size, char* naam)
{
    const int n = std::snprintf(naam, static_cast<size_t>(size), "C%g", fck);
    return n < size ? 1 : 0;
}
inline Soort16 Soort(const char* szNaam)
{
    return std::strncmp(szNaam, "IPE", 3) == 0 ? SOORT_IPE : SOORT_ONBEKEND;
}
// A BOOL output of 2 for JA (a true that is no 1).
inline void Vlag(Keuze eKeuze, BOOL* bVlag, bool* bKlaar)
{
    *bVlag = eKeuze == JA ? 2 : 0;
    *bKlaar = true;
}
inline BOOL IsJa(int iGetal)
{
    return iGetal;
}
inline void Zet(BOOL bAan)
{
    g_calls.zetAan = bAan;
}
inline void Vergeet()
{
    ++g_calls.vergeet;
}
inline float Last(float t)
{
    return 20.0f + t;
}
// A wall of 100 when it is precast; a wall cast in situ keeps the value.
inline void Dikte(const NormFnRecord*, BOOL bPrefab, double* dDikte)
{
    ++g_calls.dikte;
    if (bPrefab)
        *dDikte = 100;
}
inline SHORT Korter(SHORT sGetal)
{
    return static_cast<SHORT>(sGetal - 1);
}
// 257: a low byte of 1.
inline BOOL Laag()
{
    return 257;
}
inline int Nieuw(int iGetal)
{
    return 10 * iGetal;
}
inline BOOL IsGroot(double d)
{
    return d > 100 ? TRUE : FALSE;
}
inline void Draai(Richting* eRich, Stap stap)
{
    *eRich = static_cast<Richting>((*eRich + stap) % 4);
}
} // namespace wrapperkinds

// Kinds of material by their names: lightweight concrete classes and structural steels.
#include <krprf/materiaal.h>

#include <cctype>

extern "C" INT KRPRF_IsLichtBeton(const char* szMateriaal)
{
    // "LC" and the class's strength: "LC12/13", "LC0/0"
    return szMateriaal != nullptr && std::toupper(static_cast<unsigned char>(szMateriaal[0])) == 'L' &&
                   std::toupper(static_cast<unsigned char>(szMateriaal[1])) == 'C' &&
                   std::isdigit(static_cast<unsigned char>(szMateriaal[2]))
               ? 1
               : 0;
}

extern "C" INT KRPRF_IsStaal(const char* szMateriaal)
{
    // "S" and the yield strength: "S235", "S355JR", "S240GP"
    return szMateriaal != nullptr && std::toupper(static_cast<unsigned char>(szMateriaal[0])) == 'S' &&
                   std::isdigit(static_cast<unsigned char>(szMateriaal[1]))
               ? 1
               : 0;
}

// Picture files of profile types as a damaged or foreign file hands them out: a picture read is whole
// (as many pixels as its size says), anything else leaves it empty.
#include <krfrmlib/profielplaatje.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, unsigned long size)
{
    ProfielPlaatje p;
    const BOOL ok = ProfDlg_LeesPlaatje(data, size, p);
    const size_t n = static_cast<size_t>(p.iBreedte) * static_cast<size_t>(p.iHoogte);
    if (ok ? (n == 0 || p.pixels.size() != n) : !p.pixels.empty())
        std::abort();
    return 0;
}

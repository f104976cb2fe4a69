// The picture of a profile type: a Windows bitmap file (uncompressed, 8, 24 or 32 bits per pixel) read
// whole and checked, and painted into the figure.
#pragma once

#include <win32/types.h>

#include <cstddef>
#include <cstdint>
#include <vector>

struct ProfielPlaatje
{
    int iBreedte = 0;
    int iHoogte = 0;
    std::vector<std::uint32_t> pixels; // rows from the top, 0x00RRGGBB
};

// Reads a picture from the bytes of a bitmap file; FALSE (and an empty picture) for anything else: another
// signature, compression or depth, a size above 8,192 pixels a side, or data the file does not hold.
BOOL ProfDlg_LeesPlaatje(const unsigned char* pData, std::size_t nGrootte, ProfielPlaatje& plaatje);
// The same from a file (at most 64 MB).
BOOL ProfDlg_LeesPlaatjeBestand(const char* szBestand, ProfielPlaatje& plaatje);

// The bitmap file of a profile-type picture, read and checked without windows.
#include <krfrmlib/profielplaatje.h>

#include <win32/files.h>

#include <cstring>

namespace
{
constexpr int MAX_ZIJDE = 8192;
constexpr std::size_t MAX_BESTAND = 64u << 20;

std::uint32_t U16(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0] | p[1] << 8);
}

std::uint32_t U32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint32_t Rgb(const unsigned char* bgr)
{
    return static_cast<std::uint32_t>(bgr[2]) << 16 | static_cast<std::uint32_t>(bgr[1]) << 8 | bgr[0];
}
} // namespace

BOOL ProfDlg_LeesPlaatje(const unsigned char* p, std::size_t n, ProfielPlaatje& plaatje)
{
    plaatje = ProfielPlaatje{};
    // file header (14 bytes) and information header (at least 40)
    if (p == nullptr || n < 54 || p[0] != 'B' || p[1] != 'M')
        return FALSE;
    const std::uint32_t uData = U32(p + 10), uKop = U32(p + 14);
    const auto iBreedte = static_cast<std::int32_t>(U32(p + 18));
    const auto iHoogteRuw = static_cast<std::int32_t>(U32(p + 22));
    const std::uint32_t uVlakken = U16(p + 26), uBits = U16(p + 28), uCompressie = U32(p + 30);
    if (uKop < 40 || uKop > n - 14 || uVlakken != 1 || uCompressie != 0 ||
        (uBits != 8 && uBits != 24 && uBits != 32))
        return FALSE;
    if (iBreedte <= 0 || iBreedte > MAX_ZIJDE || iHoogteRuw == 0 || iHoogteRuw < -MAX_ZIJDE ||
        iHoogteRuw > MAX_ZIJDE)
        return FALSE;
    const bool bVanBoven = iHoogteRuw < 0;
    const int iHoogte = bVanBoven ? -iHoogteRuw : iHoogteRuw;
    const std::size_t rij = (static_cast<std::size_t>(iBreedte) * uBits + 31) / 32 * 4;
    if (uData > n || rij * static_cast<std::size_t>(iHoogte) > n - uData)
        return FALSE;
    // the palette of an 8-bit picture lies between the headers and the pixels
    std::size_t nKleuren = 0;
    const unsigned char* pPalet = p + 14 + uKop;
    if (uBits == 8)
    {
        const std::uint32_t uGebruikt = U32(p + 46);
        nKleuren = uGebruikt == 0 || uGebruikt > 256 ? 256 : uGebruikt;
        if (14 + static_cast<std::size_t>(uKop) + nKleuren * 4 > uData)
            return FALSE;
    }
    plaatje.pixels.resize(static_cast<std::size_t>(iBreedte) * static_cast<std::size_t>(iHoogte));
    for (int y = 0; y < iHoogte; ++y)
    {
        const unsigned char* bron =
            p + uData + rij * static_cast<std::size_t>(bVanBoven ? y : iHoogte - 1 - y);
        std::uint32_t* doel =
            plaatje.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(iBreedte);
        for (int x = 0; x < iBreedte; ++x)
        {
            if (uBits == 8)
                doel[x] = bron[x] < nKleuren ? Rgb(pPalet + 4 * bron[x]) : 0;
            else
                doel[x] = Rgb(bron + static_cast<std::size_t>(x) * (uBits / 8));
        }
    }
    plaatje.iBreedte = iBreedte;
    plaatje.iHoogte = iHoogte;
    return TRUE;
}

BOOL ProfDlg_LeesPlaatjeBestand(const char* szBestand, ProfielPlaatje& plaatje)
{
    plaatje = ProfielPlaatje{};
    if (szBestand == nullptr || *szBestand == '\0')
        return FALSE;
    HANDLE h = CreateFileA(szBestand, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return FALSE;
    LARGE_INTEGER grootte{};
    std::vector<unsigned char> data;
    bool bGelezen = false;
    if (GetFileSizeEx(h, &grootte) && grootte.QuadPart > 0 &&
        static_cast<unsigned long long>(grootte.QuadPart) <= MAX_BESTAND)
    {
        data.resize(static_cast<std::size_t>(grootte.QuadPart));
        DWORD gelezen = 0;
        bGelezen = ReadFile(h, data.data(), static_cast<DWORD>(data.size()), &gelezen, nullptr) &&
                   gelezen == data.size();
    }
    CloseHandle(h);
    return bGelezen ? ProfDlg_LeesPlaatje(data.data(), data.size(), plaatje) : FALSE;
}

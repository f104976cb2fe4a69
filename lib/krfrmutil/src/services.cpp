// Release numbers, the settings-file test and the colour conversions.
#include <krfrmlib/services.h>

#include <mvmfc/CPPath.h>
#include <mvmfc/MvApplicationInfo.h>

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kHlsMax = 240;
constexpr int kRgbMax = 255;
constexpr int kUndefinedHue = kHlsMax * 2 / 3;

int HueToRgb(int n1, int n2, int hue)
{
    if (hue < 0)
        hue += kHlsMax;
    if (hue > kHlsMax)
        hue -= kHlsMax;
    if (hue < kHlsMax / 6)
        return n1 + ((n2 - n1) * hue + kHlsMax / 12) / (kHlsMax / 6);
    if (hue < kHlsMax / 2)
        return n2;
    if (hue < kHlsMax * 2 / 3)
        return n1 + ((n2 - n1) * (kHlsMax * 2 / 3 - hue) + kHlsMax / 12) / (kHlsMax / 6);
    return n1;
}
} // namespace

float VersionToFloat(int iMajor, int iMinor, int iBuild, int iMode)
{
    float fVersion = static_cast<float>(iMajor) + static_cast<float>(iMinor) / 100.0f;
    switch (iMode)
    {
    case 0:
        return fVersion;
    case 1:
        return fVersion + static_cast<float>(iBuild) / (iBuild < 100 ? 10000.0f : 1000000.0f);
    default:
        return 0.0f;
    }
}

const char* FormatVersionString(int iMajor, int iMinor, int iBuildLetter, int iBuild, BOOL bBeta, BOOL bDebug,
                                int, int iMode)
{
    static char szVersion[60];
    if (iMode >= 0 && iMode <= 3)
    {
        const CString text =
            FormatVersionString(iMode, iMajor, iMinor, iBuildLetter, iBuild, bDebug != 0, bBeta != 0);
        std::snprintf(szVersion, sizeof szVersion, "%s", static_cast<LPCTSTR>(text));
    }
    return szVersion;
}

BOOL IsXmlFileName(const char* szPath)
{
    return szPath != nullptr && CCPPath(szPath).GetExtension().CompareNoCase("xml") == 0;
}

COLORREF HlsToRgb(WORD wHue, WORD wLightness, WORD wSaturation)
{
    const int hue = std::min<int>(wHue, kHlsMax);
    const int lum = std::min<int>(wLightness, kHlsMax);
    const int sat = std::min<int>(wSaturation, kHlsMax);
    if (sat == 0)
    {
        const int grey = lum * kRgbMax / kHlsMax;
        return RGB(grey, grey, grey);
    }
    const int magic2 = lum <= kHlsMax / 2 ? (lum * (kHlsMax + sat) + kHlsMax / 2) / kHlsMax
                                          : lum + sat - (lum * sat + kHlsMax / 2) / kHlsMax;
    const int magic1 = 2 * lum - magic2;
    auto channel = [&](int h) { return (HueToRgb(magic1, magic2, h) * kRgbMax + kHlsMax / 2) / kHlsMax; };
    return RGB(channel(hue + kHlsMax / 3), channel(hue), channel(hue - kHlsMax / 3));
}

void RgbToHls(COLORREF rgb, WORD* pwHue, WORD* pwLightness, WORD* pwSaturation)
{
    const int r = static_cast<int>(rgb & 0xFF);
    const int g = static_cast<int>((rgb >> 8) & 0xFF);
    const int b = static_cast<int>((rgb >> 16) & 0xFF);
    const int cMax = std::max({r, g, b});
    const int cMin = std::min({r, g, b});
    const int lum = ((cMax + cMin) * kHlsMax + kRgbMax) / (2 * kRgbMax);
    int hue = kUndefinedHue;
    int sat = 0;
    if (cMax != cMin)
    {
        const int spread = cMax - cMin;
        sat = lum <= kHlsMax / 2
                  ? (spread * kHlsMax + (cMax + cMin) / 2) / (cMax + cMin)
                  : (spread * kHlsMax + (2 * kRgbMax - cMax - cMin) / 2) / (2 * kRgbMax - cMax - cMin);
        auto delta = [&](int c) { return ((cMax - c) * (kHlsMax / 6) + spread / 2) / spread; };
        if (r == cMax)
            hue = delta(b) - delta(g);
        else if (g == cMax)
            hue = kHlsMax / 3 + delta(r) - delta(b);
        else
            hue = kHlsMax * 2 / 3 + delta(g) - delta(r);
        if (hue < 0)
            hue += kHlsMax;
        if (hue > kHlsMax)
            hue -= kHlsMax;
    }
    if (pwHue != nullptr)
        *pwHue = static_cast<WORD>(hue);
    if (pwLightness != nullptr)
        *pwLightness = static_cast<WORD>(lum);
    if (pwSaturation != nullptr)
        *pwSaturation = static_cast<WORD>(sat);
}

// Small system services: release numbers, the settings-file test, and colours in hue, lightness and
// saturation.
#pragma once

#include <win32/types.h>

// The release as a number: mode 0 major + minor / 100; mode 1 adds build / 10000 for a build below 100,
// else build / 1000000; any other mode 0.
float VersionToFloat(int iMajor, int iMinor, int iBuild, int iMode);
// The release as text in a buffer shared by all calls (60 characters): mode 0 "6.72", mode 1 with the
// build letter ("6.72a"; ".  30" for a letter number above 26), mode 2 with " BETA" and " (debug)",
// mode 3 also with " (build 7320)". Any other mode leaves the buffer as it was.
const char* FormatVersionString(int iMajor, int iMinor, int iBuildLetter, int iBuild, BOOL bBeta, BOOL bDebug,
                                int iUnused, int iMode);
// True when the path's extension is "xml", in any case.
BOOL IsXmlFileName(const char* szPath);

// The integer colour model of the Windows colour dialog: hue, lightness and saturation from 0 to 240,
// hue 160 for grey.
COLORREF HlsToRgb(WORD wHue, WORD wLightness, WORD wSaturation);
void RgbToHls(COLORREF rgb, WORD* pwHue, WORD* pwLightness, WORD* pwSaturation);

// The page engine's calls on windows: pictures read from files and painted into a device context, and a
// window's text font changed to another face. Target krgrfqt (GUI build only).
#pragma once

#include <win32/types.h>

// A picture: its pixels are the engine's (a Qt image), released with krg_FreeDib.
struct KRG_DIB
{
    void* pBeeld;
    INT iBreedte; // pixels
    INT iHoogte;
    char szBestand[260]; // the file it was read from
};

// An empty picture.
void krg_InitDIB_structure(KRG_DIB* dib);
// Reads a picture file (the image formats of Qt: BMP of every depth, PNG, ...) into the picture, releasing
// what it held; FALSE, the picture empty, for a file that is missing, unreadable or no picture.
BOOL krg_InitDIB(KRG_DIB* dib, const char* file);
// Paints the picture as it is with its top left at (x, y) of the device context; FALSE for an empty picture.
BOOL krg_AppPaint(HDC dc, const KRG_DIB* dib, int x, int y);
// Paints the picture stretched to width x height at (x, y); FALSE for an empty picture or no size.
BOOL krg_PrintDIB(HDC dc, const KRG_DIB* dib, int x, int y, int width, int height);
// Releases the picture's pixels; the picture is empty afterwards.
void krg_FreeDib(KRG_DIB* dib);

// Gives the window's text a font of the face at the height of its present font (8 points when it has
// none). The engine keeps the font in its font list until krg_FreeFontList. FALSE without a window or face.
BOOL krg_ChangeFont(HWND window, const char* face);
// Releases the font list; a window that still shows one of its fonts gets back the font it had before.
void krg_FreeFontList();

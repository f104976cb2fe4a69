// KRGRF, the graphics and page engine: a drawing context (tagTHDC) that records every call into the
// page model of <krgrf/page.h>; krg_End hands the model to the device the context was set up for.
//
// Units: millimetres on the sheet. The current vertical position (fYPos) runs down from the top
// offset; flow text starts at the left offset. Figures map world coordinates (y upwards) into their
// box; fSchaalX/fSchaalY are then tenths of a millimetre per world unit.
#pragma once

#include <win32/types.h>

#include <cstdarg>
#include <memory>
#include <string>

// Device kinds (the kind of krg_Init, tagTHDC::iDevice). The text file and "nothing drawn" never break
// pages.
enum KrgDevice : INT
{
    KRG_DEVICE_LINK_METAFILE = 1, // overview and one EMF per page, for a host program
    KRG_DEVICE_PRINTER = 2,       // printer or PDF
    KRG_DEVICE_SCREEN = 4,        // overview shown by the list window
    KRG_DEVICE_TEXT = 5,
    KRG_DEVICE_DXF = 6,
    KRG_DEVICE_RTF = 7,
    KRG_DEVICE_NONE = 9, // nothing drawn
};

namespace krgrf
{
class Session;
struct Document;
// Printing: the Qt part installs the printer device. krg_Init asks it for the paper of a context set up
// with a printer; krg_End hands it the document, and it releases the printer handle.
struct PrinterDevice
{
    bool (*paper)(HDC printer, float& width, float& height) = nullptr;
    bool (*print)(HDC printer, const Document& doc, std::string& error) = nullptr;
    void (*release)(HDC printer) = nullptr;     // an output that is discarded
    std::string (*file)(HDC printer) = nullptr; // the file a printer prints into (inside path), or empty
};
void SetPrinterDevice(const PrinterDevice& device);
// printf into a string as long as the text (the formatting of every text of the engine and its callers).
std::string VFormat(const char* format, va_list args);
} // namespace krgrf

struct tagTHDC
{
    INT iDevice = 0;   // device kind
    BYTE bAborted = 0; // the user asked to stop (callers OR IsProcAborted into it)
    BYTE bAborted2 = 0;
    BYTE bFiguur = 0; // a figure is open
    BYTE bReserved = 0;
    float fYPos = 0;         // current vertical position below fTopOffset
    float fTopOffset = 0;    // top margin of the sheet
    float fLeftOffset = 0;   // left margin of the sheet
    float fRightOffset = 0;  // right margin
    float fBottomOffset = 0; // bottom margin
    float fPageWidth = 0;    // sheet
    float fPageHeight = 0;
    float fPageEnd = 0;   // lowest position of the page-need test, from the top of the sheet
    float fSchaalX = 0;   // current figure: tenths of a millimetre per world unit
    float fSchaalY = 0;   //
    float fDevScaleY = 0; // device units per millimetre of the sheet (vertical)
    INT iPage = 0;        // current sheet number
    INT iLastPage = 0;    // number of the last sheet printed (after krg_End)
    // DXF set-up (written by the caller before krg_Init for a DXF output).
    float fDxfTextHeight = 0;
    INT iDxfLineWidth = 0;
    BYTE abDxfStyle[256] = {};
    float fDxfPageWidth = 0;
    float fDxfPageHeight = 0;
    char szDxfLayer[32] = {};
    char szTxtLayer[32] = {};
    HANDLE hDxfFile = nullptr; // the DXF file being written (see krg_OpenDxfFile)
    std::unique_ptr<krgrf::Session> session;
    BYTE abReserved[856] = {};

    tagTHDC();
    ~tagTHDC();
    tagTHDC(const tagTHDC&) = delete;
    tagTHDC& operator=(const tagTHDC&) = delete;
};
using THDC = tagTHDC;

// Callbacks: a print routine with its data (page-need tests) and the page head of printed sheets.
using KRG_PRINTPROC = void (*)(tagTHDC* ctx, void* data);
using KRG_PAGEHEADPROC = void (*)(tagTHDC* ctx);

struct KRG_PEN
{
    INT iStyle;   // 0 solid, 1 dash, 2 dot, 5 none
    float fWidth; // mm
    DWORD color;
};
struct KRG_BRUSH
{
    INT iStyle; // 0 solid, 1 none, 2 hatched
    INT iHatch; // Windows hatch numbers (3: rising 45 degrees)
    DWORD color;
};
struct KRG_PUNT
{
    double x, y;
};

// The eleven values of the output-settings dialog.
struct KRG_INSTELLINGEN
{
    INT iFontTabelKop, iFontTabel, iFontGrafiek;
    INT iKantlijnLinks, iKantlijnOnder, iKantlijnRechts, iKantlijnBoven;
    INT iHoogteKop, iPaginaBreedte, iPaginaHoogte;
    float fMaxHoogteGrafiek;
};

// Metrics of a default font of a device (0 screen, 1 printer), in tenths of a millimetre.
struct KRG_FONTMETRICS
{
    INT tmHeight;
    INT tmAveCharWidth;
};

// Set-up and end.
int krg_thDCsize();
BOOL krg_InitthDC(tagTHDC* ctx, const char* headerName, const char* headerText, int deviceFlag,
                  float reserved, int font, int flags, HINSTANCE resources);
BOOL krg_InitPrnthDC(tagTHDC* ctx, int firstSheet, float left, float top, float right, float bottom);
void krg_InitPrnHoofdthDC(tagTHDC* ctx, KRG_PAGEHEADPROC pageHead);
BOOL krg_InitRtfthDC(tagTHDC* ctx, const char* file, float width, float height, int flags);
BOOL krg_InitOleRtf(tagTHDC* ctx, const char* linkFile, const char* rtfFile);
BOOL krg_InitDxfthDC(tagTHDC* ctx, const char* file, const char* initText, const char* text1,
                     const char* text2, const char* text3, int n1, int n2, int n3, int n4);
// Opens the DXF file of the context: the text goes to a temporary file beside it that replaces the file
// when krg_End has written everything. Null when it cannot be created.
HANDLE krg_OpenDxfFile(tagTHDC* ctx, const char* file);
BOOL krg_InitMdeskthDC(tagTHDC* ctx, float width, float height, float headerHeight);
BOOL krg_InitTestthDC(tagTHDC* ctx, const char* file, int flags);
BOOL krg_InitOleMeta(tagTHDC* ctx, const char* path, const char* workDir, const char* programCode);
void krg_HelpOleMeta(tagTHDC* ctx, const char* helpFile);
void krg_HeaderEndOleMeta(tagTHDC* ctx);
void krg_InitBladFmt(tagTHDC* ctx, const char* prefix);
BOOL krg_Init(tagTHDC* ctx, HWND owner, HDC printer, int kind);
void krg_Init_Page(tagTHDC* ctx, float* width, float* height);
// Ends the output: the model goes to its device. FALSE when that failed (a message has been shown);
// a file output is then left as it was.
BOOL krg_End(tagTHDC* ctx);
// Ends the output without handing it to its device: no file is written or changed, nothing printed (an
// output that failed half-way).
void krg_Discard(tagTHDC* ctx);
// The model being drawn (tests and devices); null outside krg_Init .. krg_End.
const krgrf::Document* krg_GetDocument(const tagTHDC* ctx);

// Pages. The height that lines and blocks of the font need after the line that is printed before them.
float krg_PrintNeed(tagTHDC* ctx, int blocks, int font, float lines);
BOOL krg_NextPage(tagTHDC* ctx);
// Keeps room for lines of the font (0: the one selected) and a height; breaks the page when they do not
// fit. With flag 1 the print routine is then called with its data. TRUE when the page was broken.
BOOL krg_PrintVrij(tagTHDC* ctx, float lines, int font, float height, KRG_PRINTPROC print, void* data,
                   int flag);
// Sheet numbering: 0 always from 1, 1 as saved in the project, 2 continuous. Prefix source: 1 program
// setting, 2 project file.
int krg_GetPaginaNummeringInstelling();
void krg_SetPaginaNummeringInstelling(int setting);
int krg_GetGebruikVanBladPrefixUitXmlOfProject();
void krg_SetGebruikVanBladPrefixUitXmlOfProject(int source);
void krg_Init_Instellingen(KRG_INSTELLINGEN* settings);
// The first sheet of a printout: 1 when numbering starts from 1, page when it is as saved in the project,
// the sheet after the last one printed when it is continuous.
int krg_GetBeginBlad(int mode, int page);
// The sheet prefix: the program's own (prefix source 1) or name (the project's, source 2).
void krg_GetBladPrefix(char* buffer, int size, const char* name, int mode);
void krg_SetBladPrefix(const char* prefix);

// Text.
void krg_Printf(tagTHDC* ctx, const char* format, ...) __attribute__((format(printf, 2, 3)));
void krg_PrintfOleMeta(tagTHDC* ctx, const char* format, ...) __attribute__((format(printf, 2, 3)));
void krg_PrintSkipLine(tagTHDC* ctx, int lines);
void krg_PrintUnderLine(tagTHDC* ctx);
void krg_PrintRight(tagTHDC* ctx, const char* text, int flags);
// The line formatted with format (one %s) and its mask, wrapped at width characters at blanks (on a sheet
// at most the characters between its rules); continuation lines start after indent blanks.
void krg_PrintMultiLineMelding(tagTHDC* ctx, const char* format, const char* mask, const char* text,
                               int indent, int width);
// The number of lines krg_PrintMultiLineMelding prints for the text.
int krg_MultiLineMeldingRegels(const char* format, const char* text, int indent, int width);
// The file line: format with the shown path (the native form of fullPath, or newText when fullPath is
// empty); a path too long for width characters (on a sheet at most those between its rules) goes on in
// lines that start at column.
void krg_PrintBestandsnaam(tagTHDC* ctx, const char* fullPath, const char* newText, const char* format,
                           int column, int width);
void krg_SetTabelGeg1(tagTHDC* ctx, const char* text, int code);
void krg_Sel_font(tagTHDC* ctx, int font);
void krg_SetAttrib(tagTHDC* ctx, const char* mask);
// Width of a text in the current font, mm.
float krg_Text_Afm(tagTHDC* ctx, const char* text);
// The characters of a font (0: the one selected) that fit between the rules as it prints now; 0 on an
// output without sheets (the text file), whose lines are not broken.
int krg_Kolommen(tagTHDC* ctx, int font);
// A table prints: until it ends (0), the text font (2) prints at the largest height, at most its own, at
// which kolommen characters fit between the rules, so that the table's columns stay whole and in line.
// The heads of a new sheet print in the fonts as they are.
void krg_SetTabelKolommen(tagTHDC* ctx, int kolommen);

// Figures (world coordinates once krg_Init_Fig has set the box).
void krg_FigStart(tagTHDC* ctx, float height);
void krg_Init_Fig(tagTHDC* ctx, float x, float y, float width, float height, int reserved, float xMin,
                  float yMin, float xMax, float yMax, BOOL keepProportion, int flags);
void krg_FigEnd(tagTHDC* ctx);
// The figure started last (krg_FigStart), while it is on the sheet being drawn: the box (x0, y0, x1, y1, mm
// on the sheet) of everything drawn in it, its lines, shapes and the letters of its texts (inhoud), and the
// box around its boxes (vak); FALSE without one.
BOOL krg_FigExtent(tagTHDC* ctx, float* inhoud, float* vak);
// Takes the figure started last off its sheet, with everything drawn in it, and puts the flow back to where
// it started: so that it can be drawn again, on another scale.
void krg_FigUndo(tagTHDC* ctx);
void krg_Set_Schaal(tagTHDC* ctx, float scale);
void krg_MoveTo(tagTHDC* ctx, float x, float y);
void krg_LineTo(tagTHDC* ctx, float x, float y);
// Polygons of counts[i] points each, moved by (dx, dy) and scaled by factor, filled with the current
// brush and outlined with the current pen.
void krg_PolyPolyFill(tagTHDC* ctx, const KRG_PUNT* points, const int* counts, int polygons, float dx,
                      float dy, float dz, float factor);
// Alignment: 0 left and 1 right on the baseline, 2 left and 3 right centred on y, 4 centred, 5 or -2
// centred just above the point, -1 right and centred on y.
void krg_TextOut(tagTHDC* ctx, float x, float y, float angle, int align, const char* text, int length);
void krg_TextOutCol(tagTHDC* ctx, float x, float y, float angle, int align, const char* text, int length,
                    const char* attr);
void krg_FloatOutCol(tagTHDC* ctx, float x, float y, float angle, int align, float value, int decimals);
// A value of a text column that names the point (tx, ty) of its figure (the line or the arrow it belongs to):
// where it cannot stand beside that point, a leader joins it to it.
void krg_FloatOutColDoel(tagTHDC* ctx, float x, float y, float angle, int align, float value, int decimals,
                         float tx, float ty);
// The arrow of the value given last to the text columns (krg_FloatOutColDoel), from its foot (x0, y0) to its
// head (x1, y1): no other value stands on it or within a letter's height of its head.
void krg_TxtColPijl(tagTHDC* ctx, float x0, float y0, float x1, float y1);
// An area of the figure (count world points, a closed outline) that the labels of its text columns keep
// out of: their letters stand neither on its outline nor within it.
void krg_TxtColArea(tagTHDC* ctx, const KRG_PUNT* points, int count);
// Text columns: labels are collected and placed by TxtColPlot, in the figure (graphic) or, in the
// automatic test's text output, as lines of cells width characters wide.
void krg_InitTxtCol(tagTHDC* ctx, int width, BOOL graphic);
void TxtColPlot(tagTHDC* ctx);
KRG_PEN krg_SelectPen(tagTHDC* ctx, KRG_PEN pen);
KRG_BRUSH krg_SelectBrush(tagTHDC* ctx, KRG_BRUSH brush);

// Fonts and DXF layers. Heights in points: table header, table and figure text of the screen, then of
// the printer; the table font is a fixed-pitch face.
void krg_RecreateFonts(HWND owner, float tableHead0, float table0, float figure0, float tableHead1,
                       float table1, float figure1, const char* tableFont, const char* secondFont);
void krg_DestroyDefaultFonts();
// The table font (its face and the table's heights) back to the engine's own: the engine keeps no font
// object of it, the devices make their fonts from these settings as they draw.
void krg_DestroyTabelFont();
const KRG_FONTMETRICS* krg_GetFontsTmBuffer(int device, int font);
void krg_SetDxfLayer(tagTHDC* ctx, const char* layer);
void krg_SetTxtLayer(tagTHDC* ctx, const char* layer);

// The library's identity: the start and stop hook (it writes the library-start trace as "KRGRF") and the
// release.
int Init_of_Exit_KRGRF(const char* application, int init);
float Rel_Info_KRGRF();

// The output kinds: the context set up for each, the fonts and sheet settings of the process, and the
// model written out to its device at the end.
#include "session.h"

#include <krlib/krlib.h>
#include <krlib/settings.h>
#include <krlib/texts.h>
#include <win32/codepage.h>
#include <win32/files.h>
#include <win32/msgbox.h>
#include <win32/paths.h>
#include <win32/privatefolder.h>
#include <win32/replace.h>

#include <algorithm>
#include <iterator>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <utility>
#include <vector>

// Carries an output from its setup to the written result. The setup calls store names, sizes and
// margins in the Session behind a tagTHDC; krg_Init turns the sizes into page geometry and starts
// the first page, so they have to come before it. krg_End closes an open figure, passes the
// collected document to the writer for its kind, reports a failure in a message box and drops the
// session, while krg_Discard drops it unwritten. Fonts, sheet numbering and sheet prefix belong to
// the process, not to a context, and the last two are also written to the program's settings file.
static_assert(sizeof(tagTHDC) == 1272, "the drawing context keeps the size callers know");

namespace krgrf
{
namespace
{
// A point is 1/72 inch and an inch is 25.4 mm, so 12 points become about 4.23 mm.
constexpr float kPointMm = 25.4f / 72.0f;

// Sizes are in points. Index 0 serves device 0 and index 1 serves the other devices, as
// DeviceFonts picks them.
struct FontSettings
{
    float head[2] = {12, 12};
    float table[2] = {10, 10};
    float figure[2] = {10, 10};
    std::string tableFace = "Courier New";
    std::string secondFace = "Courier New";
};
// Set once the settings are gone with the library's statics: the program's stop may come after that.
bool g_fontsGone = false;
// Wraps the settings so that their destruction raises g_fontsGone. The flag is a plain bool, so
// krg_DestroyTabelFont can still read it after the strings here are gone.
struct FontStore
{
    FontSettings settings;
    ~FontStore() { g_fontsGone = true; }
};
FontSettings& Fonts()
{
    static FontStore store;
    return store.settings;
}

// One set of printer callbacks for the whole process. A callback may be unset, so callers test the
// one they need before calling it.
PrinterDevice& Printer()
{
    static PrinterDevice device;
    return device;
}

const char kSection[] = "KRGRF";

int SettingInt(const char* key, int fallback)
{
    const char* file = GetProgramXmlFile();
    return file && *file ? MV_SettingGetInt(kSection, key, fallback, file) : fallback;
}

// A value of -1 means not read yet. A negative number in the settings file is therefore read again
// at each call and reaches the callers, which bring it into range themselves. The reference lets
// StoreSetting overwrite the kept value.
int& Setting(int which)
{
    // 0 numbering, 1 prefix source, 2 next sheet; read once, then kept here and written through.
    static int values[3] = {-1, -1, -1};
    static const char* keys[3] = {"PaginaNummering", "BladPrefixBron", "VolgendBlad"};
    static const int defaults[3] = {0, 1, 1};
    if (values[which] < 0)
        values[which] = SettingInt(keys[which], defaults[which]);
    return values[which];
}

// The kept value changes first, so the process follows the new setting even when there is no
// settings file to write. The keys have to stay in the same order as those in Setting.
void StoreSetting(int which, int value)
{
    static const char* keys[3] = {"PaginaNummering", "BladPrefixBron", "VolgendBlad"};
    Setting(which) = value;
    const char* file = GetProgramXmlFile();
    if (file && *file)
        MV_SettingSetInt(kSection, keys[which], value, file);
}

// The lines of a text list after its caption (at most last), each "%s" the argument; fallback where the
// list is not there.
std::string Message(HINSTANCE module, const char* list, const std::string& arg, const std::string& fallback,
                    int last = INT_MAX)
{
    int count = 0;
    char** lines = GetResTeksten(module, list, &count, 0);
    std::string text;
    for (int i = 1; i < count && i <= last; ++i)
    {
        std::string line = lines[i];
        const auto at = line.find("%s");
        // Only the first "%s" of a line is filled in.
        if (at != std::string::npos)
            line.replace(at, 2, arg);
        text += (text.empty() ? "" : "\n") + line;
    }
    // The lines have been copied into text by now, so the list can go.
    FreeResTeksten(lines, count);
    // An empty result covers a list with nothing but a caption as well as one that was not found.
    return text.empty() ? fallback : text;
}

} // namespace

void SetPrinterDevice(const PrinterDevice& device)
{
    Printer() = device;
}

// Converts the sizes in points to heights in mm: a 10 point table font becomes about 3.53 mm. Any
// device other than 0 uses the second set of sizes. Index 2, which krg_Init selects at the start,
// is the table font; index 3 takes the head size but the same face as the table.
std::vector<Font> DeviceFonts(int device)
{
    const FontSettings& f = Fonts();
    const int d = device == 0 ? 0 : 1;
    std::vector<Font> fonts(5);
    fonts[0] = {f.tableFace, f.table[d] * kPointMm, false, true};
    fonts[1] = {f.secondFace, f.figure[d] * kPointMm, false, true};
    fonts[2] = {f.tableFace, f.table[d] * kPointMm, false, true};
    fonts[3] = {f.tableFace, f.head[d] * kPointMm, true, true};
    fonts[4] = {f.tableFace, f.table[d] * kPointMm, true, true};
    return fonts;
}

// Sets error only on failure. For a failed write the text is exactly the reason for
// LastWriteFailure, which krg_End compares against to decide whether its disk advice applies.
bool WriteFileWhole(const std::string& insidePath, const std::string& bytes, std::string& error)
{
    std::string native;
    if (insidePath.empty() || !win32::NativePath(insidePath, native))
    {
        error = "no valid file name";
        return false;
    }
    if (!win32::WriteOutputFile(native, bytes))
    {
        error = win32::WriteFailureReason(win32::LastWriteFailure());
        return false;
    }
    return true;
}

// Writes the content of fromFile followed by bytes. The source is read completely and closed
// before the target is written, so a read failure leaves the target untouched. Without a usable
// fromFile only bytes is written.
bool WriteFileWhole(const std::string& insidePath, const std::string& bytes, const std::string& fromFile,
                    std::string& error)
{
    std::string native;
    if (fromFile.empty() || !win32::NativePath(fromFile, native))
        return WriteFileWhole(insidePath, bytes, error);
    std::FILE* f = std::fopen(native.c_str(), "rb");
    if (f == nullptr)
    {
        error = std::strerror(errno);
        return false;
    }
    std::string all;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        all.append(buffer, n);
    // fread returns 0 both at the end and on an error, so the stream has to be asked which it was
    // before it is closed.
    const bool read = !std::ferror(f);
    std::fclose(f);
    if (!read)
    {
        // fclose may have changed errno since the failed read, so a general I/O error is reported
        // instead.
        error = std::strerror(EIO);
        return false;
    }
    return WriteFileWhole(insidePath, all + bytes, error);
}

} // namespace krgrf

using krgrf::Drawing;
using krgrf::Ensure;
using krgrf::S;
using krgrf::Session;

tagTHDC::tagTHDC() = default;
tagTHDC::~tagTHDC() = default;

int krg_thDCsize()
{
    return static_cast<int>(sizeof(tagTHDC));
}

BOOL krg_InitthDC(tagTHDC* ctx, const char* headerName, const char* headerText, int, float, int, int,
                  HINSTANCE resources)
{
    if (!ctx)
        return FALSE;
    Session& s = Ensure(ctx);
    s.headerName = headerName ? headerName : "";
    s.headerText = headerText ? headerText : "";
    s.resources = resources;
    return TRUE;
}

// A first sheet below 1 becomes 1. These margins last only for the printer kind: krg_Init sets its
// own for the other kinds.
BOOL krg_InitPrnthDC(tagTHDC* ctx, int firstSheet, float left, float top, float right, float bottom)
{
    if (!ctx)
        return FALSE;
    Session& s = Ensure(ctx);
    s.firstSheet = firstSheet > 0 ? firstSheet : 1;
    s.doc.marginLeft = left;
    s.doc.marginTop = top;
    s.doc.marginRight = right;
    s.doc.marginBottom = bottom;
    return TRUE;
}

void krg_InitPrnHoofdthDC(tagTHDC* ctx, KRG_PAGEHEADPROC pageHead)
{
    if (ctx)
        Ensure(ctx).pageHead = pageHead;
}

// The path is converted here only to refuse a bad name early; the name is stored as given and
// converted again when the file is written. A width or height of 0 or less becomes 180 or 220 mm.
BOOL krg_InitRtfthDC(tagTHDC* ctx, const char* file, float width, float height, int)
{
    if (!ctx || !file || !*file)
        return FALSE;
    std::string native;
    if (!win32::NativePath(file, native))
        return FALSE;
    Session& s = Ensure(ctx);
    s.rtfFile = file;
    s.rtfWidth = width > 0 ? width : 180;
    s.rtfHeight = height > 0 ? height : 220;
    return TRUE;
}

// When the output ends, the link file receives the name of the RTF file and a line break, after
// the RTF itself has been written.
BOOL krg_InitOleRtf(tagTHDC* ctx, const char* linkFile, const char* rtfFile)
{
    if (!ctx || !linkFile || !*linkFile || !rtfFile || !*rtfFile)
        return FALSE;
    Session& s = Ensure(ctx);
    s.oleRtfLink = linkFile;
    s.rtfFile = rtfFile;
    return TRUE;
}

// Returns the handle and also leaves it in the context, where krg_InitDxfthDC writes the header
// through it. The session keeps both names: the target for krg_End and the temporary for reading
// back and deleting.
HANDLE krg_OpenDxfFile(tagTHDC* ctx, const char* file)
{
    std::string native;
    if (!ctx || !file || !*file || !win32::NativePath(file, native))
        return nullptr;
    Session& s = Ensure(ctx);
    // The header goes into a temporary of this output's own, in the program's private folder, until krg_End
    // writes the whole file.
    std::string temp;
    // Only the creation of the file is wanted from this call. The descriptor is closed and the
    // file opened again below, because the header is written through a HANDLE.
    const int fd = win32::CreatePrivateTemporary(temp);
    if (fd < 0)
        return nullptr;
    ::close(fd);
    const std::string inside = win32::InsidePath(temp);
    HANDLE f =
        CreateFileA(inside.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
    {
        // The session does not know the temporary's name yet, so Release could not delete it
        // later.
        DeleteFileA(inside.c_str());
        return nullptr;
    }
    s.dxfFile = file;
    s.dxfTemp = inside;
    ctx->hDxfFile = f;
    return f;
}

// If the header cannot be written the result is FALSE, but the handle and the temporary remain
// with the context until krg_End or krg_Discard releases them.
BOOL krg_InitDxfthDC(tagTHDC* ctx, const char* file, const char* initText, const char*, const char*,
                     const char*, int, int, int, int)
{
    if (!ctx || !krg_OpenDxfFile(ctx, file))
        return FALSE;
    Session& s = Ensure(ctx);
    s.dxfInitText = initText ? initText : "";
    // The initialisation text is the whole header: group-code and value lines.
    std::string header;
    // Carriage returns are dropped and each line feed becomes a CR LF pair, so "0\nSECTION" and
    // "0\r\nSECTION" both give "0\r\nSECTION".
    for (const char* p = s.dxfInitText.c_str(); *p; ++p)
    {
        if (*p == '\r')
            continue;
        header += *p == '\n' ? std::string("\r\n") : std::string(1, *p);
    }
    // The entities are appended directly behind this text, so its last line has to be ended.
    if (!header.empty() && header.back() != '\n')
        header += "\r\n";
    DWORD written = 0;
    // A write that stores fewer bytes than asked counts as a failure too.
    return WriteFile(ctx->hDxfFile, header.data(), static_cast<DWORD>(header.size()), &written, nullptr) &&
           written == header.size();
}

// The width and height are those of the content; krg_Init adds the margins around them. Values of
// 0 or less become 170 and 250 mm, and a negative header height becomes 0.
BOOL krg_InitMdeskthDC(tagTHDC* ctx, float width, float height, float headerHeight)
{
    if (!ctx)
        return FALSE;
    Session& s = Ensure(ctx);
    s.deskWidth = width > 0 ? width : 170;
    s.deskHeight = height > 0 ? height : 250;
    s.deskHeader = headerHeight > 0 ? headerHeight : 0;
    return TRUE;
}

BOOL krg_InitTestthDC(tagTHDC* ctx, const char* file, int)
{
    if (!ctx || !file || !*file)
        return FALSE;
    std::string native;
    if (!win32::NativePath(file, native))
        return FALSE;
    Ensure(ctx).textFile = file;
    return TRUE;
}

// The path is where krg_End writes the display list for the screen and link metafile kinds. If it
// was never set, those kinds end successfully without writing anything.
BOOL krg_InitOleMeta(tagTHDC* ctx, const char* path, const char*, const char* programCode)
{
    if (!ctx || !path || !*path)
        return FALSE;
    std::string native;
    if (!win32::NativePath(path, native))
        return FALSE;
    Session& s = Ensure(ctx);
    s.overviewFile = path;
    s.doc.header.clear();
    s.doc.programCode = programCode ? programCode : "";
    return TRUE;
}

void krg_HelpOleMeta(tagTHDC* ctx, const char* helpFile)
{
    if (ctx)
        Ensure(ctx).doc.helpFile = helpFile ? helpFile : "";
}

void krg_HeaderEndOleMeta(tagTHDC*) {}

void krg_InitBladFmt(tagTHDC* ctx, const char* prefix)
{
    if (ctx)
        Ensure(ctx).prefix = prefix ? prefix : "";
}

// Starts a new output on the context. Pages, lines, contents list and drawing state are reset,
// while file names, header texts and sizes from the setup calls are kept. Calling a size setup
// afterwards no longer changes this output's geometry.
BOOL krg_Init(tagTHDC* ctx, HWND, HDC printer, int kind)
{
    if (!ctx)
        return FALSE;
    Session& s = Ensure(ctx);
    s.kind = kind;
    ctx->iDevice = kind;
    s.printer = printer;
    s.doc.pages.clear();
    s.doc.lines.clear();
    s.doc.toc.clear();
    // The two screen kinds take the first set of font sizes, the others the second. The document
    // gets its own list, so a later krg_RecreateFonts does not alter an output already begun.
    s.doc.fonts = krgrf::DeviceFonts(kind == KRG_DEVICE_SCREEN || kind == KRG_DEVICE_LINK_METAFILE ? 0 : 1);
    krgrf::Document& d = s.doc;
    switch (kind)
    {
    case KRG_DEVICE_PRINTER: // the printer's paper, A4 when it is not known
        d.pageWidth = 210;
        d.pageHeight = 297;
        if (printer && krgrf::Printer().paper)
        {
            float w = 0, h = 0;
            // A failed query, or a paper side of 50 mm or less, leaves the A4 size standing.
            if (krgrf::Printer().paper(printer, w, h) && w > 50 && h > 50)
            {
                d.pageWidth = w;
                d.pageHeight = h;
            }
        }
        break;
    case KRG_DEVICE_RTF:
    {
        const float w = s.rtfWidth > 0 ? s.rtfWidth : 180, h = s.rtfHeight > 0 ? s.rtfHeight : 220;
        // The page is at least A4 and at least 10 mm larger than the text area, which is then
        // centred. A width of 180 gives a 210 mm page with margins of 15; a width of 260 gives 270
        // with margins of 5.
        d.pageWidth = std::max(210.0f, w + 10);
        d.pageHeight = std::max(297.0f, h + 10);
        d.marginLeft = d.marginRight = (d.pageWidth - w) / 2;
        d.marginTop = d.marginBottom = (d.pageHeight - h) / 2;
        break;
    }
    case KRG_DEVICE_DXF:
        d.pageWidth = ctx->fDxfPageWidth > 0 ? ctx->fDxfPageWidth : 180;
        d.pageHeight = ctx->fDxfPageHeight > 0 ? ctx->fDxfPageHeight : 220;
        // The drawing area is the whole page here, so coordinates start at the page corner.
        d.marginLeft = d.marginTop = d.marginRight = d.marginBottom = 0;
        break;
    case KRG_DEVICE_SCREEN:
    case KRG_DEVICE_LINK_METAFILE:
        d.marginLeft = d.marginTop = d.marginRight = d.marginBottom = 10;
        // The extra 20 is the 10 mm margin on both sides: the default content of 170 by 250 gives
        // a page of 190 by 270.
        d.pageWidth = (s.deskWidth > 0 ? s.deskWidth : 170) + 20;
        d.pageHeight = (s.deskHeight > 0 ? s.deskHeight : 250) + 20;
        break;
    default: // text file and others: an A4 sheet's text width
        d.pageWidth = 210;
        d.pageHeight = 297;
        d.marginLeft = d.marginRight = 20;
        d.marginTop = d.marginBottom = 10;
        break;
    }
    // The geometry is copied into the context's own fields, where callers and krg_Init_Page read
    // it.
    ctx->fPageWidth = d.pageWidth;
    ctx->fPageHeight = d.pageHeight;
    ctx->fLeftOffset = d.marginLeft;
    ctx->fRightOffset = d.marginRight;
    ctx->fTopOffset = d.marginTop;
    ctx->fBottomOffset = d.marginBottom;
    // Measured from the top of the page: 297 high with a bottom margin of 10 ends at 287.
    ctx->fPageEnd = d.pageHeight - d.marginBottom;
    ctx->fDevScaleY = 10;
    ctx->fSchaalX = ctx->fSchaalY = 0;
    ctx->bAborted = ctx->bAborted2 = ctx->bFiguur = 0;
    // Only a printout begins at the sheet number given to krg_InitPrnthDC.
    ctx->iPage = kind == KRG_DEVICE_PRINTER ? s.firstSheet : 1;
    ctx->iLastPage = 0;
    s.font = 2;
    s.attr.clear();
    s.attrOn = false;
    s.pen = {};
    s.brush = {};
    s.transform = false;
    s.figure = -1;
    s.figureStarted = false;
    s.columns = false;
    s.columnTexts.clear();
    s.started = true;
    // Comes last, once geometry, fonts and drawing state are all set for the first page.
    s.NewPage(ctx);
    return TRUE;
}

// Gives the space inside the margins, or 0 without a session. For a text file the height is 287 -
// 10 = 277 mm. Either pointer may be null.
void krg_Init_Page(tagTHDC* ctx, float* width, float* height)
{
    Session* s = S(ctx);
    if (width)
        *width = s ? krgrf::TextWidth(*s) : 0;
    if (height)
        *height = s ? ctx->fPageEnd - ctx->fTopOffset : 0;
}

// The pointer leads into the session, so it must not be used after krg_End or krg_Discard. Before
// krg_Init the result is null.
const krgrf::Document* krg_GetDocument(const tagTHDC* ctx)
{
    const Session* s = S(ctx);
    return s && s->started ? &s->doc : nullptr;
}

namespace
{
// The file and the bytes of the last RTF output that was written.
std::pair<std::string, std::string>& LastRtf()
{
    static std::pair<std::string, std::string> last;
    return last;
}

bool WriteReferenceOutput(const std::string& bytes, std::string& error)
{
    HANDLE output = KRLIB_GetMorvaTestRefOutputHandle();
    DWORD written = 0;
    if (output == nullptr ||
        !WriteFile(output, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size())
    {
        error = std::strerror(ENOMEM);
        return false;
    }
    return true;
}

// Writes the document in the form its kind asks for. file is set ahead of each write, so after a
// failure it names the one that failed; error holds the reason. False with an empty error means
// there is nothing to report to the user.
bool Finish(tagTHDC* ctx, Session& s, std::string& file, std::string& error)
{
    using namespace krgrf;
    switch (s.kind)
    {
    case KRG_DEVICE_TEXT:
        file = s.textFile;
        if (s.textFile.empty())
            return true;
        // The automatic test's output goes into the general library's reference output of the project
        // being tested, which the test writes into the reference file when the project is done.
        if (s.textFile == KRLIB_GetMorvaTestRefFile())
            return WriteReferenceOutput(TextFile(s.doc), error);
        return WriteFileWhole(s.textFile, TextFile(s.doc), error);
    case KRG_DEVICE_RTF:
    {
        file = s.rtfFile;
        std::string rtf = Rtf(s.doc);
        // Cleared before writing, so that after a failure LastRtfOutput does not hand out the
        // bytes of an earlier output.
        LastRtf() = {};
        if (!WriteFileWhole(s.rtfFile, rtf, error))
            return false;
        // Recorded before the link file is tried: the RTF exists even if the link then fails.
        LastRtf() = {s.rtfFile, std::move(rtf)};
        file = s.oleRtfLink;
        return s.oleRtfLink.empty() || WriteFileWhole(s.oleRtfLink, s.rtfFile + "\r\n", error);
    }
    case KRG_DEVICE_DXF:
    {
        file = s.dxfFile;
        HANDLE f = ctx->hDxfFile;
        // Taken out of the context before it is closed below, so that Release does not close it a
        // second time.
        ctx->hDxfFile = nullptr;
        if (!f)
        {
            error = "the file is not open";
            return false;
        }
        DxfLayers layers;
        layers.lines = *ctx->szDxfLayer ? ctx->szDxfLayer : "0";
        layers.texts = *ctx->szTxtLayer ? ctx->szTxtLayer : "TXT25";
        layers.textHeight = ctx->fDxfTextHeight > 0 ? ctx->fDxfTextHeight : 2.5f;
        // ENDSEC and EOF finish the DXF behind the entities; the header from the temporary goes in
        // front when the file is put together.
        const std::string body = DxfEntities(s.doc, layers) + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
        // The header has to be completely in the temporary before it is read back, so the handle
        // is closed first. If closing fails the target is not written at all.
        const bool closed = CloseHandle(f);
        const bool written = closed && WriteFileWhole(s.dxfFile, body, s.dxfTemp, error);
        if (!closed)
            error = std::strerror(EIO);
        // The temporary goes whether or not the target was written, and the empty name tells
        // Release that nothing is left to delete.
        DeleteFileA(s.dxfTemp.c_str());
        s.dxfTemp.clear();
        return written;
    }
    case KRG_DEVICE_SCREEN:
    case KRG_DEVICE_LINK_METAFILE:
    {
        file = s.overviewFile;
        if (s.overviewFile.empty())
            return true;
        if (s.kind == KRG_DEVICE_LINK_METAFILE)
        {
            // The metafile of every sheet beside the overview: "<overview>.<n>.emf".
            for (const Page& page : s.doc.pages)
            {
                file = s.overviewFile + "." + std::to_string(page.number) + ".emf";
                const std::string emf = Emf(s.doc, page);
                if (emf.empty())
                {
                    error = "the metafile could not be made";
                    return false;
                }
                if (!WriteFileWhole(file, emf, error))
                    return false;
            }
            file = s.overviewFile;
        }
        // The overview is written after the metafiles, so it is not replaced when one of them
        // fails. Metafiles written before the failure stay on disk.
        return WriteFileWhole(s.overviewFile, DisplayList(s.doc), error);
    }
    case KRG_DEVICE_PRINTER:
        if (s.printer == nullptr)
            return true;
        if (Printer().file != nullptr)
            file = Printer().file(s.printer);
        if (Printer().print == nullptr)
        {
            error = "no printer";
            return false;
        }
        // The session lets go of the printer before the call, so it no longer holds the handle
        // whatever the callback returns.
        return Printer().print(std::exchange(s.printer, nullptr), s.doc, error);
    default:
        return true;
    }
}
} // namespace

namespace
{
// Closes what the output left open (a DXF not written whole goes) and forgets the output.
void Release(tagTHDC* ctx, Session& s)
{
    // After a normal DXF output Finish has already cleared both the handle and the temporary's
    // name; these steps matter when the output is discarded or never got that far.
    if (ctx->hDxfFile)
    {
        CloseHandle(ctx->hDxfFile);
        ctx->hDxfFile = nullptr;
    }
    if (!s.dxfTemp.empty())
        DeleteFileA(s.dxfTemp.c_str());
    // s is the very session dropped here, so nothing after this line may use it.
    ctx->session.reset();
    ctx->bFiguur = 0;
}
} // namespace

// The path must match the recorded name character for character. The record is kept outside the
// session, so it can still be asked for after krg_End.
std::string krgrf::LastRtfOutput(const std::string& insidePath)
{
    return !insidePath.empty() && LastRtf().first == insidePath ? LastRtf().second : std::string();
}

// Without a session there is nothing to do and the result is TRUE, so a second call does no harm.
// The session is released after a failure too, so the same output cannot be tried again.
BOOL krg_End(tagTHDC* ctx)
{
    Session* s = S(ctx);
    if (!s)
        return TRUE;
    BOOL ok = TRUE;
    if (s->started)
    {
        // A figure still open has to be ended while the document can take it, before the writers
        // go through the pages.
        if (s->figure >= 0 || s->figureStarted)
            krg_FigEnd(ctx);
        ctx->iLastPage = ctx->iPage;
        std::string file, error;
        if (!Finish(ctx, *s, file, error))
            ok = FALSE;
        // A print that its window ended (to close) is no output, and nothing to say.
        if (!ok && !error.empty())
        {
            // The advice to check the disk and the file's write protection only where the writer found a
            // full disk or a write-protected file, not before a folder, a socket, a link that leads nowhere,
            // a path too long or a folder that cannot be written: else the first line and the reason.
            const win32::WriteFailure& written = win32::LastWriteFailure();
            // The last write failure may stem from an earlier output, while this error may be
            // something else, such as "no printer". Only when the two texts agree does the failure
            // belong to this output.
            const bool advice = error == win32::WriteFailureReason(written) && written.FullOrProtected();
            // A printer of the system has no file: its own first line.
            const std::string shown = win32::DisplayPath(file);
            std::string text =
                file.empty() && s->kind == KRG_DEVICE_PRINTER
                    ? krgrf::Message(s->resources, "KRGRF_PRINT_VOLGENDE_BLAD_ALGEMENE_FOUT", "",
                                     "The printout cannot be printed.")
                    : krgrf::Message(s->resources, "BEST_WRITE_ERR", shown,
                                     "The file '" + shown + "' cannot be written.", advice ? INT_MAX : 1);
            // The reason follows on its own line, as in "The printout cannot be printed." with
            // "(no printer)" below it.
            text += "\n(" + error + ")";
            MvMessageBoxRegular(text.c_str(), "Error", MB_OK | MB_ICONERROR);
        }
        else if (ok && s->kind == KRG_DEVICE_PRINTER && krg_GetPaginaNummeringInstelling() == 2)
        {
            // With setting 2 the next printout continues the count: one that ended at sheet 8
            // stores 9, which krg_GetBeginBlad then returns. A failed print leaves the stored
            // number alone.
            krgrf::StoreSetting(2, ctx->iLastPage + 1);
        }
    }
    Release(ctx, *s);
    return ok;
}

// Writes nothing and shows no message. A printer handle still held by the session is given back
// through the release callback, because no print call will take it.
void krg_Discard(tagTHDC* ctx)
{
    Session* s = S(ctx);
    if (!s)
        return;
    if (s->printer && krgrf::Printer().release)
        krgrf::Printer().release(s->printer);
    Release(ctx, *s);
}

// The settings file can hold any number; whatever lies outside 0 to 2 counts as 0.
int krg_GetPaginaNummeringInstelling()
{
    const int v = krgrf::Setting(0);
    return v >= 0 && v <= 2 ? v : 0;
}

void krg_SetPaginaNummeringInstelling(int setting)
{
    krgrf::StoreSetting(0, setting >= 0 && setting <= 2 ? setting : 0);
}

// Source 2 takes the prefix from the caller's name; any other stored value counts as 1, the
// program's own prefix.
int krg_GetGebruikVanBladPrefixUitXmlOfProject()
{
    const int v = krgrf::Setting(1);
    return v == 2 ? 2 : 1;
}

void krg_SetGebruikVanBladPrefixUitXmlOfProject(int source)
{
    krgrf::StoreSetting(1, source == 2 ? 2 : 1);
}

// Setting 1 continues from the caller's page, so 7 gives 7 and 0 gives 1. Setting 2 takes the
// stored next sheet, at least 1, and setting 0 starts at 1.
int krg_GetBeginBlad(int, int page)
{
    switch (krg_GetPaginaNummeringInstelling())
    {
    case 1:
        return page > 0 ? page : 1;
    case 2:
        return std::max(1, krgrf::Setting(2));
    default:
        return 1;
    }
}

namespace
{
// Read from the settings file once. A separate flag marks that, because an empty prefix is a valid
// value and would otherwise be read again each time.
std::string& ProgramPrefix()
{
    static std::string prefix;
    static bool read = false;
    if (!read)
    {
        read = true;
        const char* file = GetProgramXmlFile();
        char buffer[24] = {};
        if (file && *file)
            MV_SettingGetString(krgrf::kSection, "BladPrefix", "", buffer, sizeof buffer, file, 0);
        prefix = buffer;
    }
    return prefix;
}
} // namespace

// A prefix too long for the buffer is cut, and the result is still terminated. With source 2 a
// null name gives an empty prefix.
void krg_GetBladPrefix(char* buffer, int size, const char* name, int)
{
    if (!buffer || size <= 0)
        return;
    const std::string prefix =
        krg_GetGebruikVanBladPrefixUitXmlOfProject() == 2 ? (name ? name : "") : ProgramPrefix();
    std::snprintf(buffer, static_cast<size_t>(size), "%s", prefix.c_str());
}

void krg_SetBladPrefix(const char* prefix)
{
    // Cut to 20 characters, which fits the 24 byte buffer used when it is read back. Calling
    // ProgramPrefix also marks the prefix as read, so the file cannot replace the new value later
    // in this process.
    ProgramPrefix() = std::string(prefix ? prefix : "").substr(0, 20);
    const char* file = GetProgramXmlFile();
    if (file && *file)
        MV_SettingSetString(krgrf::kSection, "BladPrefix", ProgramPrefix().c_str(), file);
}

// The font sizes are those of the second set, with the fraction cut off: 10.5 is reported as 10.
// The other values are fixed.
void krg_Init_Instellingen(KRG_INSTELLINGEN* settings)
{
    if (!settings)
        return;
    const krgrf::FontSettings& f = krgrf::Fonts();
    *settings = {static_cast<INT>(f.head[1]),
                 static_cast<INT>(f.table[1]),
                 static_cast<INT>(f.figure[1]),
                 20,
                 10,
                 20,
                 10,
                 50,
                 170,
                 230,
                 150.0f};
}

// ---- fonts ----

void krg_RecreateFonts(HWND, float tableHead0, float table0, float figure0, float tableHead1, float table1,
                       float figure1, const char* tableFont, const char* secondFont)
{
    krgrf::FontSettings& f = krgrf::Fonts();
    // Sizes outside 4 to 72 points are replaced by the default rather than clamped: a head size of
    // 80 becomes 12, not 72.
    auto valid = [](float v, float fallback) { return v >= 4 && v <= 72 ? v : fallback; };
    f.head[0] = valid(tableHead0, 12);
    f.table[0] = valid(table0, 10);
    f.figure[0] = valid(figure0, 10);
    f.head[1] = valid(tableHead1, 12);
    f.table[1] = valid(table1, 10);
    f.figure[1] = valid(figure1, 10);
    f.tableFace = tableFont && *tableFont ? tableFont : "Courier New";
    // Falls back to the table face just chosen, so it has to follow the line above.
    f.secondFace = secondFont && *secondFont ? secondFont : f.tableFace;
}

void krg_DestroyDefaultFonts()
{
    krgrf::Fonts() = krgrf::FontSettings();
}

// Resets only the table's face and sizes. The head font shares that face, so it changes with it
// but keeps its own size.
void krg_DestroyTabelFont()
{
    if (krgrf::g_fontsGone)
        return; // gone with the process's statics already
    krgrf::FontSettings& f = krgrf::Fonts();
    const krgrf::FontSettings standaard;
    f.tableFace = standaard.tableFace;
    std::copy(std::begin(standaard.table), std::end(standaard.table), std::begin(f.table));
}

// The values are in tenths of a millimetre. A font number outside 1 to 4 is moved to the nearest
// end. The buffer is shared, so the next call overwrites what an earlier pointer shows.
const KRG_FONTMETRICS* krg_GetFontsTmBuffer(int device, int font)
{
    static KRG_FONTMETRICS metrics;
    const krgrf::Font f = krgrf::DeviceFonts(device)[static_cast<size_t>(std::clamp(font, 1, 4))];
    metrics.tmHeight = static_cast<INT>(std::lround(f.height * krgrf::kLineFactor * 10));
    metrics.tmAveCharWidth = static_cast<INT>(std::lround(f.height * krgrf::kMonoAdvance * 10));
    return &metrics;
}

// A longer name is cut to the size of the field. An empty one is stored as it is, and Finish then
// uses "0" for it.
void krg_SetDxfLayer(tagTHDC* ctx, const char* layer)
{
    if (ctx)
        std::snprintf(ctx->szDxfLayer, sizeof ctx->szDxfLayer, "%s", layer ? layer : "0");
}

// Works like krg_SetDxfLayer, with "TXT25" as the layer for a null or empty name.
void krg_SetTxtLayer(tagTHDC* ctx, const char* layer)
{
    if (ctx)
        std::snprintf(ctx->szTxtLayer, sizeof ctx->szTxtLayer, "%s", layer ? layer : "TXT25");
}

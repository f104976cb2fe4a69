// The drawing context: set-up, pages, text and figures recorded into the page model.
#include "session.h"

#include <krlib/krlib.h>
#include <krlib/settings.h>
#include <krlib/texts.h>
#include <win32/codepage.h>
#include <win32/files.h>
#include <win32/msgbox.h>
#include <win32/paths.h>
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

static_assert(sizeof(tagTHDC) == 1272, "the drawing context keeps the size callers know");

namespace krgrf
{
namespace
{
constexpr float kPointMm = 25.4f / 72.0f;
constexpr float kAscent = 0.95f; // baseline below the top of a line, in em heights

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

void StoreSetting(int which, int value)
{
    static const char* keys[3] = {"PaginaNummering", "BladPrefixBron", "VolgendBlad"};
    Setting(which) = value;
    const char* file = GetProgramXmlFile();
    if (file && *file)
        MV_SettingSetInt(kSection, keys[which], value, file);
}

Session* S(const tagTHDC* ctx)
{
    return ctx ? ctx->session.get() : nullptr;
}

// A session that has started drawing.
Session* Drawing(tagTHDC* ctx)
{
    Session* s = S(ctx);
    return s && s->started ? s : nullptr;
}

Session& Ensure(tagTHDC* ctx)
{
    if (!ctx->session)
        ctx->session = std::make_unique<Session>();
    return *ctx->session;
}

float TextWidth(const Session& s)
{
    return s.doc.pageWidth - s.doc.marginLeft - s.doc.marginRight;
}

int Columns(const Session& s, int font)
{
    return std::max(1, static_cast<int>(TextWidth(s) / s.doc.CharWidth(font) + 0.001f));
}

// The lines of a text list after its caption (at most last), each "%s" the argument.
std::string Message(HINSTANCE module, const char* list, const std::string& arg, int last = INT_MAX)
{
    int count = 0;
    char** lines = GetResTeksten(module, list, &count, 0);
    std::string text;
    for (int i = 1; i < count && i <= last; ++i)
    {
        std::string line = lines[i];
        const auto at = line.find("%s");
        if (at != std::string::npos)
            line.replace(at, 2, arg);
        text += (text.empty() ? "" : "\n") + line;
    }
    FreeResTeksten(lines, count);
    return text.empty() ? "The file '" + arg + "' cannot be written." : text;
}

// Texts of column mode as cells of width characters, as many to a line as the text width holds.
std::vector<std::string> ColumnLines(const std::vector<Text>& texts, int width, int columns)
{
    std::vector<std::string> lines;
    std::string line;
    const int perLine = std::max(1, columns / std::max(1, width));
    int n = 0;
    for (const Text& t : texts)
    {
        std::string cell = t.text;
        if (static_cast<int>(cell.size()) < width)
            cell.insert(0, static_cast<size_t>(width) - cell.size(), ' ');
        line += cell;
        if (++n == perLine)
        {
            lines.push_back(line);
            line.clear();
            n = 0;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}
} // namespace

std::string VFormat(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0)
        return {};
    std::string out(static_cast<size_t>(n), '\0');
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}

void SetPrinterDevice(const PrinterDevice& device)
{
    Printer() = device;
}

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
        error = std::strerror(errno);
        return false;
    }
    return true;
}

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
    const bool read = !std::ferror(f);
    std::fclose(f);
    if (!read)
    {
        error = std::strerror(EIO);
        return false;
    }
    return WriteFileWhole(insidePath, all + bytes, error);
}

Point Session::ToPage(float x, float y) const
{
    if (!transform)
        return {x, y};
    return {ox + (x - wxMin) * sx, oy - (y - wyMin) * sy};
}

void Session::Add(Item item)
{
    CurrentPage().elements.push_back({std::move(item), figure});
}

void Session::NewPage(tagTHDC* ctx)
{
    if (!doc.pages.empty())
        ++ctx->iPage;
    Page page;
    page.number = ctx->iPage;
    doc.pages.push_back(std::move(page));
    ctx->fYPos = doc.pages.size() == 1 ? deskHeader : 0;
    if (kind == KRG_DEVICE_PRINTER)
    {
        // Sheet head of printed pages: the program's name and the sheet number.
        const int saved = font;
        font = 2;
        char sheet[64] = {};
        GetResTekst(resources, "KRGRF", 1, sheet, sizeof sheet);
        std::string right = std::string(*sheet ? sheet : "Sheet") + " " + prefix + std::to_string(ctx->iPage);
        std::string left = headerName;
        const int cols = Columns(*this, 2);
        if (static_cast<int>(left.size() + right.size()) + 1 > cols)
            left =
                left.substr(0, static_cast<size_t>(std::max(0, cols - 1 - static_cast<int>(right.size()))));
        const int pad = cols - static_cast<int>(left.size() + right.size());
        left.append(static_cast<size_t>(std::max(0, pad)), ' ');
        // The head stays on its sheet even where the margins leave it no room.
        inSheetHead = true;
        FlowLine(ctx, left + right, {}, AlignLeftBase);
        krg_PrintUnderLine(ctx);
        inSheetHead = false;
        font = saved;
    }
    if (pageHead && !inPageHead)
    {
        inPageHead = true;
        pageHead(ctx);
        inPageHead = false;
    }
}

void Session::Room(tagTHDC* ctx, float height)
{
    // A sheet's own heads never start another sheet: where they do not fit, they run over.
    if (inSheetHead || inPageHead)
        return;
    if (Paged() && !doc.pages.empty() && ctx->fYPos + ctx->fTopOffset + height > ctx->fPageEnd + 0.001f &&
        ctx->fYPos > deskHeader + 0.001f)
    {
        NewPage(ctx);
    }
}

void Session::FlowLine(tagTHDC* ctx, const std::string& text, const std::string& mask, int align)
{
    const float lh = doc.LineHeight(font);
    Room(ctx, lh);
    Text t;
    t.font = font;
    t.text = text;
    t.attr = mask;
    t.align = align;
    t.at.x = align == AlignRightBase ? doc.pageWidth - doc.marginRight : ctx->fLeftOffset;
    t.at.y = ctx->fTopOffset + ctx->fYPos + doc.FontOf(font).height * kAscent;
    std::string line = PlainUtf8(text, mask);
    if (align == AlignRightBase)
    {
        const int pad = Columns(*this, font) - static_cast<int>(text.size());
        if (pad > 0)
            line.insert(0, static_cast<size_t>(pad), ' ');
    }
    doc.lines.push_back(std::move(line));
    Add(std::move(t));
    ctx->fYPos += lh;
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

BOOL krg_InitOleRtf(tagTHDC* ctx, const char* linkFile, const char* rtfFile)
{
    if (!ctx || !linkFile || !*linkFile || !rtfFile || !*rtfFile)
        return FALSE;
    Session& s = Ensure(ctx);
    s.oleRtfLink = linkFile;
    s.rtfFile = rtfFile;
    return TRUE;
}

HANDLE krg_OpenDxfFile(tagTHDC* ctx, const char* file)
{
    std::string native;
    if (!ctx || !file || !*file || !win32::NativePath(file, native))
        return nullptr;
    Session& s = Ensure(ctx);
    // The header goes into a temporary of this output's own until krg_End writes the whole file.
    std::string temp;
    const int fd = win32::CreateTemporaryBeside(native, temp);
    if (fd < 0)
        return nullptr;
    ::close(fd);
    const std::string inside = win32::InsidePath(temp);
    HANDLE f =
        CreateFileA(inside.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
    {
        std::remove(temp.c_str());
        return nullptr;
    }
    s.dxfFile = file;
    s.dxfTemp = inside;
    ctx->hDxfFile = f;
    return f;
}

BOOL krg_InitDxfthDC(tagTHDC* ctx, const char* file, const char* initText, const char*, const char*,
                     const char*, int, int, int, int)
{
    if (!ctx || !krg_OpenDxfFile(ctx, file))
        return FALSE;
    Session& s = Ensure(ctx);
    s.dxfInitText = initText ? initText : "";
    // The initialisation text is the whole header: group-code and value lines.
    std::string header;
    for (const char* p = s.dxfInitText.c_str(); *p; ++p)
    {
        if (*p == '\r')
            continue;
        header += *p == '\n' ? std::string("\r\n") : std::string(1, *p);
    }
    if (!header.empty() && header.back() != '\n')
        header += "\r\n";
    DWORD written = 0;
    return WriteFile(ctx->hDxfFile, header.data(), static_cast<DWORD>(header.size()), &written, nullptr) &&
           written == header.size();
}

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
        d.pageWidth = std::max(210.0f, w + 10);
        d.pageHeight = std::max(297.0f, h + 10);
        d.marginLeft = d.marginRight = (d.pageWidth - w) / 2;
        d.marginTop = d.marginBottom = (d.pageHeight - h) / 2;
        break;
    }
    case KRG_DEVICE_DXF:
        d.pageWidth = ctx->fDxfPageWidth > 0 ? ctx->fDxfPageWidth : 180;
        d.pageHeight = ctx->fDxfPageHeight > 0 ? ctx->fDxfPageHeight : 220;
        d.marginLeft = d.marginTop = d.marginRight = d.marginBottom = 0;
        break;
    case KRG_DEVICE_SCREEN:
    case KRG_DEVICE_LINK_METAFILE:
        d.marginLeft = d.marginTop = d.marginRight = d.marginBottom = 10;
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
    ctx->fPageWidth = d.pageWidth;
    ctx->fPageHeight = d.pageHeight;
    ctx->fLeftOffset = d.marginLeft;
    ctx->fRightOffset = d.marginRight;
    ctx->fTopOffset = d.marginTop;
    ctx->fBottomOffset = d.marginBottom;
    ctx->fPageEnd = d.pageHeight - d.marginBottom;
    ctx->fDevScaleY = 10;
    ctx->fSchaalX = ctx->fSchaalY = 0;
    ctx->bAborted = ctx->bAborted2 = ctx->bFiguur = 0;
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
    s.NewPage(ctx);
    return TRUE;
}

void krg_Init_Page(tagTHDC* ctx, float* width, float* height)
{
    Session* s = S(ctx);
    if (width)
        *width = s ? krgrf::TextWidth(*s) : 0;
    if (height)
        *height = s ? ctx->fPageEnd - ctx->fTopOffset : 0;
}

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
        LastRtf() = {};
        if (!WriteFileWhole(s.rtfFile, rtf, error))
            return false;
        LastRtf() = {s.rtfFile, std::move(rtf)};
        file = s.oleRtfLink;
        return s.oleRtfLink.empty() || WriteFileWhole(s.oleRtfLink, s.rtfFile + "\r\n", error);
    }
    case KRG_DEVICE_DXF:
    {
        file = s.dxfFile;
        HANDLE f = ctx->hDxfFile;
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
        const std::string body = DxfEntities(s.doc, layers) + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
        const bool closed = CloseHandle(f);
        const bool written = closed && WriteFileWhole(s.dxfFile, body, s.dxfTemp, error);
        if (!closed)
            error = std::strerror(EIO);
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
    if (ctx->hDxfFile)
    {
        CloseHandle(ctx->hDxfFile);
        ctx->hDxfFile = nullptr;
    }
    if (!s.dxfTemp.empty())
        DeleteFileA(s.dxfTemp.c_str());
    ctx->session.reset();
    ctx->bFiguur = 0;
}
} // namespace

std::string krgrf::LastRtfOutput(const std::string& insidePath)
{
    return !insidePath.empty() && LastRtf().first == insidePath ? LastRtf().second : std::string();
}

BOOL krg_End(tagTHDC* ctx)
{
    Session* s = S(ctx);
    if (!s)
        return TRUE;
    BOOL ok = TRUE;
    if (s->started)
    {
        if (s->figure >= 0 || s->figureStarted)
            krg_FigEnd(ctx);
        ctx->iLastPage = ctx->iPage;
        std::string file, error;
        if (!Finish(ctx, *s, file, error))
        {
            ok = FALSE;
            // A path too long for the system is no full disk nor a write-protected file: its first line and
            // the reason.
            const bool tooLong = error == std::strerror(ENAMETOOLONG);
            std::string text = krgrf::Message(s->resources, "BEST_WRITE_ERR", win32::DisplayPath(file),
                                              tooLong ? 1 : INT_MAX);
            text += "\n(" + error + ")";
            MvMessageBoxRegular(text.c_str(), "Error", MB_OK | MB_ICONERROR);
        }
        else if (s->kind == KRG_DEVICE_PRINTER && krg_GetPaginaNummeringInstelling() == 2)
        {
            krgrf::StoreSetting(2, ctx->iLastPage + 1);
        }
    }
    Release(ctx, *s);
    return ok;
}

void krg_Discard(tagTHDC* ctx)
{
    Session* s = S(ctx);
    if (!s)
        return;
    if (s->printer && krgrf::Printer().release)
        krgrf::Printer().release(s->printer);
    Release(ctx, *s);
}

// ---- pages ----

float krg_PrintNeed(tagTHDC* ctx, int blocks, int font, float lines)
{
    Session* s = S(ctx);
    if (!s)
        return 0;
    // A block takes a line more than its lines (the line skipped before it); the line printed before the
    // lines and blocks is counted too.
    return (lines + static_cast<float>(std::max(0, blocks)) + 1) * s->doc.LineHeight(font);
}

BOOL krg_NextPage(tagTHDC* ctx)
{
    Session* s = Drawing(ctx);
    if (!s || !s->Paged())
        return FALSE;
    s->NewPage(ctx);
    return TRUE;
}

BOOL krg_PrintVrij(tagTHDC* ctx, float lines, int font, float height, KRG_PRINTPROC print, void* data,
                   int flag)
{
    Session* s = Drawing(ctx);
    if (!s)
        return FALSE;
    BOOL broke = FALSE;
    const float need = std::max(0.0f, lines) * s->doc.LineHeight(font) + std::max(0.0f, height);
    if (s->Paged() && ctx->fYPos + ctx->fTopOffset >= ctx->fPageEnd - need &&
        ctx->fYPos > s->deskHeader + 0.001f)
    {
        s->NewPage(ctx);
        broke = TRUE;
    }
    if (flag == 1 && print)
        print(ctx, data);
    return broke;
}

int krg_GetPaginaNummeringInstelling()
{
    const int v = krgrf::Setting(0);
    return v >= 0 && v <= 2 ? v : 0;
}

void krg_SetPaginaNummeringInstelling(int setting)
{
    krgrf::StoreSetting(0, setting >= 0 && setting <= 2 ? setting : 0);
}

int krg_GetGebruikVanBladPrefixUitXmlOfProject()
{
    const int v = krgrf::Setting(1);
    return v == 2 ? 2 : 1;
}

void krg_SetGebruikVanBladPrefixUitXmlOfProject(int source)
{
    krgrf::StoreSetting(1, source == 2 ? 2 : 1);
}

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
    ProgramPrefix() = std::string(prefix ? prefix : "").substr(0, 20);
    const char* file = GetProgramXmlFile();
    if (file && *file)
        MV_SettingSetString(krgrf::kSection, "BladPrefix", ProgramPrefix().c_str(), file);
}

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

// ---- text ----

void krg_Printf(tagTHDC* ctx, const char* format, ...)
{
    Session* s = Drawing(ctx);
    if (!s || !format)
        return;
    va_list args;
    va_start(args, format);
    const std::string text = krgrf::VFormat(format, args);
    va_end(args);
    const std::string mask = s->attrOn ? s->attr : std::string();
    // A text of several lines prints each; the mask runs on across them.
    size_t start = 0, maskStart = 0;
    while (true)
    {
        const size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string lineMask =
            maskStart < mask.size() ? mask.substr(maskStart, line.size()) : std::string();
        s->FlowLine(ctx, line, lineMask, krgrf::AlignLeftBase);
        if (end == std::string::npos)
            break;
        maskStart += end + 1 - start;
        start = end + 1;
    }
}

void krg_PrintfOleMeta(tagTHDC* ctx, const char* format, ...)
{
    if (!ctx || !format)
        return;
    va_list args;
    va_start(args, format);
    std::string text = krgrf::VFormat(format, args);
    va_end(args);
    Ensure(ctx).doc.header.push_back(std::move(text));
}

void krg_PrintSkipLine(tagTHDC* ctx, int lines)
{
    Session* s = Drawing(ctx);
    if (!s || lines <= 0)
        return;
    for (int i = 0; i < lines; ++i)
        s->doc.lines.emplace_back();
    ctx->fYPos += static_cast<float>(lines) * s->doc.LineHeight(s->font);
}

void krg_PrintUnderLine(tagTHDC* ctx)
{
    Session* s = Drawing(ctx);
    if (!s)
        return;
    const float lh = s->doc.LineHeight(s->font);
    // A rule closes (or underlines) the line above it and stays on that line's sheet, a quarter line below
    // it, also where the sheet is full: a sheet never begins with the rule of the sheet before.
    const float y = ctx->fTopOffset + ctx->fYPos + lh * 0.25f;
    krgrf::Line rule;
    rule.a = {ctx->fLeftOffset, y};
    rule.b = {ctx->fLeftOffset + krgrf::TextWidth(*s), y};
    rule.pen.width = 0.25f;
    rule.rule = true;
    s->Add(rule);
    s->doc.lines.push_back(std::string(static_cast<size_t>(krgrf::Columns(*s, 2)), '-'));
    ctx->fYPos += lh / 2;
}

void krg_PrintRight(tagTHDC* ctx, const char* text, int)
{
    Session* s = Drawing(ctx);
    if (!s || !text)
        return;
    s->FlowLine(ctx, text, s->attrOn ? s->attr : std::string(), krgrf::AlignRightBase);
}

namespace
{
// The pieces of a message line as krg_PrintMultiLineMelding prints them, each with its mask.
std::vector<std::pair<std::string, std::string>> MessageLines(const char* format, const char* mask,
                                                              const char* text, int indent, int width)
{
    std::vector<std::pair<std::string, std::string>> pieces;
    std::string line = text;
    if (format && std::strcmp(format, "%s") != 0)
    {
        // Only the one %s of a format is filled; other conversions are printed as they stand.
        std::string f = format;
        const auto at = f.find("%s");
        line = at == std::string::npos ? f : f.replace(at, 2, text);
    }
    std::string m = mask ? mask : "";
    width = std::max(width, indent + 10);
    bool first = true;
    while (true)
    {
        const int room = first ? width : width - indent;
        std::string piece, pieceMask;
        if (static_cast<int>(line.size()) <= room)
        {
            piece = line;
            pieceMask = m;
            line.clear();
        }
        else
        {
            size_t cut = line.rfind(' ', static_cast<size_t>(room));
            if (cut == std::string::npos || cut == 0)
                cut = static_cast<size_t>(room);
            piece = line.substr(0, cut);
            pieceMask = m.substr(0, std::min(cut, m.size()));
            size_t next = cut;
            while (next < line.size() && line[next] == ' ')
                ++next;
            line.erase(0, next);
            m.erase(0, std::min(next, m.size()));
        }
        if (!first)
        {
            piece.insert(0, static_cast<size_t>(indent), ' ');
            if (!pieceMask.empty())
                pieceMask.insert(0, static_cast<size_t>(indent), ' ');
        }
        pieces.emplace_back(std::move(piece), std::move(pieceMask));
        first = false;
        if (line.empty())
            break;
    }
    return pieces;
}
} // namespace

void krg_PrintMultiLineMelding(tagTHDC* ctx, const char* format, const char* mask, const char* text,
                               int indent, int width)
{
    Session* s = Drawing(ctx);
    if (!s || !text)
        return;
    for (const auto& [piece, pieceMask] : MessageLines(format, mask, text, indent, width))
        s->FlowLine(ctx, piece, pieceMask, krgrf::AlignLeftBase);
}

int krg_MultiLineMeldingRegels(const char* format, const char* text, int indent, int width)
{
    return text ? static_cast<int>(MessageLines(format, nullptr, text, indent, width).size()) : 0;
}

void krg_PrintBestandsnaam(tagTHDC* ctx, const char* fullPath, const char* newText, const char* format,
                           int column, int width)
{
    Session* s = Drawing(ctx);
    if (!s || !format)
        return;
    std::string shown =
        fullPath && *fullPath ? win32::DisplayPath(fullPath) : std::string(newText ? newText : "");
    std::string f = format;
    const auto at = f.find("%s");
    if (at == std::string::npos)
    {
        s->FlowLine(ctx, f, {}, krgrf::AlignLeftBase);
        return;
    }
    const std::string before = f.substr(0, at), after = f.substr(at + 2);
    column = std::max(0, column);
    const int room = std::max(10, width - std::max(static_cast<int>(before.size()), column));
    // The first characters of the path that fill the room, a character of a name never cut.
    auto take = [&]
    {
        size_t end = 0;
        for (int n = 0; n < room && end < shown.size(); ++n)
            end += win32::InsideCharLength(shown, end);
        std::string taken = shown.substr(0, end);
        shown.erase(0, end);
        return taken;
    };
    // The path whole, in pieces of the room left on a line.
    std::string first = take();
    s->FlowLine(ctx, before + first + (shown.empty() ? after : std::string()), {}, krgrf::AlignLeftBase);
    while (!shown.empty())
    {
        std::string piece = take();
        s->FlowLine(ctx, std::string(static_cast<size_t>(column), ' ') + piece + (shown.empty() ? after : ""),
                    {}, krgrf::AlignLeftBase);
    }
}

void krg_SetTabelGeg1(tagTHDC* ctx, const char* text, int code)
{
    Session* s = Drawing(ctx);
    if (!s)
        return;
    s->doc.toc.push_back({code, text ? text : "", ctx->iPage});
}

void krg_Sel_font(tagTHDC* ctx, int font)
{
    Session* s = S(ctx);
    if (s && font >= 1 && font <= 4)
        s->font = font;
}

void krg_SetAttrib(tagTHDC* ctx, const char* mask)
{
    Session* s = S(ctx);
    if (!s)
        return;
    s->attrOn = mask != nullptr;
    s->attr = mask ? mask : "";
}

float krg_Text_Afm(tagTHDC* ctx, const char* text)
{
    Session* s = S(ctx);
    if (!s || !text)
        return 0;
    return static_cast<float>(std::strlen(text)) * s->doc.CharWidth(s->font);
}

// ---- figures ----

void krg_FigStart(tagTHDC* ctx, float height)
{
    Session* s = Drawing(ctx);
    if (!s)
        return;
    if (s->figureStarted)
        krg_FigEnd(ctx);
    if (height > 0)
        s->Room(ctx, height);
    s->figureStarted = true;
    s->figureFirst = s->CurrentPage().figures.size();
    s->figureTop = ctx->fYPos;
    s->figureReserve = std::max(0.0f, height);
    ctx->bFiguur = 1;
}

void krg_Init_Fig(tagTHDC* ctx, float x, float y, float width, float height, int, float xMin, float yMin,
                  float xMax, float yMax, BOOL keepProportion, int)
{
    Session* s = Drawing(ctx);
    if (!s)
        return;
    const float dx = xMax - xMin, dy = yMax - yMin;
    float sx = dx > 0 && width > 0 ? width / dx : 1, sy = dy > 0 && height > 0 ? height / dy : 1;
    if (keepProportion)
        sx = sy = std::min(sx, sy);
    const float top = ctx->fTopOffset + y;
    krgrf::Figure box{x, top, width, height, s->figureStarted ? s->figureReserve : 0.0f};
    s->figureReserve = 0; // further boxes of the same figure stand beside the first
    s->CurrentPage().figures.push_back(box);
    s->figure = static_cast<int>(s->CurrentPage().figures.size()) - 1;
    // The world box centred in the figure box.
    s->transform = true;
    s->sx = sx;
    s->sy = sy;
    s->wxMin = xMin;
    s->wyMin = yMin;
    s->ox = x + (width - dx * sx) / 2;
    s->oy = top + height - (height - dy * sy) / 2;
    ctx->fSchaalX = sx * 10;
    ctx->fSchaalY = sy * 10;
    ctx->bFiguur = 1;
}

void krg_FigEnd(tagTHDC* ctx)
{
    Session* s = Drawing(ctx);
    if (!s)
        return;
    if (s->columns)
        TxtColPlot(ctx);
    if (s->figureStarted)
    {
        // The box's reserved height, on the page it was started on.
        const auto& figures = s->CurrentPage().figures;
        float reserved = 0;
        for (size_t i = s->figureFirst; i < figures.size(); ++i)
            reserved = std::max(reserved, figures[i].reserved);
        if (reserved > 0)
            ctx->fYPos = std::max(ctx->fYPos, s->figureTop + reserved);
    }
    s->figureStarted = false;
    s->figure = -1;
    ctx->bFiguur = 0;
}

void krg_Set_Schaal(tagTHDC* ctx, float scale)
{
    Session* s = S(ctx);
    if (!s)
        return;
    if (scale == 0)
    {
        s->transform = false;
        ctx->fSchaalX = ctx->fSchaalY = 0;
    }
    else
    {
        s->sx = s->sy = scale / 10;
        ctx->fSchaalX = ctx->fSchaalY = scale;
    }
}

void krg_MoveTo(tagTHDC* ctx, float x, float y)
{
    Session* s = Drawing(ctx);
    if (s)
        s->cursor = s->ToPage(x, y);
}

void krg_LineTo(tagTHDC* ctx, float x, float y)
{
    Session* s = Drawing(ctx);
    if (!s)
        return;
    const krgrf::Point to = s->ToPage(x, y);
    if (s->pen.style != krgrf::Pen::None)
        s->Add(krgrf::Line{s->cursor, to, s->pen, false});
    s->cursor = to;
}

void krg_PolyPolyFill(tagTHDC* ctx, const KRG_PUNT* points, const int* counts, int polygons, float dx,
                      float dy, float, float factor)
{
    Session* s = Drawing(ctx);
    if (!s || !points || !counts)
        return;
    const KRG_PUNT* p = points;
    for (int i = 0; i < polygons; ++i)
    {
        krgrf::Polygon poly;
        poly.brush = s->brush;
        poly.pen = s->pen;
        poly.outline = s->pen.style != krgrf::Pen::None;
        for (int k = 0; k < std::max(0, counts[i]); ++k, ++p)
        {
            poly.points.push_back(
                s->ToPage(static_cast<float>(p->x * factor + dx), static_cast<float>(p->y * factor + dy)));
        }
        if (poly.points.size() >= 3)
            s->Add(std::move(poly));
    }
}

namespace
{
krgrf::Text Label(Session& s, float x, float y, float angle, int align, const char* text, int length,
                  const char* attr)
{
    krgrf::Text t;
    t.at = s.ToPage(x, y);
    t.angle = angle;
    switch (align)
    {
    case -2:
        t.align = krgrf::AlignCentreAbove;
        break;
    case -1:
        t.align = krgrf::AlignRightMiddle;
        break;
    default:
        t.align = align >= 0 && align <= 5 ? align : krgrf::AlignLeftBase;
    }
    t.font = 1;
    t.flow = false;
    const size_t n = length >= 0 ? strnlen(text, static_cast<size_t>(length)) : std::strlen(text);
    t.text.assign(text, n);
    if (attr)
        t.attr.assign(attr, strnlen(attr, n));
    return t;
}
} // namespace

void krg_TextOut(tagTHDC* ctx, float x, float y, float angle, int align, const char* text, int length)
{
    Session* s = Drawing(ctx);
    if (!s || !text)
        return;
    s->Add(Label(*s, x, y, angle, align, text, length, s->attrOn ? s->attr.c_str() : nullptr));
}

void krg_TextOutCol(tagTHDC* ctx, float x, float y, float angle, int align, const char* text, int length,
                    const char* attr)
{
    Session* s = Drawing(ctx);
    if (!s || !text)
        return;
    krgrf::Text t = Label(*s, x, y, angle, align, text, length, attr);
    if (!s->columns)
    {
        s->Add(std::move(t));
        return;
    }
    s->columnTexts.push_back(std::move(t));
}

void krg_FloatOutCol(tagTHDC* ctx, float x, float y, float angle, int align, float value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 12), static_cast<double>(value));
    krg_TextOutCol(ctx, x, y, angle, align, buffer, -1, nullptr);
}

void krg_InitTxtCol(tagTHDC* ctx, int width, BOOL graphic)
{
    Session* s = Drawing(ctx);
    if (!s)
        return;
    s->columns = true;
    s->columnsGraphic = graphic != FALSE;
    s->columnWidth = std::max(1, width);
    s->columnTexts.clear();
}

void TxtColPlot(tagTHDC* ctx)
{
    Session* s = Drawing(ctx);
    if (!s || !s->columns)
        return;
    s->columns = false;
    std::vector<krgrf::Text> texts = std::move(s->columnTexts);
    s->columnTexts.clear();
    if (!s->columnsGraphic)
    {
        const int saved = s->font;
        s->font = 2;
        for (const std::string& line : krgrf::ColumnLines(texts, s->columnWidth, krgrf::Columns(*s, 2)))
            s->FlowLine(ctx, line, {}, krgrf::AlignLeftBase);
        s->font = saved;
        return;
    }
    // Labels of one column that would overlap move apart by a line; a label on a line of its figure moves
    // off it by as little as clears it: up or down by at most a line, else sideways by at most two letters.
    const float lh = s->doc.LineHeight(1);
    std::vector<krgrf::Point> placed;
    std::vector<krgrf::Line> lines;
    for (const krgrf::Element& e : s->CurrentPage().elements)
        if (const auto* l = std::get_if<krgrf::Line>(&e.item); l && e.figure == s->figure && s->figure >= 0)
            lines.push_back(*l);
    auto clash = [&](const krgrf::Point& at)
    {
        return std::any_of(placed.begin(), placed.end(),
                           [&](const krgrf::Point& p)
                           { return std::fabs(p.x - at.x) < 1.0f && std::fabs(p.y - at.y) < lh * 0.8f; });
    };
    for (krgrf::Text& t : texts)
    {
        for (int tries = 0; tries < 50 && clash(t.at); ++tries)
            t.at.y -= lh * 0.8f;
        if (krgrf::LabelOnLine(t, s->doc.FontOf(t.font), lines))
        {
            // Up or down first; beside a line along it, left or right by up to two letters.
            const float cell = s->doc.CharWidth(t.font);
            std::vector<krgrf::Point> shifts;
            for (int step = 1; step <= 6; ++step)
                for (float sign : {-1.0f, 1.0f})
                    shifts.push_back({0, sign * static_cast<float>(step) * lh / 6});
            for (int step = 1; step <= 4; ++step)
                for (float sign : {-1.0f, 1.0f})
                    shifts.push_back({sign * static_cast<float>(step) * cell / 2, 0});
            const krgrf::Point start = t.at;
            for (const krgrf::Point& shift : shifts)
            {
                krgrf::Text moved = t;
                moved.at = {start.x + shift.x, start.y + shift.y};
                if (!clash(moved.at) && !krgrf::LabelOnLine(moved, s->doc.FontOf(t.font), lines))
                {
                    t.at = moved.at;
                    break;
                }
            }
        }
        placed.push_back(t.at);
        s->Add(std::move(t));
    }
}

KRG_PEN krg_SelectPen(tagTHDC* ctx, KRG_PEN pen)
{
    Session* s = S(ctx);
    if (!s)
        return pen;
    const KRG_PEN old{s->pen.style, s->pen.width, s->pen.color};
    s->pen = {pen.iStyle, pen.fWidth > 0 ? pen.fWidth : 0.2f, pen.color};
    return old;
}

KRG_BRUSH krg_SelectBrush(tagTHDC* ctx, KRG_BRUSH brush)
{
    Session* s = S(ctx);
    if (!s)
        return brush;
    const KRG_BRUSH old{s->brush.style, s->brush.hatch, s->brush.color};
    s->brush = {brush.iStyle, brush.iHatch, brush.color};
    return old;
}

// ---- fonts ----

void krg_RecreateFonts(HWND, float tableHead0, float table0, float figure0, float tableHead1, float table1,
                       float figure1, const char* tableFont, const char* secondFont)
{
    krgrf::FontSettings& f = krgrf::Fonts();
    auto valid = [](float v, float fallback) { return v >= 4 && v <= 72 ? v : fallback; };
    f.head[0] = valid(tableHead0, 12);
    f.table[0] = valid(table0, 10);
    f.figure[0] = valid(figure0, 10);
    f.head[1] = valid(tableHead1, 12);
    f.table[1] = valid(table1, 10);
    f.figure[1] = valid(figure1, 10);
    f.tableFace = tableFont && *tableFont ? tableFont : "Courier New";
    f.secondFace = secondFont && *secondFont ? secondFont : f.tableFace;
}

void krg_DestroyDefaultFonts()
{
    krgrf::Fonts() = krgrf::FontSettings();
}

void krg_DestroyTabelFont()
{
    if (krgrf::g_fontsGone)
        return; // gone with the process's statics already
    krgrf::FontSettings& f = krgrf::Fonts();
    const krgrf::FontSettings standaard;
    f.tableFace = standaard.tableFace;
    std::copy(std::begin(standaard.table), std::end(standaard.table), std::begin(f.table));
}

const KRG_FONTMETRICS* krg_GetFontsTmBuffer(int device, int font)
{
    static KRG_FONTMETRICS metrics;
    const krgrf::Font f = krgrf::DeviceFonts(device)[static_cast<size_t>(std::clamp(font, 1, 4))];
    metrics.tmHeight = static_cast<INT>(std::lround(f.height * krgrf::kLineFactor * 10));
    metrics.tmAveCharWidth = static_cast<INT>(std::lround(f.height * krgrf::kMonoAdvance * 10));
    return &metrics;
}

void krg_SetDxfLayer(tagTHDC* ctx, const char* layer)
{
    if (ctx)
        std::snprintf(ctx->szDxfLayer, sizeof ctx->szDxfLayer, "%s", layer ? layer : "0");
}

void krg_SetTxtLayer(tagTHDC* ctx, const char* layer)
{
    if (ctx)
        std::snprintf(ctx->szTxtLayer, sizeof ctx->szTxtLayer, "%s", layer ? layer : "TXT25");
}

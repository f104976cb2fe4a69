// The state of one output between krg_Init and krg_End: the model being drawn and where it goes.
#pragma once

#include <krgrf/devices.h>
#include <krgrf/krgrf.h>
#include <krgrf/page.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace krgrf
{
class Session
{
public:
    // Set-up (krg_InitthDC and the device calls before krg_Init).
    std::string headerName;
    std::string headerText;
    HINSTANCE resources = nullptr;
    std::string textFile;     // KRG_DEVICE_TEXT
    std::string rtfFile;      // KRG_DEVICE_RTF
    std::string oleRtfLink;   // the link file that names the RTF of a host
    std::string overviewFile; // KRG_DEVICE_SCREEN and KRG_DEVICE_LINK_METAFILE
    std::string dxfFile;      // KRG_DEVICE_DXF: the target
    std::string dxfTemp;      // the file written until krg_End
    std::string dxfInitText;
    HDC printer = nullptr; // KRG_DEVICE_PRINTER
    std::string prefix;
    int firstSheet = 1;
    KRG_PAGEHEADPROC pageHead = nullptr;
    bool inPageHead = false;
    bool inSheetHead = false;
    float deskWidth = 0, deskHeight = 0, deskHeader = 0;
    float rtfWidth = 0, rtfHeight = 0;
    bool started = false;

    // Drawing state.
    Document doc;
    int kind = 0;
    int font = 2;
    int tableColumns = 0; // krg_SetTabelKolommen
    std::string attr;
    bool attrOn = false;
    Pen pen;
    Brush brush;
    Point cursor;
    // Figure.
    bool figureStarted = false;
    float figureTop = 0;     // fYPos at krg_FigStart
    float figureReserve = 0; // height taken from the flow
    int figure = -1;         // open figure box
    size_t figureFirst = 0;  // first box of the figure started last
    // Where the figure started last begins: its page (index), that page's elements and the text
    // stream's lines before it (krg_FigUndo).
    size_t figurePage = 0;
    size_t figureElements = 0;
    size_t figureLines = 0;
    bool transform = false;
    float ox = 0, oy = 0, sx = 1, sy = 1, wxMin = 0, wyMin = 0;
    // Text columns.
    bool columns = false;
    bool columnsGraphic = true;
    int columnWidth = 10;
    // Labels of text columns plotted in a figure, placed when it ends (PlaceLabels), each with its box, and
    // the point it names (a level's line, an arrow's foot), if it names one.
    struct Label
    {
        Text text;
        int figure = -1;
        bool named = false;
        Point target; // on the sheet
        Point set;    // the anchor as the caller set it
        bool leader = false;
        int run = -1;    // the run of labels set a line apart that moves as one
        int column = -1; // the column it was set in: its labels keep their points' order
        // A run set so to leave an area may be placed label by label, each as its column would be set
        // without the area: there, with its leader and in its run.
        bool loose = false;
        Point apart;
        bool apartLeader = false;
        int apartRun = -1;
        // The arrow of the force it gives, where it has one (on the sheet): no other label stands on it or
        // at its head.
        bool arrow = false;
        Point foot, head;
    };
    std::vector<Label> columnTexts;
    std::vector<Label> labels;
    // Areas of a figure (closed outlines on the sheet) that its labels keep out of, placed with them.
    struct Area
    {
        int figure = -1;
        std::vector<Point> outline;
    };
    std::vector<Area> areas;

    bool Paged() const { return kind != KRG_DEVICE_TEXT && kind != KRG_DEVICE_NONE; }
    Page& CurrentPage() { return doc.pages.back(); }
    Point ToPage(float x, float y) const;
    void Add(Item item);
    void NewPage(tagTHDC* ctx);
    void FlowLine(tagTHDC* ctx, const std::string& text, const std::string& mask, int align);
    void Room(tagTHDC* ctx, float height);
    // The font a text of a font number prints in: the text font narrowed to the table while one prints.
    int PrintFont(int number);
};

inline Session* S(const tagTHDC* ctx)
{
    return ctx ? ctx->session.get() : nullptr;
}

// A session that has started drawing.
inline Session* Drawing(tagTHDC* ctx)
{
    Session* s = S(ctx);
    return s && s->started ? s : nullptr;
}

inline Session& Ensure(tagTHDC* ctx)
{
    if (!ctx->session)
        ctx->session = std::make_unique<Session>();
    return *ctx->session;
}

inline float TextWidth(const Session& s)
{
    return s.doc.pageWidth - s.doc.marginLeft - s.doc.marginRight;
}

inline int Columns(const Session& s, int font)
{
    return std::max(1, static_cast<int>(TextWidth(s) / s.doc.CharWidth(font) + 0.001f));
}

// Places the labels a figure's text columns plotted (Session::labels) on the current page.
void PlaceLabels(Session& s);
// Whether a line runs through a box.
bool LineCrossesBox(const Line& l, const Box& box);
// Fonts of a device as they are set now (process-wide).
std::vector<Font> DeviceFonts(int device);
// Writes bytes to a file (inside path) through the platform's one output writer: a file is replaced only
// when every byte is written, a link is kept, a pipe or a device is written in place. error gets the
// reason of a failure.
bool WriteFileWhole(const std::string& insidePath, const std::string& bytes, std::string& error);
// The same with the bytes of another file (inside path) in front of them.
bool WriteFileWhole(const std::string& insidePath, const std::string& bytes, const std::string& fromFile,
                    std::string& error);
} // namespace krgrf

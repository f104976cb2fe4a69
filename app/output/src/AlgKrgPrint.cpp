// The output engine's print operations: formatted texts, page-break tests, figures, dimension chains.
// Texts are formatted in strings that grow with them: nothing is cut.
#include <vlbout/AlgKrg.h>

#include <krgrf/page.h>
#include <krlib/morvatest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using krgrf::VFormat;

namespace
{
// Prints the text under the attribute mask (when there is one), then resets the attributes.
void PrintAttributed(tagTHDC* ctx, const char* text, const char* mask)
{
    if (mask)
        krg_SetAttrib(ctx, mask);
    krg_Printf(ctx, "%s", text);
    krg_SetAttrib(ctx, nullptr);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether the character at i belongs to a number: a digit, or a point or comma between digits.
bool InNumber(const CString& text, int i)
{
    if (i < 0 || i >= text.GetLength())
        return false;
    if (IsDigit(text[i]))
        return true;
    return (text[i] == '.' || text[i] == ',') && i > 0 && i + 1 < text.GetLength() && IsDigit(text[i - 1]) &&
           IsDigit(text[i + 1]);
}

// A line of a text with its attribute mask (empty when the text has none).
struct Stuk
{
    CString tekst;
    CString masker;
};

// Whether a blank at i stands beside an operator of a formula ("=", "<", "/", "+" ...): a line broken there
// parts a value from what it is equal to or combined with.
bool BesideOperator(const CString& rest, int i)
{
    int next = i;
    while (next < rest.GetLength() && rest[next] == ' ')
        ++next;
    auto operator_ = [](char c) { return c != '\0' && std::strchr("=<>/*+-", c) != nullptr; };
    return operator_(rest[i - 1]) || (next < rest.GetLength() && operator_(rest[next]));
}

// Where the line ends that `rest` (longer than width) begins: at a blank in (lower, width], the line's
// blanks from there on going. After a list's comma, else at the widest run of blanks (a column's gap, not
// the blank between two words of one value), in the line's second half; else at the last blank; a blank
// beside an operator of a formula only where there is no other. -1 when no blank is there.
int BlankCut(const CString& rest, int width, int lower)
{
    int comma = -1, gap = -1, gapWidth = 1, blank = -1, weak = -1;
    for (int i = width; i > lower; --i)
    {
        if (rest[i] != ' ' || rest[i - 1] == ' ')
            continue;
        if (BesideOperator(rest, i))
        {
            if (weak < 0)
                weak = i;
            continue;
        }
        if (blank < 0)
            blank = i;
        if (i < width / 2)
            continue;
        if (comma < 0 && rest[i - 1] == ',')
            comma = i;
        int run = 0;
        while (i + run < rest.GetLength() && rest[i + run] == ' ')
            ++run;
        if (run > gapWidth)
        {
            gap = i;
            gapWidth = run;
        }
    }
    return comma > 0 ? comma : gap > 0 ? gap : blank > 0 ? blank : weak;
}

// Where a word longer than the room is cut: after the last comma of a list in (lower, width), else before
// the number the cut would split (not at the line's start).
int WordCut(const CString& rest, int width, int lower)
{
    for (int i = width - 1; i > lower; --i)
        if (rest[i] == ',')
            return i + 1;
    int start = width;
    while (start > 0 && InNumber(rest, start - 1))
        --start;
    return InNumber(rest, width) && start > 0 ? start : width;
}

// The lines a text takes in `columns` characters, each with its piece of the mask. A text of the form
// "label : value" keeps its label on the first line, and its further lines start below the value while
// that leaves them some length (else at the rule).
std::vector<Stuk> BreakLines(const CString& text, const CString& mask, int columns, int label)
{
    columns = std::max(columns, 8);
    CString rest = text;
    rest.TrimRight();
    if (rest.GetLength() <= columns)
        return {{text, mask}}; // as it stands, its trailing blanks too
    if (label < 0 || label >= columns)
        label = 0;
    const int indent = columns - label < 20 ? 0 : label;
    CString restMasker = mask;
    std::vector<Stuk> lines;
    for (bool first = true; !rest.IsEmpty(); first = false)
    {
        const int width = first ? columns : columns - indent;
        const CString lead = first ? CString() : CString(' ', indent);
        const CString leadMasker = first || mask.IsEmpty() ? CString() : CString(' ', indent);
        if (rest.GetLength() <= width)
        {
            lines.push_back({lead + rest, leadMasker + restMasker});
            break;
        }
        const int lower = first ? label : 0;
        int cut = BlankCut(rest, width, lower);
        // A value that fits whole on the line below goes there rather than be split: the label keeps the
        // first line.
        if (first && label > 0 && rest.GetLength() - label <= columns - indent)
        {
            lines.push_back({rest.Left(label).TrimRight(), restMasker.Left(label)});
            int next = label;
            while (next < rest.GetLength() && rest[next] == ' ')
                ++next;
            rest = rest.Mid(next);
            restMasker = restMasker.GetLength() > next ? restMasker.Mid(next) : CString();
            continue;
        }
        if (cut < 0)
            cut = WordCut(rest, width, lower);
        lines.push_back({lead + rest.Left(cut), leadMasker + restMasker.Left(cut)});
        int next = cut;
        while (next < rest.GetLength() && rest[next] == ' ')
            ++next;
        rest = rest.Mid(next);
        restMasker = restMasker.GetLength() > next ? restMasker.Mid(next) : CString();
    }
    return lines;
}

// The lines of a text within the sheet's rules in a font (0 the one selected); on the text file (no sheet),
// and for a text of several lines, the text as it stands.
std::vector<Stuk> LinesWithinRules(tagTHDC* ctx, const CString& text, const CString& mask, int font)
{
    const int columns = krg_Kolommen(ctx, font);
    if (columns <= 0 || text.Find('\n') >= 0)
        return {{text, mask}};
    const int colon = text.Find(": ");
    return BreakLines(text, mask, columns, colon >= 0 ? colon + 2 : 0);
}

// The lines of one text stand on one sheet: a label at the foot of a sheet whose value went on below would
// stand there without it ("Stirrup distance :" with its spacings on the next sheet).
void OpEenBlad(tagTHDC* ctx, const std::vector<Stuk>& lines)
{
    if (lines.size() > 1)
        krg_PrintVrij(ctx, static_cast<float>(lines.size()), 0, 0, nullptr, nullptr, 0);
}
} // namespace

void PrintBinnenRegels(tagTHDC* ctx, const CString& text, int font)
{
    const std::vector<Stuk> lines = LinesWithinRules(ctx, text, CString(), font);
    OpEenBlad(ctx, lines);
    for (const Stuk& line : lines)
        krg_Printf(ctx, "%s", line.tekst.GetString());
}

int RegelsBinnenRegels(tagTHDC* ctx, const CString& text, int font)
{
    return static_cast<int>(LinesWithinRules(ctx, text, CString(), font).size());
}

void PrintMetAttribuut(tagTHDC* ctx, const CString& text, const CString& mask)
{
    const std::vector<Stuk> lines = LinesWithinRules(ctx, text, mask, 0);
    OpEenBlad(ctx, lines);
    for (const Stuk& line : lines)
    {
        if (line.masker.IsEmpty())
            krg_Printf(ctx, "%s", line.tekst.GetString());
        else
            PrintAttributed(ctx, line.tekst.GetString(), line.masker.GetString());
    }
}

int MeldingBreedte(tagTHDC* ctx)
{
    const int columns = krg_Kolommen(ctx, 0);
    return columns > 0 ? std::min(columns, kRegelBreedte) : kRegelBreedte;
}

int Breedste(const std::vector<CString>& lines)
{
    int widest = 0;
    for (CString line : lines)
    {
        line.TrimRight();
        widest = std::max(widest, line.GetLength());
    }
    return widest;
}

TabelBreedte::TabelBreedte(tagTHDC* ctx, int kolommen) : m_ctx(ctx)
{
    krg_SetTabelKolommen(ctx, kolommen);
}

TabelBreedte::~TabelBreedte()
{
    krg_SetTabelKolommen(m_ctx, 0);
}

// ---- texts ----

void CAlgKrg::Printf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = VFormat(format, args);
    va_end(args);
    PrintBinnenRegels(m_pDC, text.c_str(), 0);
}

void CAlgKrg::PrintfAttrib(const char* mask, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = VFormat(format, args);
    va_end(args);
    PrintMetAttribuut(m_pDC, text.c_str(), mask ? mask : "");
}

void CAlgKrg::PrintfOleMeta(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = VFormat(format, args);
    va_end(args);
    krg_PrintfOleMeta(m_pDC, "%s", text.c_str());
}

void CAlgKrg::PrintRight(const char* text)
{
    krg_PrintRight(m_pDC, text ? text : "", -1);
}

void CAlgKrg::PrintSkipLine(const int& lines)
{
    krg_PrintSkipLine(m_pDC, lines);
}

void CAlgKrg::PrintUnderLine()
{
    krg_PrintUnderLine(m_pDC);
}

void CAlgKrg::SetTabelGeg(const int& code, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = VFormat(format, args);
    va_end(args);
    krg_SetTabelGeg1(m_pDC, text.c_str(), code);
}

// ---- pages ----

void CAlgKrg::PrintVrij(float lines, float height, KRG_PRINTPROC print, void* block, int flag, int blocks)
{
    krg_PrintVrij(m_pDC, lines + static_cast<float>(blocks), 2, height, print, block, flag);
}

bool CAlgKrg::PrintBlokNodig(int blocks, float lines, KRG_PRINTPROC head, void* headData, bool printHead,
                             KRG_PRINTPROC foot, void* footData, bool footAlways)
{
    // Output without pages: no page breaks.
    const bool paged = m_pDC->iDevice != KRG_DEVICE_TEXT && m_pDC->iDevice != KRG_DEVICE_NONE;
    if (!paged)
    {
        if (printHead && head)
            head(m_pDC, headData);
        if (!footAlways)
            return false;
    }
    const float need = krg_PrintNeed(m_pDC, blocks, 2, lines);
    if (paged && m_pDC->fYPos + m_pDC->fTopOffset >= m_pDC->fPageEnd - need)
    {
        if (foot)
            foot(m_pDC, footData);
        krg_NextPage(m_pDC);
        if (head)
            head(m_pDC, headData);
        return true;
    }
    if (footAlways && foot)
        foot(m_pDC, footData);
    if (printHead && head && paged)
        head(m_pDC, headData);
    return false;
}

void CAlgKrg::InitTxtCol(int width)
{
    krg_InitTxtCol(m_pDC, width, KRLIB_GetMorvaTestAuto() ? FALSE : TRUE);
    m_bTxtCol = true;
}

void CAlgKrg::TxtColPlot()
{
    ::TxtColPlot(m_pDC);
    m_bTxtCol = false;
}

namespace
{
// Moves the figure by the page's left offset on a device that has one, and narrows or lowers it to the
// drawing's proportion as fit asks (1 the width, 2 the height).
void PlaceFigure(const tagTHDC* dc, double& x, double& width, double& height, double xMin, double yMin,
                 double xMax, double yMax, bool keepProportion, int fit)
{
    // No wider than the room between the rules right of its place (a screen's page of a small font).
    const double room = dc->fPageWidth - dc->fLeftOffset - dc->fRightOffset - x;
    if (room > 0 && width > room)
        width = room;
    if (dc->iDevice != 0)
        x += dc->fLeftOffset;
    if (keepProportion && xMax > xMin && yMax > yMin)
    {
        if (fit == 1)
            width = std::min(width, (xMax - xMin) * height / (yMax - yMin));
        else if (fit == 2)
            height = std::min(height, (yMax - yMin) * width / (xMax - xMin));
    }
}

void InitFigureArea(tagTHDC* dc, double x, double width, double height, double xMin, double yMin, double xMax,
                    double yMax, bool keepProportion)
{
    krg_Init_Fig(dc, static_cast<float>(x), dc->fYPos, static_cast<float>(width), static_cast<float>(height),
                 0, static_cast<float>(xMin), static_cast<float>(yMin), static_cast<float>(xMax),
                 static_cast<float>(yMax), keepProportion ? TRUE : FALSE, 1);
}
} // namespace

// ---- figures ----

void CAlgKrg::InitFiguur(double x, double, double width, double height, double xMin, double yMin, double xMax,
                         double yMax, bool keepProportion, bool startFigure, int fit)
{
    m_maatVakken.clear();
    m_maatStukken.clear();
    m_maatKetens = 0;
    m_bMaatOmtrek = false;
    m_maatSectie.clear();
    m_maatWachtrij.clear();
    m_maatMidden[0] = (xMin + xMax) / 2;
    m_maatMidden[1] = (yMin + yMax) / 2;
    PlaceFigure(m_pDC, x, width, height, xMin, yMin, xMax, yMax, keepProportion, fit);
    krg_FigStart(m_pDC, startFigure ? static_cast<float>(height) : 0.0f);
    InitFigureArea(m_pDC, x, width, height, xMin, yMin, xMax, yMax, keepProportion);
}

void CAlgKrg::InitFiguurZonderStart(double x, double, double width, double height, double xMin, double yMin,
                                    double xMax, double yMax, bool keepProportion, bool, int fit)
{
    krg_Set_Schaal(m_pDC, 0);
    PlaceFigure(m_pDC, x, width, height, xMin, yMin, xMax, yMax, keepProportion, fit);
    InitFigureArea(m_pDC, x, width, height, xMin, yMin, xMax, yMax, keepProportion);
}

void CAlgKrg::EindFiguur()
{
    MaatTekstenPlaatsen();
    krg_FigEnd(m_pDC);
    krg_Set_Schaal(m_pDC, 0);
}

bool CAlgKrg::FiguurVerruimen(double schaal, double rand[4])
{
    const krgrf::Document* doc = krg_GetDocument(m_pDC);
    const bool paged = m_pDC->iDevice != KRG_DEVICE_TEXT && m_pDC->iDevice != KRG_DEVICE_NONE;
    float inhoud[4] = {}, vak[4] = {};
    if (doc == nullptr || !paged || schaal <= 0 || !krg_FigExtent(m_pDC, inhoud, vak))
        return false;
    // Beyond the left rule, the bottom of its box, the right rule and the top of its box (mm).
    const double buiten[4] = {doc->marginLeft - inhoud[0], inhoud[3] - vak[3],
                              inhoud[2] - (doc->pageWidth - doc->marginRight), vak[1] - inhoud[1]};
    bool verder = false;
    for (int i = 0; i < 4; ++i)
        if (buiten[i] > 0.01)
        {
            rand[i] += (buiten[i] + 0.5) / schaal;
            verder = true;
        }
    if (verder)
        krg_FigUndo(m_pDC);
    return verder;
}

void CAlgKrg::MoveTo(const int& x, const int& y)
{
    krg_MoveTo(m_pDC, static_cast<float>(x), static_cast<float>(y));
}

void CAlgKrg::MoveTo(const double& x, const double& y)
{
    krg_MoveTo(m_pDC, static_cast<float>(x), static_cast<float>(y));
}

void CAlgKrg::LineTo(const int& x, const int& y)
{
    krg_LineTo(m_pDC, static_cast<float>(x), static_cast<float>(y));
}

void CAlgKrg::LineTo(const double& x, const double& y)
{
    krg_LineTo(m_pDC, static_cast<float>(x), static_cast<float>(y));
}

void CAlgKrg::TextOut(const int& x, const int& y, const int& angle, int alignment, const CString& text,
                      const char* attribute)
{
    // An int converts to a double exactly: the same point as the int converted to a float directly.
    TextOut(static_cast<double>(x), static_cast<double>(y), angle, alignment, text, attribute);
}

void CAlgKrg::FloatOut(double x, double y, int angle, int alignment, const float& waarde, int decimals)
{
    // A value that rounds to zero is printed 0, not "-0.0".
    const float value = std::fabs(waarde) < 0.5f * std::pow(10.0f, -static_cast<float>(std::max(0, decimals)))
                            ? 0.0f
                            : waarde;
    if (m_bTxtCol)
    {
        krg_FloatOutCol(m_pDC, static_cast<float>(x), static_cast<float>(y), static_cast<float>(angle),
                        alignment, value, decimals);
        return;
    }
    char format[32];
    std::snprintf(format, sizeof format, "%%.%dlf", decimals);
    CString text;
    text.Format(format, static_cast<double>(value));
    krg_TextOut(m_pDC, static_cast<float>(x), static_cast<float>(y), static_cast<float>(angle), alignment,
                text, text.GetLength());
}

void CAlgKrg::TextOut(const double& x, const double& y, const int& angle, int alignment, const CString& text,
                      const char* attribute)
{
    if (m_bTxtCol)
        krg_TextOutCol(m_pDC, static_cast<float>(x), static_cast<float>(y), static_cast<float>(angle),
                       alignment, text, text.GetLength(), attribute);
    else
        krg_TextOut(m_pDC, static_cast<float>(x), static_cast<float>(y), static_cast<float>(angle), alignment,
                    text, text.GetLength());
}

namespace
{
// Whether a segment crosses a box (Liang-Barsky: the part of the segment inside the box).
bool SnijdtVak(double ax, double ay, double bx, double by, double x0, double y0, double x1, double y1)
{
    const double dx = bx - ax, dy = by - ay;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
    for (int i = 0; i < 4; ++i)
    {
        if (p[i] == 0)
        {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

// Whether a point lies inside a polygon (even-odd).
bool Binnen(const std::vector<std::array<double, 2>>& veelhoek, double x, double y)
{
    bool binnen = false;
    for (size_t i = 0, j = veelhoek.size() - 1; i < veelhoek.size(); j = i++)
    {
        const auto& a = veelhoek[i];
        const auto& b = veelhoek[j];
        if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0])
            binnen = !binnen;
    }
    return binnen;
}
} // namespace

void CAlgKrg::Maatlijn(int orientation, int position, const int* points, int count)
{
    if (points == nullptr || count < 2)
        return;
    const std::vector<long long> wide(points, points + count);
    Maatlijn(orientation, static_cast<long long>(position), wide.data(), count);
}

void CAlgKrg::Maatlijn(int orientation, long long position, const long long* points, int count)
{
    if ((orientation != 0 && orientation != 90) || points == nullptr || count < 2 || m_pDC->fSchaalX == 0)
        return;
    // In a wide type: the sums and differences of world coordinates near the int limits stay exact.
    const double unit = 1.0 / m_pDC->fSchaalX;
    const double pos = static_cast<double>(position);
    const int keten = ++m_maatKetens;
    auto at = [&](long long p, double& x, double& y)
    {
        x = orientation == 0 ? static_cast<double>(p) : pos;
        y = orientation == 0 ? pos : static_cast<double>(p);
    };
    // The ticks and the line, which the figures of the other chains keep clear of.
    const double across = std::trunc(15 * unit), along = std::trunc(10 * unit);
    for (int i = 0; i < count; ++i)
    {
        const double p = static_cast<double>(points[i]);
        if (orientation == 0)
            MaatStukErbij(p - along, pos - across, p + along, pos + across, keten, true);
        else
            MaatStukErbij(pos - across, p - along, pos + across, p + along, keten, true);
    }
    const auto [lo, hi] = std::minmax_element(points, points + count);
    if (orientation == 0)
        MaatStukErbij(static_cast<double>(*lo), pos, static_cast<double>(*hi), pos, keten, false);
    else
        MaatStukErbij(pos, static_cast<double>(*lo), pos, static_cast<double>(*hi), keten, false);
    // Whether the strokes of a segment's ticks cross the letters of its figure (a quarter of a millimetre
    // inside its box): in a short segment they reach into it.
    auto opStrepen = [&](const MaatVak& v, double a, double b)
    {
        const double kx = MaatMm(0, 0.25), ky = MaatMm(90, 0.25);
        for (double p : {a, b})
        {
            const double ax = orientation == 0 ? p - along : pos - across,
                         ay = orientation == 0 ? pos - across : p - along;
            if (SnijdtVak(ax, ay, 2 * (orientation == 0 ? p : pos) - ax,
                          2 * (orientation == 0 ? pos : p) - ay, v.x0 + kx, v.y0 + ky, v.x1 - kx, v.y1 - ky))
                return true;
        }
        return false;
    };
    double x = 0, y = 0;
    at(points[0], x, y);
    MaatStreep(x, y, orientation, unit);
    for (int i = 1; i < count; ++i)
    {
        if (points[i] == points[i - 1])
            continue;
        CString label;
        label.Format("%lld", std::llabs(points[i] - points[i - 1]));
        // The figure between its ticks when it fits there clear of the figures placed, else later.
        const double a = static_cast<double>(std::min(points[i - 1], points[i])),
                     b = static_cast<double>(std::max(points[i - 1], points[i]));
        const double w = MaatLengte(orientation, label), mid = (a + b) / 2;
        const MaatVak vak = MaatTekstVak(orientation, pos, mid, w, 1);
        if (w == 0 || (b - a >= w + 2 * MaatMm(orientation, 0.6) && MaatVakVrij(vak, keten) &&
                       !MaatVakOpSectie(vak) && !opStrepen(vak, a, b)))
            MaatTekstUit(orientation, pos, mid, 1, label, vak);
        else
            m_maatWachtrij.push_back(
                {orientation, pos, static_cast<double>(*lo), static_cast<double>(*hi), a, b, label, keten});
        double x0 = 0, y0 = 0;
        at(points[i - 1], x0, y0);
        at(points[i], x, y);
        MoveTo(x0, y0);
        LineTo(x, y);
        MaatStreep(x, y, orientation, unit);
    }
}

void CAlgKrg::SetMaatOmtrek(double x0, double y0, double x1, double y1)
{
    m_bMaatOmtrek = true;
    m_maatOmtrek[0] = std::min(x0, x1);
    m_maatOmtrek[1] = std::min(y0, y1);
    m_maatOmtrek[2] = std::max(x0, x1);
    m_maatOmtrek[3] = std::max(y0, y1);
}

void CAlgKrg::MaatStukErbij(double x0, double y0, double x1, double y1, int keten, bool streep)
{
    m_maatStukken.push_back(
        {{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)}, keten, streep});
}

double CAlgKrg::MaatMm(int orientation, double mm) const
{
    const float schaal = orientation == 0 ? m_pDC->fSchaalX : m_pDC->fSchaalY; // tenths of mm per unit
    return schaal > 0 ? mm * 10 / schaal : 0;
}

double CAlgKrg::MaatLengte(int orientation, const CString& text) const
{
    const krgrf::Document* doc = krg_GetDocument(m_pDC);
    if (doc == nullptr)
        return 0;
    return MaatMm(orientation, doc->CharWidth(1) * text.GetLength());
}

CAlgKrg::MaatVak CAlgKrg::MaatTekstVak(int orientation, double position, double c, double w, int side,
                                       double further) const
{
    // Across the chain in world units towards the top of the text: the figure's letters from 0.05 to 1.05
    // em beside the line (anchored 0.3 em from it), on the other side from 0.3 to 1.3 em.
    const krgrf::Document* doc = krg_GetDocument(m_pDC);
    const double em = doc != nullptr ? MaatMm(orientation == 0 ? 90 : 0, doc->FontOf(1).height) : 0;
    const double a0 = side > 0 ? 0.05 * em + further : -1.3 * em - further,
                 a1 = side > 0 ? 1.05 * em + further : -0.3 * em - further;
    // A vertical chain's text reads upwards: its top points to -x.
    if (orientation == 0)
        return {c - w / 2, position + a0, c + w / 2, position + a1, 0};
    return {position - a1, c - w / 2, position - a0, c + w / 2, 90};
}

bool CAlgKrg::MaatVakVrij(const MaatVak& v, int keten, bool eigenStrepen) const
{
    // A millimetre between two figures, half of one between a figure and another chain's tick or line; two
    // figures of one direction on one line stand two blanks apart along it, as the columns of a table: a
    // millimetre apart, a cover 25 and a stirrup 10 read as one number "10 25".
    auto vrij = [&v](const MaatVak& o, double gx, double gy)
    { return !(v.x0 < o.x1 + gx && o.x0 < v.x1 + gx && v.y0 < o.y1 + gy && o.y0 < v.y1 + gy); };
    const double gx = MaatMm(0, 1.0), gy = MaatMm(90, 1.0);
    const krgrf::Document* doc = krg_GetDocument(m_pDC);
    // (and a unit more: a figure stands at the whole unit nearest its box)
    const double blanks = doc != nullptr ? 2 * doc->CharWidth(1) : 0;
    const double langsX = std::max(gx, MaatMm(0, blanks) + 1), langsY = std::max(gy, MaatMm(90, blanks) + 1);
    auto figuurVrij = [&](const MaatVak& o)
    {
        if (!vrij(o, gx, gy))
            return false;
        if (o.richting != v.richting || v.richting < 0)
            return true;
        // on one line: their boxes overlap across it
        return v.richting == 0 ? !(v.y0 < o.y1 && o.y0 < v.y1) || vrij(o, langsX, 0)
                               : !(v.x0 < o.x1 && o.x0 < v.x1) || vrij(o, 0, langsY);
    };
    return std::all_of(m_maatVakken.begin(), m_maatVakken.end(), figuurVrij) &&
           std::all_of(m_maatStukken.begin(), m_maatStukken.end(),
                       [&](const MaatStuk& o) {
                           return (o.keten == keten && !(eigenStrepen && o.streep)) ||
                                  vrij(o.vak, gx / 2, gy / 2);
                       });
}

void CAlgKrg::MaatTekstUit(int orientation, double position, double c, int side, const CString& text,
                           const MaatVak& vak, double further)
{
    const double along = std::round(c);
    if (side > 0)
    {
        // the top of a vertical chain's text points to -x
        const double across = orientation == 0 ? position + further : position - further;
        TextOut(orientation == 0 ? along : across, orientation == 0 ? across : along, orientation, -2, text);
    }
    else
    {
        // centred on a point 0.7 em on the other side of the line
        const krgrf::Document* doc = krg_GetDocument(m_pDC);
        const double em = doc != nullptr ? MaatMm(orientation == 0 ? 90 : 0, doc->FontOf(1).height) : 0;
        const double across =
            std::round(orientation == 0 ? position - 0.7 * em - further : position + 0.7 * em + further);
        TextOut(orientation == 0 ? along : across, orientation == 0 ? across : along, orientation, 4, text);
    }
    m_maatVakken.push_back(vak);
}

void CAlgKrg::SetMaatSectie(std::vector<std::vector<std::array<double, 2>>> delen)
{
    m_maatSectie = std::move(delen);
    std::erase_if(m_maatSectie, [](const auto& deel) { return deel.size() < 3; });
}

bool CAlgKrg::MaatVakOpSectie(const MaatVak& v) const
{
    // Half a millimetre around the figure's box.
    const double gx = MaatMm(0, 0.5), gy = MaatMm(90, 0.5);
    const double x0 = v.x0 - gx, y0 = v.y0 - gy, x1 = v.x1 + gx, y1 = v.y1 + gy;
    if (m_maatSectie.empty())
        return m_bMaatOmtrek && x0 < m_maatOmtrek[2] && m_maatOmtrek[0] < x1 && y0 < m_maatOmtrek[3] &&
               m_maatOmtrek[1] < y1;
    for (const std::vector<std::array<double, 2>>& deel : m_maatSectie)
    {
        for (size_t i = 0; i < deel.size(); ++i)
        {
            const auto& a = deel[i];
            const auto& b = deel[(i + 1) % deel.size()];
            if (SnijdtVak(a[0], a[1], b[0], b[1], x0, y0, x1, y1))
                return true;
        }
        if (Binnen(deel, (x0 + x1) / 2, (y0 + y1) / 2))
            return true;
    }
    return false;
}

bool CAlgKrg::MaatTekstNaastStuk(const MaatTekst& t)
{
    const int o = t.orientation, dwars = o == 0 ? 90 : 0;
    const double w = MaatLengte(o, t.text);
    const krgrf::Document* doc = krg_GetDocument(m_pDC);
    if (doc == nullptr || w == 0 || m_pDC->fSchaalX <= 0)
        return false;
    const double em = MaatMm(dwars, doc->FontOf(1).height), rij = em + MaatMm(dwars, 1.0);
    // The letters start half a millimetre and a bit beyond the reach of the ticks across the line.
    const double vrij = std::trunc(15 / m_pDC->fSchaalX) + MaatMm(dwars, 0.6);
    double c = (t.a + t.b) / 2;
    const double omLo = m_maatOmtrek[o == 0 ? 0 : 1], omHi = m_maatOmtrek[o == 0 ? 2 : 3];
    // Within the outline, at the whole unit the figure is printed at.
    if (m_bMaatOmtrek && std::floor(omHi - w / 2) >= std::ceil(omLo + w / 2))
        c = std::clamp(std::round(c), std::ceil(omLo + w / 2), std::floor(omHi - w / 2));
    // On the side of the text's top as far as three rows out, then on the other side; never on the
    // section.
    const struct
    {
        int side;
        double further;
    } plaatsen[] = {{1, vrij - 0.05 * em},
                    {1, vrij - 0.05 * em + rij},
                    {1, vrij - 0.05 * em + 2 * rij},
                    {-1, vrij - 0.3 * em}};
    for (const auto& p : plaatsen)
    {
        const double further = std::max(0.0, p.further);
        const MaatVak vak = MaatTekstVak(o, t.position, c, w, p.side, further);
        if (!MaatVakVrij(vak, t.keten, true) || MaatVakOpSectie(vak))
            continue;
        MaatTekstUit(o, t.position, c, p.side, t.text, vak, further);
        return true;
    }
    return false;
}

void CAlgKrg::MaatTekstenPlaatsen()
{
    // A figure that does not fit between its ticks: beyond an end of its chain on its side, the dimension
    // line carried on beneath it, right at that end; where that is not free, on the other side of the
    // line at its segment; else beside its segment clear of the ticks, on either side; else beyond the end,
    // as near as it is free; else beyond the other end. Never beyond the outline of what the chains measure
    // (where the chains across stand) while there is room inside; as the last way out, further beyond the
    // first end.
    std::vector<MaatTekst> wachtrij;
    wachtrij.swap(m_maatWachtrij);
    // The end a figure is carried beyond: in the chain's first half before its start; the one segment of a
    // chain away from the middle; not from an end on the outline when the other end is inside it.
    auto voorAan = [this](const MaatTekst& t)
    {
        const int o = t.orientation;
        const double eps = MaatMm(o, 0.01);
        const double omLo = m_maatOmtrek[o == 0 ? 0 : 1], omHi = m_maatOmtrek[o == 0 ? 2 : 3];
        auto opOmtrek = [&](double e) { return m_bMaatOmtrek && (e <= omLo + eps || e >= omHi - eps); };
        const double midden = m_maatMidden[o == 0 ? 0 : 1];
        bool voor = t.a + t.b != t.lo + t.hi ? t.a + t.b < t.lo + t.hi : t.lo + t.hi < 2 * midden;
        if (opOmtrek(voor ? t.lo : t.hi) && !opOmtrek(voor ? t.hi : t.lo))
            voor = !voor;
        return voor;
    };
    // The figures of one chain carried beyond one end stand in their segments' order: the segment farthest
    // from that end takes the place nearest it.
    std::vector<bool> geordend(wachtrij.size(), false);
    for (size_t i = 0; i < wachtrij.size(); ++i)
    {
        if (geordend[i])
            continue;
        const bool voor = voorAan(wachtrij[i]);
        std::vector<size_t> plaatsen;
        std::vector<MaatTekst> groep;
        for (size_t j = i; j < wachtrij.size() && wachtrij[j].keten == wachtrij[i].keten; ++j)
            if (!geordend[j] && voorAan(wachtrij[j]) == voor)
            {
                plaatsen.push_back(j);
                groep.push_back(wachtrij[j]);
                geordend[j] = true;
            }
        std::stable_sort(groep.begin(), groep.end(),
                         [voor](const MaatTekst& x, const MaatTekst& y)
                         { return voor ? x.a + x.b > y.a + y.b : x.a + x.b < y.a + y.b; });
        for (size_t k = 0; k < plaatsen.size(); ++k)
            wachtrij[plaatsen[k]] = groep[k];
    }
    for (const MaatTekst& t : wachtrij)
    {
        const int o = t.orientation;
        const double w = MaatLengte(o, t.text), tick = MaatMm(o, 1.0), stap = MaatMm(o, 0.5);
        const double eps = MaatMm(o, 0.01);
        const double omLo = m_maatOmtrek[o == 0 ? 0 : 1], omHi = m_maatOmtrek[o == 0 ? 2 : 3];
        auto opOmtrek = [&](double e) { return m_bMaatOmtrek && (e <= omLo + eps || e >= omHi - eps); };
        auto binnen = [&](double c)
        { return !m_bMaatOmtrek || (c - w / 2 >= omLo - eps && c + w / 2 <= omHi + eps); };
        bool voor = voorAan(t);
        // Beyond an end, stepping outwards until it is free (inside the outline when asked).
        auto voorbij = [&](bool vanafBegin, bool binnenOmtrek, int stappen, double& c, MaatVak& vak)
        {
            const double richting = vanafBegin ? -1 : 1, eind = vanafBegin ? t.lo : t.hi;
            c = eind + richting * (tick + w / 2);
            for (int i = 0; i <= stappen; ++i, c += richting * stap)
            {
                if (binnenOmtrek && !binnen(c))
                    return false;
                vak = MaatTekstVak(o, t.position, c, w, 1);
                if (MaatVakVrij(vak, t.keten))
                    return true;
            }
            return false;
        };
        double c = 0;
        MaatVak vak{};
        int side = 1;
        bool vanafBegin = voor;
        const bool eindBinnen = !opOmtrek(voor ? t.lo : t.hi), anderBinnen = !opOmtrek(voor ? t.hi : t.lo);
        const MaatVak onder = MaatTekstVak(o, t.position, (t.a + t.b) / 2, w, -1);
        bool geplaatst = eindBinnen && voorbij(voor, true, 0, c, vak);
        if (!geplaatst && MaatVakVrij(onder, t.keten, true))
        {
            c = (t.a + t.b) / 2;
            vak = onder;
            side = -1;
            geplaatst = true;
        }
        // Beside its own segment, clear of the chain's ticks: a figure carried beyond the chain's end stood
        // away from its segment, and the figures of a chain's short segments read in another order than
        // their segments.
        if (!geplaatst && MaatTekstNaastStuk(t))
            continue;
        if (!geplaatst)
            geplaatst = eindBinnen && voorbij(voor, true, 100, c, vak);
        if (!geplaatst && anderBinnen && voorbij(!voor, true, 100, c, vak))
        {
            vanafBegin = !voor;
            geplaatst = true;
        }
        if (!geplaatst)
            voorbij(voor, false, 100, c, vak);
        MaatTekstUit(o, t.position, c, side, t.text, vak);
        if (side > 0)
        {
            const double richting = vanafBegin ? -1 : 1, eind = vanafBegin ? t.lo : t.hi;
            const double van = std::round(eind), tot = std::round(c + richting * w / 2);
            MoveTo(o == 0 ? van : t.position, o == 0 ? t.position : van);
            LineTo(o == 0 ? tot : t.position, o == 0 ? t.position : tot);
            if (o == 0)
                MaatStukErbij(van, t.position, tot, t.position, t.keten, false);
            else
                MaatStukErbij(t.position, van, t.position, tot, t.keten, false);
        }
    }
}

void CAlgKrg::MaatStreep(double x, double y, int orientation, double unit)
{
    const double a = std::trunc(15 * unit), b = std::trunc(10 * unit);
    if (orientation == 0)
    {
        MoveTo(x - b, y - a);
        LineTo(x + b, y + a);
        MoveTo(x, y - a);
        LineTo(x, y + a);
    }
    else if (orientation == 90)
    {
        MoveTo(x - a, y - b);
        LineTo(x + a, y + b);
        MoveTo(x - a, y);
        LineTo(x + a, y);
    }
}

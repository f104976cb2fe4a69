// The output engine's print operations: formatted texts, page-break tests, figures.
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
    m_maatKetenLijnen.clear();
    m_maatGeplaatst.clear();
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

namespace
{
// A value that rounds to zero is printed 0, not "-0.0".
float Rounded(float waarde, int decimals)
{
    return std::fabs(waarde) < 0.5f * std::pow(10.0f, -static_cast<float>(std::max(0, decimals))) ? 0.0f
                                                                                                  : waarde;
}
} // namespace

void CAlgKrg::FloatOutDoel(double x, double y, double tx, double ty, int alignment, const float& waarde,
                           int decimals)
{
    if (!m_bTxtCol)
    {
        FloatOut(x, y, 0, alignment, waarde, decimals);
        return;
    }
    krg_FloatOutColDoel(m_pDC, static_cast<float>(x), static_cast<float>(y), 0, alignment,
                        Rounded(waarde, decimals), decimals, static_cast<float>(tx), static_cast<float>(ty));
}

void CAlgKrg::FloatOut(double x, double y, int angle, int alignment, const float& waarde, int decimals)
{
    const float value = Rounded(waarde, decimals);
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

// CAlgKrg: the base of every output of the program. It owns one drawing context of the graphics
// library, prepares it for an output mode (screen, printer, RTF, DXF, text file, the automatic test's
// file, the link files of a host program) and runs one output: the derived class prints its header and
// body between the device's set-up and its end.
#pragma once

#include <krgrf/krgrf.h>
#include <mfc/afx.h>

#include <array>
#include <vector>

class CMvApplicationInfo;

// The output modes: the mode of an output run (an int where the callers hand one on).
enum OutputMode : int
{
    OUTPUT_SCREEN = 0,        // overview in the work folder, shown in the list window
    OUTPUT_PRINTER = 1,       // after the print dialog and the sheet settings
    OUTPUT_LINK_OVERVIEW = 2, // link mode: overview metafile for the host
    OUTPUT_LINK_METAFILE = 3, // link mode: the metafile written to the link output file
    OUTPUT_TEST_FILE = 4,     // the automatic test's file
    OUTPUT_RTF = 5,           // RTF file, then the clipboard
    OUTPUT_DXF = 6,
    OUTPUT_LINK_RTF = 7, // link mode: RTF file for the host
    OUTPUT_TEXT = 8,     // plain text file
};

class CAlgKrg
{
public:
    explicit CAlgKrg(CMvApplicationInfo* info);
    virtual ~CAlgKrg();
    CAlgKrg(const CAlgKrg&) = delete;
    CAlgKrg& operator=(const CAlgKrg&) = delete;

    virtual void ShowLstoutWindow(int arg);
    virtual void PrintBody(int mode);
    virtual void PrintHeader(int mode);

    // One output run: 0 done, -1 when the device was not prepared, the output could not be written or
    // the RTF could not be put on the clipboard. page: the sheet numbering's next sheet.
    int RunOutput(int mode, int arg, CString* sheetPrefix, int* page);
    int PrepareDevice(int mode, CString* sheetPrefix, int* page);
    bool InitDevice(HWND owner, HDC printer, int deviceFlag, int kind);
    int FinishOutput(int mode, int arg);

    bool HasLstoutWindow() const;
    HWND GetLstoutWindow() const;
    RECT* GetLstoutWindowRect(RECT* rect) const;
    void DestroyLstoutWindow();

    static int NormenUitvoerSoort(int mode);
    static int GetProjectFileOutputType(int mode);

    void CreateFonts();
    void RecreateFonts(float tableHead0, float table0, float figure0, float tableHead1, float table1,
                       float figure1, const char* tableFont, const char* secondFont);
    void ReleaseFonts();
    bool OpenDxfOutputFile(float xMin, float yMin, float xMax, float yMax);

    tagTHDC* GetDC() { return m_pDC; }
    CMvApplicationInfo* GetApplicationInfo() const { return m_pInfo; }
    const char* GetOverviewPath() const { return m_szPath; }
    float GetPageWidth() const { return m_fPageWidth; }
    float GetPageHeight() const { return m_fPageHeight; }
    void SetRtfFileName(const CString& name) { m_strRtfFile = name; }
    void SetDxfFileName(const CString& name) { m_strDxfFile = name; }
    void SetTxtFileName(const CString& name) { m_strTxtFile = name; }
    const CString& GetRtfFileName() const { return m_strRtfFile; }

    // ---- print operations (texts, page-need tests, figures) ----
    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void PrintfAttrib(const char* mask, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void PrintfOleMeta(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void PrintRight(const char* text);
    void PrintSkipLine(const int& lines);
    void PrintUnderLine();
    void SetTabelGeg(const int& code, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // Room for lines (and blocks of one line each) of the normal font and a height; with flag 1 the print
    // routine then prints the block.
    void PrintVrij(float lines, float height, KRG_PRINTPROC print, void* block, int flag, int blocks = 0);
    // Page-break test before lines in blocks: true when a new page was begun.
    bool PrintBlokNodig(int blocks, float lines, KRG_PRINTPROC head, void* headData, bool printHead,
                        KRG_PRINTPROC foot, void* footData, bool footAlways);
    void InitTxtCol(int width);
    void TxtColPlot();
    void InitFiguur(double x, double y, double width, double height, double xMin, double yMin, double xMax,
                    double yMax, bool keepProportion, bool startFigure, int fit);
    void InitFiguurZonderStart(double x, double y, double width, double height, double xMin, double yMin,
                               double xMax, double yMax, bool keepProportion, bool startFigure, int fit);
    void EindFiguur();
    // The figure ended last on a sheet: grows its world margins (left, below, right, above; world units at
    // schaal mm per unit) by what it drew beyond the rules or its height, and takes it off to be drawn
    // again; false, and the figure stays, when everything stands within them or there is no sheet.
    bool FiguurVerruimen(double schaal, double rand[4]);
    void MoveTo(const int& x, const int& y);
    void MoveTo(const double& x, const double& y);
    void LineTo(const int& x, const int& y);
    void LineTo(const double& x, const double& y);
    void TextOut(const int& x, const int& y, const int& angle, int alignment, const CString& text,
                 const char* attribute = nullptr);
    void TextOut(const double& x, const double& y, const int& angle, int alignment, const CString& text,
                 const char* attribute = nullptr);
    void FloatOut(double x, double y, int angle, int alignment, const float& value, int decimals);
    // A value that names the point (tx, ty), its level's line or its arrow: in column mode, where it cannot
    // stand beside that point, a leader joins it to it.
    void FloatOutDoel(double x, double y, double tx, double ty, int alignment, const float& value,
                      int decimals);
    // A dimension chain: orientation 0 horizontal at height position, 90 vertical at x position.
    void Maatlijn(int orientation, int position, const int* points, int count);
    void Maatlijn(int orientation, long long position, const long long* points, int count);
    void MaatStreep(double x, double y, int orientation, double unit);
    // The outline of what the current figure's chains measure (world): a chain's figure that does not fit
    // between its ticks is not carried along its chain beyond it, where the chains of the sides across
    // stand. No outline until it is set; a new figure has none.
    void SetMaatOmtrek(double x0, double y0, double x1, double y1);
    // The section the chains measure (the points of its outline and of its further parts, a compression
    // layer, world): a figure keeps off it.
    void SetMaatSectie(std::vector<std::vector<std::array<double, 2>>> delen);

protected:
    tagTHDC m_thDC;
    tagTHDC* m_pDC = &m_thDC;
    HWND m_hOwner = nullptr;
    float m_fPageHeight = 0;
    float m_fPageWidth = 0;
    char m_szPath[260] = {};
    char m_szHeaderText[81] = {};
    char m_szHeaderName[41] = {};
    CString m_strOverzicht = "KROUT.wmfovz";
    CString m_strProgramCode = "KR";
    CString m_strDeskOverzicht = "MDOUT.wmfovz";
    CString m_strDeskProgramCode = "MD";
    CString m_strTxtFile;
    CString m_strRtfFile;
    CString m_strDxfFile;
    float m_fRtfWidth = 0;
    float m_fRtfHeight = 0;
    bool m_bTxtCol = false;
    CString m_strDxfInit;
    bool m_bDxfInit = false;
    CString m_strDxf1, m_strDxf2, m_strDxf3;
    int m_iDxf[4] = {};
    CMvApplicationInfo* m_pInfo = nullptr;
    KRG_PAGEHEADPROC m_pPaginaKop = nullptr; // the derived class's page head of printed sheets
    HWND m_hLstout = nullptr;
    int m_iLstoutArg = 0;

private:
    // The set-up of each device for PrepareDevice (kind: the mode's device): 0 when ready, -1 otherwise.
    int PrepareScreen(int kind);
    int PreparePrinter(int kind, CString* sheetPrefix, int* page);
    // The host's overview (else the metafile written to the link output file).
    int PrepareLinkMetafile(int kind, bool overview);
    int PrepareTestFile(int kind);
    int PrepareRtf(int kind);
    int PrepareDxf(int kind);
    int PrepareLinkRtf(int kind);
    int PrepareTextFile(int kind);

    // The figures (lengths) of the dimension chains of the current figure: a figure stands between its
    // ticks when it fits there and nothing stands there yet; the others are placed when the figure ends.
    struct MaatTekst
    {
        int orientation;
        double position;
        double lo, hi; // the chain's ends along it (world)
        double a, b;   // the segment, a < b
        CString text;
        int keten;         // the chain's number in the figure
        bool past = false; // it fits between its ticks
    };
    struct MaatVak
    {
        double x0, y0, x1, y1; // a placed figure's box (world)
        int richting = -1;     // a figure's direction (0 or 90); -1 for a tick or a line of a chain
    };
    // A tick or a line of a chain, which the figures of the other chains keep clear of (and a figure under
    // its own chain's line keeps clear of its ticks).
    struct MaatStuk
    {
        MaatVak vak;
        int keten;
        bool streep; // a tick
    };
    // The length of a figure along its chain and a length of the sheet (mm), in world units; 0 without a
    // drawing model to measure with.
    double MaatLengte(int orientation, const CString& text) const;
    double MaatMm(int orientation, double mm) const;
    // The box of a figure of length w centred at c, on the side of its chain where the text's top is
    // (side +1) or on the other (-1); further moves it that far (world units) away from the line.
    MaatVak MaatTekstVak(int orientation, double position, double c, double w, int side,
                         double further = 0) const;
    // Whether a figure of a chain can stand there: clear of the figures placed and of the ticks and lines
    // of the other chains, and of its own chain's ticks when it stands on the other side of the line.
    bool MaatVakVrij(const MaatVak& vak, int keten, bool eigenStrepen = false) const;
    void MaatStukErbij(double x0, double y0, double x1, double y1, int keten, bool streep);
    // Prints a figure of the segment whose middle is at midden, centred at c along its chain.
    void MaatTekstUit(int orientation, double position, double c, double midden, int side,
                      const CString& text, const MaatVak& vak, double further = 0);
    // Whether a figure of a segment centred at c reads in its segment's order among the figures placed on its
    // line: the figures of one line read in the order of their segments.
    bool MaatInVolgorde(const MaatTekst& t, double c) const;
    // Whether a figure carried beyond the end of its chain, reaching to along its line, passes no other chain
    // of that line: beyond it, it would read as that chain's.
    bool MaatLangsVrij(const MaatTekst& t, double eind, double tot) const;
    // Whether a figure beside its segment stands nearer its own chain's line than any other running there:
    // else it would read as that chain's.
    bool MaatBijEigenLijn(const MaatTekst& t, const MaatVak& vak, int side, double further) const;
    // Carries a figure beyond an end of its chain (the start, or the end), stepping outwards until it is free
    // (inside the outline where asked; streng: in order and past no other chain of its line), the chain's
    // line carried on beneath it; false where there is no such place.
    bool MaatDragen(const MaatTekst& t, bool vanafBegin, bool binnenOmtrek, int stappen, bool streng);
    // Whether an end of a figure's chain (the start, or the end) lies on the outline.
    bool MaatOpEind(const MaatTekst& t, bool vanafBegin);
    // A figure on its own, voor: the end it would be carried beyond.
    void MaatTekstLos(const MaatTekst& t, bool voor);
    // The figures of the segments of one chain, in their order along it.
    void MaatKetenPlaatsen(const std::vector<MaatTekst>& stukken);
    // A figure's place beside its own segment: between its ticks where it fits, on the other side of the
    // line, or on either side clear of its chain's ticks, outside the section's outline, free, in order and
    // nearer its own line than any other; false when there is no room there.
    struct MaatPlek
    {
        double c;
        int side;
        double further;
        MaatVak vak;
        bool leider = false; // rows out from its line: joined to its segment by a leader
    };
    bool MaatPlekNaastStuk(const MaatTekst& t, MaatPlek& plek) const;
    void MaatPlekUit(const MaatTekst& t, const MaatPlek& plek);
    // Whether a figure's box at c beside its segment is a place for it: free (MaatVakVrij, of its own chain's
    // ticks too where asked), off the section, in order and nearer its own line than any other.
    bool MaatVakGoed(const MaatTekst& t, const MaatVak& vak, double c, int side, double further,
                     bool eigenStrepen) const;
    // Whether a figure beside its segment stands so far from its line that it needs a leader to it: further
    // than the nearest row past the ticks.
    bool MaatVerAf(int orientation, int side, double further) const;
    // The leader from a figure's segment on its chain's line (the point nearest the figure) to the middle of
    // its box's side towards the line, a little off it.
    std::array<double, 4> MaatLeider(const MaatTekst& t, const MaatVak& vak) const;
    // Whether that leader crosses no figure placed and not the section.
    bool MaatLeiderVrij(const std::array<double, 4>& leider) const;
    // Draws it, thin, and keeps the figures placed after it clear of it.
    void MaatLeiderUit(const std::array<double, 4>& leider);
    // A figure with no room beside its segment nor beyond its chain's ends: rows out on either side, along
    // the line from its segment outwards, free, in order and nearer its own line than any other, joined to
    // its segment by a leader; false where there is none.
    bool MaatMetLeider(const MaatTekst& t);
    // The figures of segments beside their own segments, all of them, or none (false).
    bool MaatNaastStukken(const std::vector<MaatTekst>& stukken);
    // Whether a figure's box stands on the section (or within the outline when the section is not known).
    bool MaatVakOpSectie(const MaatVak& vak) const;
    void MaatTekstenPlaatsen();

    bool m_bFonts = false; // this engine counts in the font users
    // A chain's line: its direction, where it stands across and its ends along it (world).
    struct MaatKeten
    {
        int orientation;
        double position, lo, hi;
    };
    // A placed figure on its line: its segment's middle and its own along the line.
    struct MaatGeplaatst
    {
        int orientation;
        double position, midden, c;
    };
    std::vector<MaatKeten> m_maatKetenLijnen; // by chain number - 1
    std::vector<MaatGeplaatst> m_maatGeplaatst;
    std::vector<MaatVak> m_maatVakken;
    std::vector<MaatStuk> m_maatStukken;
    int m_maatKetens = 0;
    double m_maatMidden[2] = {}; // the middle of the figure's world box, x and y
    bool m_bMaatOmtrek = false;
    double m_maatOmtrek[4] = {}; // x0, y0, x1, y1
    std::vector<std::vector<std::array<double, 2>>> m_maatSectie;
    std::vector<MaatTekst> m_maatWachtrij;
};

// Prints a text in a font (0 the one selected) within the sheet's rules: a text wider than they are goes on
// in lines below, broken at blanks (after a list's comma, at a gap between columns, else between words; a
// word longer than a line is cut after a list's comma, never inside a number), the label of a text "label :
// value" kept on the first line and the further lines starting below its value. The text file has no
// sheet: there the text is one line.
void PrintBinnenRegels(tagTHDC* ctx, const CString& text, int font);
// The number of lines PrintBinnenRegels prints.
int RegelsBinnenRegels(tagTHDC* ctx, const CString& text, int font);
// Prints a text with its attribute mask (a mask of blanks or an empty mask prints it plainly) within the
// sheet's rules as PrintBinnenRegels does, the mask going along with its characters.
void PrintMetAttribuut(tagTHDC* ctx, const CString& text, const CString& mask);

// The columns the text lists lay their lines and tables out in.
constexpr int kRegelBreedte = 80;
// The characters a message's lines take: those of the text lists, at most those between the rules.
int MeldingBreedte(tagTHDC* ctx);
// The characters of the widest of the lines, their trailing blanks left out.
int Breedste(const std::vector<CString>& lines);
// A table while the object lives: the text font prints narrowed where the sheet holds fewer characters
// than its widest line, so that its columns stay whole and in line (krg_SetTabelKolommen).
class TabelBreedte
{
public:
    TabelBreedte(tagTHDC* ctx, int kolommen);
    ~TabelBreedte();
    TabelBreedte(const TabelBreedte&) = delete;
    TabelBreedte& operator=(const TabelBreedte&) = delete;

private:
    tagTHDC* m_ctx;
};

// Writes one DXF line (at most 1022 characters) and "\r\n" to the file; true when both were written.
bool WriteDxfRegel(HANDLE file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The records of one table calculation: the result of a whole calculation with its table rows, stirrup
// rows, shear part and detail records. The candidate combination of a face is the document's record.
//
// Face index R: 0 top face, 1 bottom face. Lengths in mm, areas in mm2, stresses in N/mm2, forces in N;
// moments in the rows and cracking moments in kNm. Every record owns what it holds: arrays are vectors,
// texts CString, the rules' intermediate results and message list are released by their owners.
#pragma once

#include <krbet/cracking.h>
#include <krbet/messages.h>
#include <krbet/shear.h>
#include <krdlg/dekking.h>
#include <krutl/contour.h>
#include <mfc/afxstr.h>
#include <mfc/afxtempl.h>
#include <vlbcalc/CalculationInput.h>
#include <vlbdoc/WapeningCombinatie.h>

#include <memory>
#include <vector>

// A section contour or a 4-point rectangle of the figures.
using CContour = std::vector<ContourPunt>;

// One row of a reinforcement table.
struct structUitvoerRegel
{
    CString laag1;                    // text of layer 1
    CString laag2;                    // text of layer 2, empty without one
    double As = 0.0;                  // [mm2]
    double MRd = 0.0;                 // design moment capacity [kNm]
    double MR = 0.0;                  // moment of the crack check [kNm]
    double kx = 0.0;                  // xu / d at the capacity point
    double wapeningsPercentage = 0.0; // 100 As / (b d) [%]
    double scheurWaarde = 0.0;        // average bar diameter of the crack check [mm]; a sort key only
    double z = 0.0;                   // lever arm at the capacity point [mm]
    BYTE melding101 = 0;              // hc,ef raised to c + Ø (message 101 of the rules)
    CString opmerkingen;              // remark numbers joined by ","
};

// Remark bits of a face (structBerekeningResultaat::opmerkingBits).
enum : int
{
    OPMERKING_KX = 0x02,          // "2": kx > kx,max
    OPMERKING_DEKKING = 0x04,     // "3": nominal cover above the stirrup cover
    OPMERKING_PAST_NIET = 0x08,   // "4": the combination does not fit
    OPMERKING_BREUK = 0x10,       // "5": section failure (status 1006)
    OPMERKING_MCR = 0x20,         // "6": capacity with the minimum reinforcement (status 1007, 1011)
    OPMERKING_ASMIN = 0x40,       // "7": below As,min of 7.3.2 (status 1016, 1017)
    OPMERKING_MR_BEGRENSD = 0x80, // "8": MR is the moment at sigma_s = k3 fyk (7.2(5)), or MRd
};

// One level of a detail's point: a concrete fibre or a reinforcement layer.
struct structDetailNivo
{
    int soort = 0;              // 1 reinforcement layer, otherwise a concrete fibre
    double positie = 0.0;       // [mm] from the reference
    double rek = 0.0;           // strain
    double spanning = 0.0;      // [N/mm2]
    double krachtPositie = 0.0; // position of the level's resultant [mm]
    double kracht = 0.0;        // that force [N]
    double As = 0.0;            // layers only: [mm2]
    double diameter = 0.0;      // [mm]
    double aantal = 0.0;        // number of bars
    double aantal2 = 0.0;       // effective number of bars
};

// One point of the outline of a concrete stress block: stress and height.
struct structSpanningsPunt
{
    double sigma; // [N/mm2]
    double z;     // [mm]
};

// The outline of the concrete stress block of one concrete part.
using structBetonSpanningContour = std::vector<structSpanningsPunt>;

// Sole owner of the intermediate results of one crack check of the rules (released once, by its
// destructor).
class CTussenResultaten
{
public:
    CTussenResultaten() = default;
    ~CTussenResultaten() { EN2_Delete_TussenResultaten(&m_handle); }
    CTussenResultaten(CTussenResultaten&& other) noexcept : m_handle(other.m_handle)
    {
        other.m_handle = KRBET_TUSSENRESULTATEN{};
    }
    CTussenResultaten& operator=(CTussenResultaten&& other) noexcept
    {
        if (this != &other)
        {
            EN2_Delete_TussenResultaten(&m_handle);
            m_handle = other.m_handle;
            other.m_handle = KRBET_TUSSENRESULTATEN{};
        }
        return *this;
    }
    CTussenResultaten(const CTussenResultaten&) = delete;
    CTussenResultaten& operator=(const CTussenResultaten&) = delete;

    // The handle the rules fill (they release what it held first).
    KRBET_TUSSENRESULTATEN* Handle() { return &m_handle; }
    // The crack check's record, null when none was made.
    const KRBET_SCHEUR_TUSSEN* Scheur() const { return m_handle.pScheur; }

private:
    KRBET_TUSSENRESULTATEN m_handle{};
};

// Sole owner of a message list of the rules.
class CMeldingen
{
public:
    CMeldingen() = default;
    ~CMeldingen();
    CMeldingen(CMeldingen&& other) noexcept : m_lijst(other.m_lijst) { other.m_lijst = KRBET_MELDINGEN{}; }
    CMeldingen& operator=(CMeldingen&& other) noexcept;
    CMeldingen(const CMeldingen&) = delete;
    CMeldingen& operator=(const CMeldingen&) = delete;

    KRBET_MELDINGEN* Lijst() { return &m_lijst; }
    const KRBET_MELDINGEN* Lijst() const { return &m_lijst; }
    int GetCount() const { return m_lijst.nAantal; }
    void Leeg();

private:
    KRBET_MELDINGEN m_lijst{};
};

// One detail record: the strength detail (capacity point) or the crack detail of a combination.
struct structDetail
{
    int toestand = 0; // governing condition (a status of 1000 or more); 0 for a short crack detail
    CString laag1;
    CString laag2;
    std::vector<structDetailNivo> niveaus;
    std::vector<structBetonSpanningContour> spanningsContouren; // one per concrete part
    double xu = 0.0;
    double d = 0.0;
    double z = 0.0;
    double vezel = 0.0;       // fibre of the governing condition [mm]
    double zwaartelijn = 0.0; // gravity line [mm]
    double rek1 = 0.0;        // strain at the bottom fibre
    double rek2 = 0.0;        // strain at the top fibre
    CString toestandTekst;
    int scheurStatus = 0;               // status of the crack-width check (crack widths, 7.3.4)
    KRBET_SCHEURWIJDTE scheurRecord{};  // its record; holds no intermediate results of its own
    CTussenResultaten tussenResultaten; // the crack check's intermediate results
    double MR = 0.0;                    // crack moment of the row [kNm]
};

// One stirrup spacing of the shear part.
struct structBeugel
{
    double s = 0.0;    // spacing [mm]
    double vRds = 0.0; // [N/mm2]
    double VRds = 0.0; // [N] = bw vRds d
};

// The shear part of a result.
struct structAfschuiving
{
    double bw = 0.0;                         // web width [mm]
    double h = 0.0;                          // height [mm]
    std::vector<CContour> afschuifContouren; // 1 or 2 rectangles of the shear section, own coordinates
    double Asl = 0.0;                        // longitudinal reinforcement of the shear check [mm2]
    double dEffectief = 0.0;                 // its effective height, 0.9 h without Asl [mm]
    CString langswapeningTekst;              // its text, empty when the rules refused it
    double vRdc = 0.0;                       // [N/mm2]
    double VRdc = 0.0;                       // [N]
    double vRdmax = 0.0;                     // [N/mm2]
    double VRdmax = 0.0;                     // [N]
    KRBET_HEFBOOMSARM hefboomsarm{};         // z, the lever-arm kind asked and the kind used
    int aantalSneden = 0;                    // stirrup legs
    double Asw = 0.0;                        // one stirrup set [mm2]
    std::vector<structBeugel> beugels;       // one per stirrup spacing
};

// The nominal covers a calculation computed with, per face: the minimum-cover records as the rules filled
// them for the smallest and the largest diameter of the face's list (8 mm without one). The covers chosen
// are the input's.
struct structDekkingen
{
    EN_min_dekking_inv klein[2];
    EN_min_dekking_inv groot[2];
};

// The result of one calculation. A project the calculation refuses has one too: its input and covers,
// nothing computed.
struct structBerekeningResultaat
{
    structBerekeningResultaat() { KRBET_InitWapRes(&wapRes, 0.0, -1, 0); }

    bool berekend = true;        // false: the calculation refused the project
    CalculationInput invoer;     // the input as the calculation read it
    structDekkingen dekkingen;   // the covers of the input printout
    CContour buitenContour;      // the outer section contour
    CContour laagContour;        // the compression layer's contour, empty without one
    std::vector<CContour> lagen; // reinforcement-band rectangles of the figure
    structAfschuiving afschuiving;
    CMeldingen meldingen; // messages of the shear part
    double kxMax = 0.0;
    KRBET_WAPRES wapRes;   // As,min of 7.3.2, the larger of both directions
    double AswMin = 0.0;   // minimum shear reinforcement per 1000 mm [mm2]
    double McrBoven = 0.0; // cracking moment, top face in tension [kNm]
    double McrOnder = 0.0; // cracking moment, bottom face in tension [kNm]
    int opmerkingBits[2] = {0, 0};
    std::vector<structUitvoerRegel> regels[2]; // per face, in calculation order
    CString leegReden[2];                      // per requested face without rows: why its table is empty
    // Per face the marked combinations not computed because their bars do not lie within the concrete with
    // their covers, each named with the dimension that lacks (as told).
    std::vector<CString> geweigerd[2];
    // Per requested face whose 2nd layer no combination holds (the face's switch is on): why, under its
    // table.
    CString tweedeLaagReden[2];
    std::vector<structDetail> details[4]; // index R * 2 + k: k 0 strength, k 1 crack
};

using CBerekeningResultaat = std::unique_ptr<structBerekeningResultaat>;

// The range of every field of a project: one table that the pages use to refuse a value where it is typed,
// the project file to refuse a stored one and the calculation to refuse a project that holds one. Each
// field has its name (the text list "IDTXT_INVOER_VELDEN"), its key in the project file and a range of
// numbers, a set of allowed values, or for a number list the range of each item.
#pragma once

#include <mfc/afx.h>

#include <vector>

class CArchive;
class CVelbarnDoc;

namespace vlbdoc
{
// The fields in file order; each is also the line of its name in "IDTXT_INVOER_VELDEN".
enum class InvoerVeld : int
{
    SorteerSelectie,
    Datum,
    Norm,
    ReferentiePeriode,
    ProfielVormType,
    Breedte,
    Hoogte,
    Hoogte1,
    Breedte1,
    B2, // the edit labelled b2, stored under "Hoogte2"
    H2, // the edit labelled h2, stored under "Breedte2"
    BetonKwaliteit,
    ElementType,
    Druklaag,
    HoogteDruklaag,
    BetonKwaliteitDruklaag,
    Theta,
    StaalSoort,
    DetailleringsEisen,
    DiametersBoven,
    DiametersOnder,
    DiamVariatieBoven,
    DiamVariatieOnder,
    TussenruimteBoven,
    TussenruimteOnder,
    Wap2eLaagBoven,
    Wap2eLaagOnder,
    AfstandTussenLagenBoven,
    AfstandTussenLagenOnder,
    HohAfstandenBoven,
    HohAfstandenOnder,
    BeugelDiameter,
    StaalSoortBeugel,
    BeugelAfstanden,
    OppLangswapening,
    PosLangswapening,
    StortSleuf,
    GrootsteKorrel,
    PosLangswapUser,
    InwendigeHefboomsArm,
    AantalBeugelSneden,
    BeugelSnedeBerekening,
    MilieuKlasseBoven,
    MilieuKlasseOnder,
    DekkingBeugelBoven,
    DekkingBeugelOnder,
    ZijDekking,
    BovenSelectie,
    OnderSelectie,
    AantalCombinatiesBoven,
    AantalCombinatiesOnder,
    CombinatieAantal,
    CombinatieDiameter,
    DetailSelectie,
    FilterToepassenSelectie,
    MinOppervlakSelectie,
    MinOppervlak,
    MaxOppervlakSelectie,
    MaxOppervlak,
    MinPercentageSelectie,
    MinPercentage,
    MaxPercentageSelectie,
    MaxPercentage,
    MinMuSelectie,
    MinMu,
    MaxMuSelectie,
    MaxMu,
    MinMrepSelectie,
    MinMrep,
    MaxMrepSelectie,
    MaxMrep,
    SymmetrischSelectie,
    TypeSpanRekBeton,
    TypeSpanRekStaal,
    ScheurBerekeningsType,
    Aantal
};

// The record of the project file that holds a field.
enum class InvoerRecord
{
    Document,
    Algemeen,
    Geometrie,
    Wapening,
    Dekking,
    Combinaties,
    Filter,
    InstellingBerekening
};

struct VeldBereik
{
    enum Soort
    {
        Getal,      // a number within min..max
        Keuze,      // one of the allowed values
        Lijst,      // a list whose every item is a number within min..max (blank items are skipped)
        TekstGetal, // a text that reads as one number within min..max
        Gelezen,    // a value of every combination: checked while the list is read
        Datum       // a text that, when it reads as day/month/year, is a date of the calendar
    };
    InvoerVeld veld;
    const char* sleutel; // the key in the project file
    InvoerRecord record;
    Soort soort;
    double min, max;
    int keuzes[4]; // Keuze: the allowed values, as many as aantalKeuzes
    int aantalKeuzes;
    // The field in a project: its number (Getal, Keuze) or its text (Lijst, TekstGetal, Datum).
    double (*getal)(CVelbarnDoc&);
    CString& (*tekst)(CVelbarnDoc&);
    // The page's own message (a printf form of the minimum and maximum as integers), else none.
    const char* eigenBericht;
    // The lowest number a project file may hold: below min where earlier versions let through what
    // cannot be built (a stirrup of 0 mm). Such a file opens; the pages and the calculation refuse it.
    double bestandMin;
    // Sets the number of such a field when a project opens with one below min (or outside grenzen).
    void (*zet)(CVelbarnDoc&, double);
    // The range the other fields set within min..max, where they set one (the effective height the user
    // gives lies where the bars can): true with its limits.
    bool (*grenzen)(CVelbarnDoc&, double& min, double& max);
};

const VeldBereik& Bereik(InvoerVeld veld);

// The field's name as the user reads it.
CString VeldNaam(InvoerVeld veld);
// What the user is told of the field's range: "Height h must lie between 50 and 10000 mm."
CString BereikBericht(InvoerVeld veld);
// The same of a range that the other fields set (a layer between 1 mm and the height h).
CString BereikBericht(InvoerVeld veld, double min, double max);
// True when the number lies in the field's range (or is one of its values); never for NaN.
bool InBereik(InvoerVeld veld, double waarde);
// The same for a number a project file holds (from bestandMin).
bool InBestandsBereik(InvoerVeld veld, double waarde);
// The message of a list or number text that the field refuses, naming the first item it refuses; empty
// when it takes the text.
CString TekstFout(InvoerVeld veld, const CString& tekst);
// A text of one number: blanks around it, a decimal comma as a point; false for anything else.
bool LeesGetal(CString tekst, double& waarde);
// A number list separates its items by ";" or by "," as the printout writes it: a comma never joins two
// numbers into a decimal one, which a list writes with a point.
inline bool IsLijstScheiding(char c)
{
    return c == ';' || c == ',';
}
// The message of a number the field refuses; empty when it takes it.
CString GetalFout(InvoerVeld veld, double waarde);
// The same within the range that the project's other fields set (VeldBereik::grenzen).
CString GetalFout(CVelbarnDoc& doc, InvoerVeld veld, double waarde);
// The least c-to-c distance of stirrups: the clear distance of bars (EN 1992-1-1 8.2(2)) between two.
double MinBeugelAfstand(double beugelDiameter);
// The message of the first stirrup spacing of the list below that, empty when there is none.
CString BeugelAfstandFout(double beugelDiameter, const CString& tekst);
// The message of a distance between a face's layers (the field veld) below the least one that a diameter of
// the face's list keeps (minimum, 0 when unknown), else empty.
CString LaagAfstandFout(InvoerVeld veld, double afstand, double minimum);
// True when face's 2nd layer (a beam's, switched on) lies at a distance that no diameter of the face's list
// keeps (asked of the calculation, as LaagAfstandFout's minimum): with that least distance, the smallest
// diameter's, and the smallest diameter, mm.
bool TweedeLaagTeDicht(CVelbarnDoc& doc, int face, double& minimum, double& diameter);
// The message that the 2nd layer of a face (its distance field veld) lies at such a distance: what the
// smallest diameter needs and that no combination then has a 2nd layer.
CString TweedeLaagMelding(InvoerVeld veld, double afstand, double minimum, double diameter);
// The message of a main reinforcement area above the section's b x h, else empty.
CString LangswapeningFout(double oppervlak, double b, double h);
// The fields with the values the project holds, as a message names them: "h2 = 450 mm, Height h = 400 mm."
CString VeldWaarden(CVelbarnDoc& doc, const std::vector<InvoerVeld>& velden);
// The message that a compression layer switched on without a height (mm) is switched off.
CString DruklaagUit(double hoogte);
// The message of a minimum above its maximum: "Minimum MRd (300 kNm) is above Maximum MRd (100 kNm)."
CString BovenMaximum(InvoerVeld minimum, double a, InvoerVeld maximum, double b);

// The project file: a value read that the field refuses in a file fails the record with "Error while
// reading projectfile", the field's key, the value and its range. A date is taken as the file holds it.
void ControleerGelezen(InvoerVeld veld, double waarde);
// Fails the record: the file holds this value under that key, which the field's range refuses.
[[noreturn]] void WeigerGelezen(InvoerVeld veld, double waarde, const char* sleutel);
// Every field of a record with an accessor, read from the project.
void ControleerRecord(CVelbarnDoc& doc, InvoerRecord record);
// The values of an opened project that a file may hold and the pages refuse (what earlier versions let
// through: a stirrup of 3 mm, a date the calendar does not have, a 2nd layer at a distance no diameter of
// its face keeps) replaced by the nearest value the field takes; the message that names each with its
// replacement, empty when the project holds none.
CString VervangGeweigerd(CVelbarnDoc& doc);

// Every input the user is refused, or declines when asked, where it is typed: an output command that takes
// the focus from a field stops when the count moved meanwhile, so that nothing declined reaches paper.
unsigned AfgewezenInvoer();
void TelAfgewezen();

// The first field of the project outside its range, or a dimension that does not fit the others (the
// compression layer as high as the section, a stirrup cover past the middle): its message, else empty.
CString InvoerFout(CVelbarnDoc& doc);
} // namespace vlbdoc

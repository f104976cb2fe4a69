// The reinforcement page: defaults, record, the number lists and the effective height.
#include <vlbdoc/Wapening.h>

#include "Record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <krfrmlib/utilbet.h>
#include <krlib/krlib.h>
#include <mvmfc/MvSerialize.h>
#include <vector>
#include <vlbdoc/VelbarnDoc.h>

using namespace vlbdoc;

IMPLEMENT_DYNAMIC(CWapening, CMvPropertyViewPage)

namespace
{
const char* const kDiameters = "8;10;12;16";
const char* const kAfstanden = "300;250;200;150;100;50";

// The items of a list as numbers, read as the fields' ranges read them; an item that is no finite number
// counts as 0.
std::vector<double> ParseList(const CString& text)
{
    std::vector<double> values;
    const char* p = text;
    const char* end = p + text.GetLength();
    for (;;)
    {
        const char* stop = std::find_if(p, end, IsLijstScheiding);
        double value = 0.0;
        if (!LeesGetal(CString(p, static_cast<int>(stop - p)), value))
            value = 0.0;
        if (stop > p || stop < end)
            values.push_back(value);
        if (stop == end)
            break;
        p = stop + 1;
    }
    return values;
}

void Hand(const std::vector<double>& values, double** out, int* count)
{
    *out = nullptr;
    *count = 0;
    if (values.empty())
        return;
    *out = static_cast<double*>(std::malloc(values.size() * sizeof(double)));
    if (*out == nullptr)
        return;
    std::copy(values.begin(), values.end(), *out);
    *count = static_cast<int>(values.size());
}

void SortUnique(std::vector<double>& values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

// The yield strength of a row of the steel grade table of the norm, or a negative value.
double RowFyk(short norm, int index)
{
    if (norm == NORM_NEN)
        return index >= 1 && index <= KRFRMLIB_AANTAL_BETONSTAAL_NEN ? KRFRMLIB_BetonstaalNEN[index - 1].dFyk
                                                                     : -1.0;
    return index >= 1 && index <= KRFRMLIB_AANTAL_BETONSTAAL_EN ? KRFRMLIB_BetonstaalEN[index - 1].dFyk
                                                                : -1.0;
}

// Grade indices of files before version 259 under the old Dutch norm skip two rows.
int OldGradeIndex(UINT version, short norm, int index)
{
    return version <= 258 && norm == NORM_NEN && index >= 3 ? index + 2 : index;
}
} // namespace

CWapening::CWapening(CVelbarnDoc* document) : CMvPropertyViewPage(IDD, 0)
{
    aantalBeugelSneden.SetDecimals(0);
    SetDefaults();
    m_pDoc = document;
}

void CWapening::SetDefaults()
{
    theta = kThetaMin;
    staalSoort = 3;
    staalSoortBeugel = "500";
    detailleringsEisen = 1;
    for (int face = 0; face < 2; ++face)
    {
        diameters[face] = kDiameters;
        diamVariatie[face] = 1;
        spinVariatie[face].SetPos32(1);
        tussenruimte[face] = 50;
        wap2eLaag[face] = 0;
        afstandTussenLagen[face] = 50;
        hohAfstanden[face] = kAfstanden;
    }
    beugelDiameter = 6;
    beugelAfstanden = kAfstanden;
    oppLangswapening = 0.0;
    langswapening = "0";
    stortSleuf = 50;
    grootsteKorrel = 31.5;
    posLangswapUser = 0;
    inwendigeHefboomsArm = 1;
    aantalBeugelSneden = 2;
    beugelSnedeBerekening = 0;

    const NormFnRecord* record = KRLIB_GetNormFnPointer(DOMEIN_BETON);
    if (record != nullptr && krlib::IsKnownNorm(record->sNorm))
    {
        INT type = -1, klasse = -1, rij = -1;
        double fyk = 0, tweede = 0;
        KRFRMLIB_GetBetonstaalEigenschappen(record, record->sNorm,
                                            record->sNorm == NORM_NEN ? "FeB 500 HKN" : "B500A", &type, &fyk,
                                            &tweede, &klasse, &rij);
        if (rij >= 0)
        {
            staalSoort = rij + 1;
            staalSoortBeugel.Format("%.0f", fyk);
        }
    }
    BerekenEffectieveHoogte();
}

void CWapening::Serialize(CArchive& ar)
{
    const UINT version = BeginRecord(ar);
    const short norm = m_pDoc ? m_pDoc->GetNorm() : short(NORM_EC_NL);
    MV_Serialize(ar, "Theta", theta, version >= 259, kThetaMin);
    MV_Serialize(ar, "StaalSoort", staalSoort, true);
    if (ar.IsLoading())
        staalSoort = OldGradeIndex(version, norm, staalSoort);
    MV_Serialize(ar, "DetailleringsEisen", detailleringsEisen, true);
    // The top face has the variation before the spacing, the bottom face the other way round.
    MV_Serialize(ar, "Diameters", diameters[0], true);
    MV_Serialize(ar, "DiamVariatie", diamVariatie[0]);
    MV_Serialize(ar, "Tussenruimte", tussenruimte[0]);
    MV_Serialize(ar, "Wap2eLaag", wap2eLaag[0], true);
    MV_Serialize(ar, "AfstandTussenLagen", afstandTussenLagen[0]);
    MV_Serialize(ar, "HohAfstanden", hohAfstanden[0], true);
    MV_Serialize(ar, "Diameters", diameters[1], true);
    MV_Serialize(ar, "Tussenruimte", tussenruimte[1]);
    MV_Serialize(ar, "DiamVariatie", diamVariatie[1]);
    MV_Serialize(ar, "Wap2eLaag", wap2eLaag[1], true);
    MV_Serialize(ar, "AfstandTussenLagen", afstandTussenLagen[1]);
    MV_Serialize(ar, "HohAfstanden", hohAfstanden[1], true);
    MV_Serialize(ar, "BeugelDiameter", beugelDiameter);
    if (ar.IsLoading() && version < 513)
    {
        // Older files keep the stirrup steel as a grade index; it becomes its yield strength.
        int index = 0;
        MV_Serialize(ar, "StaalSoortBeugel", index, true);
        const double fyk = RowFyk(norm, OldGradeIndex(version, norm, index));
        if (fyk < 0.0)
            WeigerGelezen(InvoerVeld::StaalSoort, index, "StaalSoortBeugel");
        staalSoortBeugel.Format("%.0f", fyk);
    }
    else
        MV_Serialize(ar, "StaalSoortBeugel", staalSoortBeugel, true);
    MV_Serialize(ar, "BeugelAfstanden", beugelAfstanden, true);
    MV_Serialize(ar, "OppLangswapening", oppLangswapening, version >= 257, 100.0);
    MV_Serialize(ar, "PosLangswapening", posLangswapening, version >= 257, 0.0);
    CString area;
    area.Format("%.0lf", oppLangswapening);
    MV_Serialize(ar, "Langswapening", langswapening, version >= 516, area);
    MV_Serialize(ar, "StortSleuf", stortSleuf);
    MV_Serialize(ar, "GrootsteKorrel", grootsteKorrel);
    MV_Serialize(ar, "PosLangswapUser", posLangswapUser, version >= 262, 0);
    MV_Serialize(ar, "InwendigeHefboomsArm", inwendigeHefboomsArm, version >= 515, 1);
    MV_Serialize(ar, "AantalBeugelSneden", aantalBeugelSneden, version >= 515, 2.0);
    MV_Serialize(ar, "BeugelSnedeBerekening", beugelSnedeBerekening, version >= 515, 0);
    if (ar.IsLoading())
    {
        CheckPage(m_pDoc, InvoerRecord::Wapening);
        for (int face = 0; face < 2; ++face)
            spinVariatie[face].SetPos32(diamVariatie[face].ValueField());
    }
    EndRecord(ar, version);
}

void CWapening::GetDiameters(int face, double** values, int* count) const
{
    std::vector<double> list = ParseList(diameters[face == 0 ? 0 : 1]);
    std::erase_if(list, [](double d) { return d <= 0.0; });
    SortUnique(list);
    Hand(list, values, count);
}

void CWapening::GetHohAfstanden(int face, double** values, int* count) const
{
    std::vector<double> list = ParseList(hohAfstanden[face == 0 ? 0 : 1]);
    SortUnique(list);
    Hand(list, values, count);
}

void CWapening::GetBeugelAfstanden(double** values, int* count) const
{
    std::vector<double> list = ParseList(beugelAfstanden);
    std::vector<double> first;
    for (double value : list)
        if (std::find(first.begin(), first.end(), value) == first.end())
            first.push_back(value);
    Hand(first, values, count);
}

void CWapening::BerekenEffectieveHoogte()
{
    if (posLangswapUser != 0 || m_pDoc == nullptr)
        return;
    CDekking& dekking = m_pDoc->dekking;
    const double c = std::max(dekking.dekkingBeugel[0].ValueField(), dekking.dekkingBeugel[1].ValueField());
    const double s = beugelDiameter.ValueField();
    double dmax = 0.0;
    for (int face = 0; face < 2; ++face)
    {
        double* list = nullptr;
        int count = 0;
        GetDiameters(face, &list, &count);
        if (count > 0)
            dmax = std::max(dmax, list[count - 1]);
        std::free(list);
    }
    const double h = m_pDoc->geometrie.h.ValueField();
    posLangswapening = std::max(c, h - c - s - 0.5 * dmax);
}

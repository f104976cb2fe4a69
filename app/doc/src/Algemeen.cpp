// The general page: defaults, record and the conversions of a norm change.
#include <vlbdoc/Algemeen.h>

#include "Record.h"

#include <ctime>
#include <krfrmlib/utilbet.h>
#include <krlib/krlib.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvRegKey.h>
#include <mvmfc/MvSerialize.h>
#include <vlbdoc/VelbarnDoc.h>

using namespace vlbdoc;

IMPLEMENT_DYNAMIC(CAlgemeen, CMvPropertyViewPage)

namespace
{
const UINT IDS_DIMENSIES = 32777;

CString Today()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%d/%m/%Y", &local);
    return text;
}

// The norm of a new project: the last one the user worked with, when it is one that can be calculated.
WORD LastNorm()
{
    CMvApplicationInfo* info = CMvDocument::GetApplicationInfo();
    if (info == nullptr || info->GetRegistryKey().IsEmpty())
        return NORM_EC_NL;
    CMvRegKey key;
    if (key.Create(HKEY_CURRENT_USER, info->GetRegistryKey(), GetProgramXmlFile()) != 0)
        return NORM_EC_NL;
    const int norm = key.QueryInt("Norm", NORM_EC_NL);
    return krlib::IsOfferedNorm(norm) ? static_cast<WORD>(norm) : WORD(NORM_EC_NL);
}

CString VersionText()
{
    if (CMvApplicationInfo* info = CMvDocument::GetApplicationInfo())
        return info->GetVersionText(3);
    return FormatVersionString(3, 6, 72, 1, 7320, false, false);
}

const char* GradeName(short norm, int index)
{
    if (index <= 0)
        return "";
    if (norm == NORM_NEN)
        return index <= KRFRMLIB_AANTAL_BETONSTAAL_NEN ? KRFRMLIB_BetonstaalNEN[index - 1].szNaam : "";
    return index <= KRFRMLIB_AANTAL_BETONSTAAL_EN ? KRFRMLIB_BetonstaalEN[index - 1].szNaam : "";
}
} // namespace

CAlgemeen::CAlgemeen(CVelbarnDoc* document) : CMvPropertyViewPage(IDD, 0)
{
    SetDefaults();
    m_pDoc = document;
}

void CAlgemeen::SetDefaults()
{
    project.Empty();
    onderdeel.Empty();
    char text[256] = {};
    dimensies = LoadStringA(KRLIB_GetTxtLib(), IDS_DIMENSIES, text, sizeof text) > 0 ? text : "";
    datum = Today();
    referentiePeriode = 50;
    norm = LastNorm();
    converteerBeton = 0;
}

void CAlgemeen::Serialize(CArchive& ar)
{
    if (GetSafeHwnd() != nullptr)
        UpdateData(TRUE);
    const UINT version = BeginRecord(ar);
    MV_SerializeDebugTag(ar, "krvlb", VersionText(), version, 517);
    MV_Serialize(ar, "Project", project, true);
    MV_Serialize(ar, "Onderdeel", onderdeel, true);
    MV_Serialize(ar, "Dimensies", dimensies, true);
    MV_Serialize(ar, "Datum", datum, true);
    short code = static_cast<short>(norm);
    MV_Serialize(ar, "Norm", code, 2);
    norm = static_cast<WORD>(code);
    MV_Serialize(ar, "ReferentiePeriode", referentiePeriode, version >= 260, 50);
    if (ar.IsLoading())
        CheckPage(m_pDoc, InvoerRecord::Algemeen);
    EndRecord(ar, version);
}

void CAlgemeen::ConverteerStaalSoort(short oudeNorm, short nieuweNorm)
{
    if (m_pDoc == nullptr)
        return;
    CWapening& wapening = m_pDoc->wapening;
    const NormFnRecord* record = KRLIB_GetNormFnPointer(DOMEIN_BETON);
    INT type = -1, klasse = -1, rij = -1, voorspan = 0;
    double fyk = 0, tweede = 0;
    KRFRMLIB_GetBetonstaalEigenschappen(record, oudeNorm, GradeName(oudeNorm, wapening.staalSoort), &type,
                                        &fyk, &tweede, &klasse, &rij);
    char naam[32] = {};
    KRFRMLIB_BepaalBetonstaalUitEigenschappen(record, nieuweNorm, type, fyk, tweede, 0, naam, sizeof naam,
                                              &rij, &voorspan);
    if (rij >= 0 && !voorspan)
        wapening.staalSoort = rij + 1;
}

void CAlgemeen::ConverteerBetonKwaliteit(short oudeNorm, short nieuweNorm)
{
    if (m_pDoc == nullptr || !converteerBeton)
        return;
    static const KRPRF_ZoekFilter kOud = {0, 13, 1};
    static const KRPRF_ZoekFilter kNieuw = {KRPRF_MAT_BETON, 13, 1};
    CGeometrie& geometrie = m_pDoc->geometrie;
    for (double* grade : {&geometrie.betonKwaliteit, &geometrie.betonKwaliteitDruklaag})
    {
        const MateriaalSoort* oud =
            KRFRMLIB_GetMateriaalUitSterkte(oudeNorm, KRPRF_MAT_BETON, static_cast<float>(*grade), &kOud);
        if (oud == nullptr)
            return;
        const double sterkte = oudeNorm == NORM_NEN ? oud->fSterkte * 0.8 : oud->fSterkte / 0.8;
        if (const MateriaalSoort* nieuw = KRFRMLIB_GetMateriaalUitSterkte(
                nieuweNorm, KRPRF_MAT_BETON, static_cast<float>(sterkte), &kNieuw))
            *grade = nieuw->fSterkte;
    }
}

void CAlgemeen::ConverteerFilterPercentages(short oudeNorm, short nieuweNorm)
{
    if (m_pDoc == nullptr)
        return;
    CFilter& filter = m_pDoc->filter;
    if (oudeNorm == NORM_NEN && nieuweNorm >= NORM_EC_NL)
    {
        filter.minPercentage = filter.minPercentage.GetValue() / 100;
        filter.maxPercentage = filter.maxPercentage.GetValue() / 100;
    }
    else if (oudeNorm >= NORM_EC_NL && nieuweNorm == NORM_NEN)
    {
        filter.minPercentage = filter.minPercentage.GetValue() * 100;
        filter.maxPercentage = filter.maxPercentage.GetValue() * 100;
    }
}

void CAlgemeen::PasMilieuklassenAan()
{
    if (m_pDoc == nullptr)
        return;
    CDekking& dekking = m_pDoc->dekking;
    if (dekking.milieuKlasse[0] < 1011 && dekking.milieuKlasse[1] < 1011)
        return;
    MilieuklassenRecord record{};
    for (int face = 0; face < 2; ++face)
    {
        record.iKlasse[face] = dekking.milieuKlasse[face];
        record.milieu[face] = dekking.milieugegevens[face];
    }
    KRFRMLIB_ConverteerMilieuklassen(&record, 1, 0, static_cast<INT>(norm));
    for (int face = 0; face < 2; ++face)
    {
        dekking.milieuKlasse[face] = record.iKlasse[face];
        dekking.milieugegevens[face].iKlasse = record.iKlasse[face];
        dekking.minDekking[face].iMilieuklasse = record.iKlasse[face];
    }
}

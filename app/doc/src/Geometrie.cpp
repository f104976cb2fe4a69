// The geometry page: defaults, record and the dimension check.
#include <vlbdoc/Geometrie.h>

#include "Record.h"

#include <cstring>
#include <krfrmlib/utilbet.h>
#include <mvmfc/MvSerialize.h>
#include <vlbdoc/VelbarnDoc.h>

using namespace vlbdoc;

IMPLEMENT_DYNAMIC(CGeometrie, CMvPropertyViewPage)

CGeometrie::CGeometrie(CVelbarnDoc* document) : CMvPropertyViewPage(IDD, 0)
{
    SetDefaults();
    m_pDoc = document;
}

void CGeometrie::SetDefaults()
{
    vorm = 0;
    b = 300;
    h = 300;
    h1 = 0;
    b1 = 0;
    b2 = 0;
    h2 = 0;
    betonKwaliteit = 25.0;
    std::strcpy(betonNaam, "C25/30");
    elementType = 0;
    druklaag = 0;
    hoogteDruklaag = 0;
    betonKwaliteitDruklaag = 25.0;
    laatsteBetonKeuze = -1;
    laatsteDruklaagKeuze = -1;
    geometrieFout = 1;
}

void CGeometrie::Serialize(CArchive& ar)
{
    const UINT version = BeginRecord(ar);
    short shape = static_cast<short>(vorm);
    MV_Serialize(ar, "ProfielVormType", shape, 2);
    vorm = static_cast<WORD>(shape);
    MV_Serialize(ar, "Breedte", b);
    MV_Serialize(ar, "Hoogte", h);
    MV_Serialize(ar, "Hoogte1", h1);
    MV_Serialize(ar, "Breedte1", b1);
    // The edit labelled b2 is stored under "Hoogte2", the one labelled h2 under "Breedte2".
    MV_Serialize(ar, "Hoogte2", b2);
    MV_Serialize(ar, "Breedte2", h2);
    MV_Serialize(ar, "BetonKwaliteit", betonKwaliteit, true);
    MV_Serialize(ar, "ElementType", elementType, true);
    MV_Serialize(ar, "Druklaag", druklaag, true);
    MV_Serialize(ar, "HoogteDruklaag", hoogteDruklaag);
    MV_Serialize(ar, "BetonkwaliteitDruklaag", betonKwaliteitDruklaag, true);
    if (ar.IsLoading())
        CheckPage(m_pDoc, InvoerRecord::Geometrie);
    EndRecord(ar, version);
}

void CGeometrie::UpdateGradeName()
{
    static const KRPRF_ZoekFilter kBeton = {KRPRF_MAT_BETON, 13, 1};
    const short norm = m_pDoc ? m_pDoc->GetNorm() : short(NORM_EC_NL);
    if (const MateriaalSoort* grade = KRFRMLIB_GetMateriaalUitSterkte(
            norm, KRPRF_MAT_BETON, static_cast<float>(betonKwaliteit), &kBeton))
    {
        std::memcpy(betonNaam, grade->szNaam, sizeof grade->szNaam);
        betonNaam[sizeof grade->szNaam] = '\0';
    }
}

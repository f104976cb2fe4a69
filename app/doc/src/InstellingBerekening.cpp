// The calculation-settings dialog: defaults and record.
#include <vlbdoc/InstellingBerekening.h>

#include "Record.h"

#include <mvmfc/MvSerialize.h>
#include <vlbdoc/VelbarnDoc.h>

using namespace vlbdoc;

IMPLEMENT_DYNAMIC(CInstellingBerekening, CBCGPDialog)

CInstellingBerekening::CInstellingBerekening(CVelbarnDoc* document, CWnd* parent)
    : CBCGPDialog(IDD, parent), m_pDoc(document)
{
    SetDefaults();
}

void CInstellingBerekening::SetDefaults()
{
    typeSpanRekBeton = 3;
    typeSpanRekStaal = 2;
    scheurBerekeningsType = 1;
}

void CInstellingBerekening::Serialize(CArchive& ar)
{
    const UINT version = BeginRecord(ar);
    // Absent diagram types keep the user's current choice.
    MV_Serialize(ar, "TypeSpanRekBeton", typeSpanRekBeton, version >= 259, typeSpanRekBeton);
    MV_Serialize(ar, "TypeSpanRekStaal", typeSpanRekStaal, version >= 259, typeSpanRekStaal);
    MV_Serialize(ar, "ScheurBerekeningsType", scheurBerekeningsType, version >= 514, 1);
    if (ar.IsLoading())
    {
        const short norm = m_pDoc ? m_pDoc->GetNorm() : short(NORM_EC_NL);
        if (version >= 259 && norm != NORM_NEN)
        {
            if (typeSpanRekBeton == 0)
                typeSpanRekBeton = 3;
            if (typeSpanRekStaal == 0)
                typeSpanRekStaal = 2;
        }
        CheckPage(m_pDoc, InvoerRecord::InstellingBerekening);
    }
    EndRecord(ar, version);
}

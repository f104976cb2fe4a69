// The combinations page: the candidate lists of both faces, their record, generation and symmetry.
#include <vlbdoc/Combinaties.h>

#include "Record.h"

#include <algorithm>
#include <krlib/krlib.h>
#include <krutl/contour.h>
#include <krutl/utl.h>
#include <mvmfc/MvSerialize.h>
#include <vlbdoc/VelbarnDoc.h>

using namespace vlbdoc;

IMPLEMENT_DYNAMIC(CCombinaties, CMvPropertyViewPage)

namespace
{
CCombinationGenerator* g_generator = nullptr;

void SerializeCombination(CArchive& ar, structWapeningCombinatie& c)
{
    MV_Serialize(ar, "Aantal", c.aantal1, true);
    MV_Serialize(ar, "Diameter", c.diameter1, true);
    MV_Serialize(ar, "Aantal", c.aantal1b, true);
    MV_Serialize(ar, "Diameter", c.diameter1b, true);
    MV_Serialize(ar, "Aantal", c.aantal2, true);
    MV_Serialize(ar, "Diameter", c.diameter2, true);
    MV_Serialize(ar, "Aantal", c.aantal2b, true);
    MV_Serialize(ar, "Diameter", c.diameter2b, true);
    MV_Serialize(ar, "MeenemenSelectie", c.buiging, true);
    MV_Serialize(ar, "DetailSelectie", c.detail, true);
    if (ar.IsLoading())
    {
        for (int aantal : {c.aantal1, c.aantal1b, c.aantal2, c.aantal2b})
            ControleerGelezen(InvoerVeld::CombinatieAantal, aantal);
        for (double d : {c.diameter1, c.diameter1b, c.diameter2, c.diameter2b})
            ControleerGelezen(InvoerVeld::CombinatieDiameter, d);
        ControleerGelezen(InvoerVeld::DetailSelectie, c.detail);
    }
}

bool SameCombination(const structWapeningCombinatie& a, const structWapeningCombinatie& b)
{
    return a.aantal1 == b.aantal1 && a.aantal1b == b.aantal1b && a.aantal2 == b.aantal2 &&
           a.aantal2b == b.aantal2b && KRUTL_dTestEqualRel(a.diameter1, b.diameter1, 0.01) &&
           KRUTL_dTestEqualRel(a.diameter1b, b.diameter1b, 0.01) &&
           KRUTL_dTestEqualRel(a.diameter2, b.diameter2, 0.01) &&
           KRUTL_dTestEqualRel(a.diameter2b, b.diameter2b, 0.01);
}
} // namespace

CCombinaties::CCombinaties(CVelbarnDoc* document) : CMvPropertyViewPage(IDD, 0)
{
    SetDefaults();
    m_pDoc = document;
}

CCombinaties::~CCombinaties() = default;

CCombinationGenerator* CCombinaties::SetGenerator(CCombinationGenerator* generator)
{
    CCombinationGenerator* previous = g_generator;
    g_generator = generator;
    return previous;
}

CCombinationGenerator* CCombinaties::GetGenerator()
{
    return g_generator;
}

void CCombinaties::SetDefaults()
{
    bovenSelectie = 1;
    onderSelectie = 1;
    gegenereerd = 0;
}

void CCombinaties::ClearLists()
{
    combinaties[0].reset();
    combinaties[1].reset();
    m_keptMarks[0].clear();
    m_keptMarks[1].clear();
    gegenereerd = 0;
}

void CCombinaties::Serialize(CArchive& ar)
{
    // The marks the lists show are the ones saved; lists that an input change left behind are made anew
    // first, so that the project never holds the lists of other input.
    if (ar.IsStoring())
    {
        if (!gegenereerd && g_generator != nullptr && m_pDoc != nullptr && !IsTestAuto())
            GenereerMetBehoud();
        else
            LeesVinkjes();
    }
    const UINT version = BeginRecord(ar);
    MV_Serialize(ar, "BovenSelectie", bovenSelectie, true);
    MV_Serialize(ar, "OnderSelectie", onderSelectie, true);
    for (int face = 0; face < 2; ++face)
    {
        auto& list = combinaties[face];
        int count = list ? static_cast<int>(list->GetSize()) : 0;
        MV_Serialize(ar, "Aantal", count, true);
        if (ar.IsStoring())
        {
            for (INT_PTR i = 0; i < count; ++i)
                SerializeCombination(ar, list->ElementAt(i));
            continue;
        }
        // No more than the generation makes: a damaged count is refused before anything is read.
        ControleerGelezen(face == 0 ? InvoerVeld::AantalCombinatiesBoven : InvoerVeld::AantalCombinatiesOnder,
                          count);
        if (!list)
            list = std::make_unique<CWapeningCombinatieArray>();
        // The list grows with the combinations read, never ahead of them to a damaged count.
        list->RemoveAll();
        m_keptMarks[face].clear();
        for (int i = 0; i < count; ++i)
        {
            structWapeningCombinatie combinatie;
            SerializeCombination(ar, combinatie);
            list->Add(combinatie);
        }
        if (count > 0)
            gegenereerd = 1;
    }
    if (ar.IsLoading())
    {
        CheckPage(m_pDoc, InvoerRecord::Combinaties);
        if (version < 262)
        {
            // The lists of older files are made anew from the input, under a Eurocode norm.
            NormFnRecord* record = KRLIB_GetNormFnPointer(DOMEIN_BETON);
            const SHORT active = record->sNorm;
            if (KRLIB_GetNormBeton() == NORM_NEN)
                record->sNorm = NORM_EC_NL;
            Genereer();
            record->sNorm = active;
        }
    }
    EndRecord(ar, version);
}

CWapeningCombinatieArray* CCombinaties::GetCombinaties(int face)
{
    if (gegenereerd)
        LeesVinkjes();
    else
        GenereerMetBehoud();
    return combinaties[face == 0 ? 0 : 1].get();
}

void CCombinaties::Genereer()
{
    if (IsTestAuto())
        return;
    combinaties[0].reset();
    combinaties[1].reset();
    gegenereerd = 0;
    if (g_generator == nullptr || m_pDoc == nullptr)
        return;
    auto top = std::make_unique<CWapeningCombinatieArray>();
    auto bottom = std::make_unique<CWapeningCombinatieArray>();
    if (!g_generator->Generate(*m_pDoc, *top, *bottom))
        return;
    for (CWapeningCombinatieArray* list : {top.get(), bottom.get()})
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
        {
            list->ElementAt(i).buiging = 1;
            list->ElementAt(i).detail = 0;
        }
    combinaties[0] = std::move(top);
    combinaties[1] = std::move(bottom);
    gegenereerd = 1;
    if (GetSafeHwnd() != nullptr)
        VulLijsten();
}

void CCombinaties::GenereerMetBehoud()
{
    // The marks as the lists show them, when they show the lists kept.
    LeesVinkjes();
    // The marks of the lists now go into the kept marks, over those a combination left with before; a
    // combination with a new one's marks needs none.
    for (int face = 0; face < 2; ++face)
    {
        if (!combinaties[face])
            continue;
        std::vector<structWapeningCombinatie>& kept = m_keptMarks[face];
        const CWapeningCombinatieArray& old = *combinaties[face];
        for (INT_PTR k = 0; k < old.GetSize(); ++k)
        {
            const structWapeningCombinatie& c = old[k];
            std::erase_if(kept, [&c](const structWapeningCombinatie& m) { return SameCombination(m, c); });
            if (c.buiging != 1 || c.detail != 0)
                kept.push_back(c);
        }
    }
    Genereer();
    for (int face = 0; face < 2; ++face)
    {
        if (!combinaties[face])
            continue;
        CWapeningCombinatieArray& now = *combinaties[face];
        for (INT_PTR n = 0; n < now.GetSize(); ++n)
            for (const structWapeningCombinatie& m : m_keptMarks[face])
                if (SameCombination(now[n], m))
                {
                    now[n].buiging = m.buiging;
                    now[n].detail = m.detail;
                }
        if (GetSafeHwnd() != nullptr)
            ToonVinkjes(face);
    }
}

bool CCombinaties::IsSymmetric() const
{
    if (m_pDoc == nullptr)
        return false;
    CGeometrie& g = m_pDoc->geometrie;
    CWapening& w = m_pDoc->wapening;
    CDekking& d = m_pDoc->dekking;
    const bool sameParts = g.h1.ValueField() == g.h2.ValueField() && g.b1.ValueField() == g.b2.ValueField();
    switch (g.vorm)
    {
    case VORM_RECHTHOEK:
    case VORM_KR2:
    case VORM_U3:
    case VORM_U4:
    case VORM_I:
    case VORM_ROND:
        break;
    case VORM_T3:
    case VORM_T4:
    case VORM_KR1:
    case VORM_H:
    case VORM_Z1:
    case VORM_Z2:
    case VORM_I2:
        if (!sameParts)
            return false;
        break;
    case VORM_KOKER:
        if (g.h1.ValueField() != g.h2.ValueField())
            return false;
        break;
    default:
        return false;
    }
    if (w.diameters[0] != w.diameters[1] || w.spinVariatie[0].GetPos32() != w.spinVariatie[1].GetPos32() ||
        w.tussenruimte[0] != w.tussenruimte[1].GetValue() || g.druklaag != 0)
        return false;
    if (g.elementType == 0)
    {
        if (w.wap2eLaag[0] != w.wap2eLaag[1] ||
            (w.wap2eLaag[0] && w.afstandTussenLagen[0] != w.afstandTussenLagen[1].GetValue()))
            return false;
    }
    else if (w.hohAfstanden[0] != w.hohAfstanden[1])
        return false;
    if (w.detailleringsEisen && !(w.stortSleuf.GetValue() < 50))
        return false;
    return d.milieuKlasse[0] == d.milieuKlasse[1] &&
           d.dekkingBeugel[0].GetValue() == d.dekkingBeugel[1].GetValue();
}

// The cover page: defaults, the records of the dialog library and the page's record.
#include <vlbdoc/Dekking.h>

#include "Record.h"

#include <cstdlib>
#include <cstring>
#include <krbet/cover.h>
#include <krlib/krlib.h>
#include <mvmfc/MvSerialize.h>
#include <vlbdoc/VelbarnDoc.h>

using namespace vlbdoc;

IMPLEMENT_DYNAMIC(CDekking, CMvPropertyViewPage)

namespace
{
// The minimum-cover record of files of version 260: the head and the main bars' part of today's record.
constexpr UINT kMinDekking0x104Bytes = 284;

template <class T>
T Get(const BYTE* image, int offset)
{
    T value;
    std::memcpy(&value, image + offset, sizeof value);
    return value;
}

template <class T>
void Put(BYTE* image, int offset, T value)
{
    std::memcpy(image + offset, &value, sizeof value);
}

// Reads or writes count raw bytes; a file that ends before them fails as the archive does.
void RawBytes(CArchive& ar, const CString& key, BYTE* bytes, UINT count)
{
    unsigned done = 0;
    MV_Serialize(ar, key, bytes, count, &done, 0);
    if (ar.IsLoading() && done != count)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

void SerializeEnvironment(CArchive& ar, STR_MILIEUGEGEVENS& record)
{
    BYTE image[KRDLG_MILIEU_BYTES];
    KRDLG_MilieuNaarBytes(&record, image);
    RawBytes(ar, "MilieuData", image, sizeof image);
    KRDLG_MilieuUitBytes(image, &record);
}

void SerializeMinimumCover(CArchive& ar, EN_min_dekking_inv& record)
{
    BYTE image[KRDLG_MIN_DEKKING_BYTES];
    KRDLG_MinDekkingNaarBytes(&record, image);
    RawBytes(ar, "Dekking", image, sizeof image);
    KRDLG_MinDekkingUitBytes(image, &record);
}

// The older form: its bytes over the start of the record, then the fields it lacks.
void LoadMinimumCover0x104(CArchive& ar, EN_min_dekking_inv& record)
{
    BYTE image[KRDLG_MIN_DEKKING_BYTES];
    KRDLG_MinDekkingNaarBytes(&record, image);
    RawBytes(ar, "Dekking", image, kMinDekking0x104Bytes);
    Put<INT>(image, 4, 132);
    Put<INT>(image, 64, 2);
    Put<INT>(image, 20, Get<INT>(image, 48));
    Put<double>(image, 396, Get<double>(image, 248));
    Put<INT>(image, 304, Get<INT>(image, 156));
    Put<INT>(image, 136, 148);
    Put<INT>(image, 148, 0);
    Put<INT>(image, 284, 148);
    Put<INT>(image, 296, 0);
    Put<INT>(image, 300, Get<INT>(image, 152));
    Put<double>(image, 368, Get<double>(image, 220));
    KRDLG_MinDekkingUitBytes(image, &record);
}

// The numbers of a minimum-cover record that enter the cover calculation.
void CheckInputs(const EN_min_dekking_inv& r)
{
    for (double value : {r.dBetonSterkte, r.dGrootsteKorrel, r.dDeltaCdurGamma, r.dDeltaCdurSt,
                         r.dDeltaCdurAdd, r.dDeltaCdev, r.staaf.dDiameter, r.staaf.dDiameterKopie,
                         r.beugel.dDiameter, r.beugel.dDiameterKopie})
        CheckFinite(value);
}

// A field that older programs read; written with a fixed value, discarded on load.
void Discarded(CArchive& ar, const CString& key, int stored)
{
    int value = stored;
    MV_Serialize(ar, key, value, true);
}
} // namespace

CDekking::CDekking(CVelbarnDoc* document) : CMvPropertyViewPage(IDD, 0)
{
    SetDefaults();
    m_pDoc = document;
}

void CDekking::SetDefaults()
{
    LeegTeksten();
    geaccepteerd[0] = geaccepteerd[1] = 0;
    geaccepteerdZij = 0;
    NormFnRecord* record = KRLIB_GetNormFnPointer(DOMEIN_BETON);
    const SHORT active = record->sNorm;
    record->sNorm = NORM_EC_NL;
    for (int face = 0; face < 2; ++face)
    {
        milieugegevens[face] = STR_MILIEUGEGEVENS{};
        milieuKlasse[face] = 1001;
        KRBET_milieu_2_milieustruct(record, 1001, 0, 0, &milieugegevens[face]);
        dekkingBeugel[face] = 25;
    }
    zijDekking = 25;
    record->sNorm = active;
}

void CDekking::InitMinDekking()
{
    if (m_pDoc == nullptr)
        return;
    CWapening& wapening = m_pDoc->wapening;
    CGeometrie& geometrie = m_pDoc->geometrie;
    for (int face = 0; face < 2; ++face)
    {
        double* list = nullptr;
        int count = 0;
        wapening.GetDiameters(face, &list, &count);
        const double first = count > 0 ? list[0] : 8.0;
        std::free(list);
        InitMinimumDekkingBetgeg(minDekking, face, milieuKlasse[face], wapening.beugelDiameter.ValueField(),
                                 wapening.grootsteKorrel.ValueField(),
                                 m_pDoc->algemeen.referentiePeriode.ValueField(), geometrie.elementType == 1,
                                 0, 0, geometrie.betonKwaliteit, geometrie.betonNaam, first, 2, 0);
        // The results of an earlier cover calculation do not belong to the new input.
        BYTE image[KRDLG_MIN_DEKKING_BYTES];
        KRDLG_MinDekkingNaarBytes(&minDekking[face], image);
        std::memset(image + 172, 0, 188 - 172);
        std::memset(image + 212, 0, 264 - 212);
        KRDLG_MinDekkingUitBytes(image, &minDekking[face]);
    }
}

void CDekking::LeegTeksten()
{
    for (CString& text : teksten)
        text.Empty();
}

void CDekking::ZetElementType(int elementType)
{
    for (EN_min_dekking_inv& record : minDekking)
        record.bPlaat = elementType == 1 ? 1 : 0;
    UpdateZijDekking();
}

void CDekking::Serialize(CArchive& ar)
{
    const UINT version = BeginRecord(ar);
    for (int face = 0; face < 2; ++face)
    {
        MV_Serialize(ar, "MilieuKlasse", milieuKlasse[face], true);
        Discarded(ar, "AfwerkingTGB", 2);
        MV_Serialize(ar, "DekkingBeugel", dekkingBeugel[face]);
        Discarded(ar, "Verlaging5mmTGB", 0);
        if (face == 0)
            MV_Serialize(ar, "ZijDekking", zijDekking);
    }

    NormFnRecord* norm = KRLIB_GetNormFnPointer(DOMEIN_BETON);
    if (ar.IsStoring() || version >= 258)
    {
        for (STR_MILIEUGEGEVENS& record : milieugegevens)
            SerializeEnvironment(ar, record);
    }
    else
    {
        for (int face = 0; face < 2; ++face)
        {
            milieuKlasse[face] = KRBET_milieu_oud2nieuw(norm, milieuKlasse[face]);
            milieugegevens[face] = STR_MILIEUGEGEVENS{};
        }
    }
    // A record of an older file, cleared, is completed as the record that its first save stores is when it
    // is read again: a project stores at its first save what it stores at every later one.
    if (ar.IsLoading())
        for (int face = 0; face < 2; ++face)
            KRDLGDLL_BetonMilieuklasseConverter_Simpel(norm->sNorm > NORM_NEN ? 1 : 0, &milieuKlasse[face],
                                                       &milieugegevens[face]);
    if (ar.IsLoading())
        for (int face = 0; face < 2; ++face)
            milieugegevens[face].iKlasse = milieuKlasse[face];

    if (ar.IsStoring() || version >= 261)
        for (EN_min_dekking_inv& record : minDekking)
            SerializeMinimumCover(ar, record);
    else if (version == 260)
        for (EN_min_dekking_inv& record : minDekking)
            LoadMinimumCover0x104(ar, record);
    else
        InitMinDekking();

    if (ar.IsLoading())
    {
        CheckPage(m_pDoc, InvoerRecord::Dekking);
        for (int face = 0; face < 2; ++face)
        {
            CheckInputs(minDekking[face]);
            minDekking[face].iMilieuklasse = milieuKlasse[face];
        }
    }
    EndRecord(ar, version);
}

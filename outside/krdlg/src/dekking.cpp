// The cover records of the dialog library and their byte images.
#include <krdlg/dekking.h>

#include <mfc/afx.h>

#include <bit>
#include <cmath>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "the byte images are written as the memory holds them");

namespace
{

// Copies fields between a record and its byte image; one template serves both directions.
template <bool kToBytes>
class Image
{
public:
    using Bytes = std::conditional_t<kToBytes, BYTE*, const BYTE*>;
    explicit Image(Bytes bytes) : m_bytes(bytes) {}
    template <typename T>
    void Field(int offset, std::conditional_t<kToBytes, const T&, T&> value)
    {
        if constexpr (kToBytes)
        {
            std::memcpy(m_bytes + offset, &value, sizeof(T));
        }
        else
        {
            std::memcpy(&value, m_bytes + offset, sizeof(T));
        }
    }
    template <std::size_t N, typename A>
    void Raw(int offset, A& array)
    {
        if constexpr (kToBytes)
        {
            std::memcpy(m_bytes + offset, array, N);
        }
        else
        {
            std::memcpy(array, m_bytes + offset, N);
        }
    }

private:
    Bytes m_bytes;
};

template <bool kToBytes, typename S>
void BarPart(Image<kToBytes>& im, int o, S& s)
{
    im.template Field<INT>(o + 0, s.cbGrootte);
    im.template Field<double>(o + 4, s.dDiameter);
    im.template Field<INT>(o + 12, s.bEigenDiameter);
    im.template Field<INT>(o + 16, s.bGebundeld);
    im.template Field<INT>(o + 20, s.nBundel);
    im.template Field<double>(o + 24, s.dDiameterKopie);
    im.template Field<INT>(o + 32, s.iReserve);
    im.template Field<double>(o + 36, s.dCminB);
    im.template Field<double>(o + 44, s.dCminDurPlus);
    im.template Raw<24>(o + 52, s.abReserve1);
    im.template Field<double>(o + 76, s.dCmin);
    im.template Field<double>(o + 84, s.dDeltaCdev);
    im.template Raw<20>(o + 92, s.abReserve2);
    im.template Field<double>(o + 112, s.dCminDur);
    im.template Field<double>(o + 120, s.dCnom);
    im.template Raw<20>(o + 128, s.abReserve3);
}

template <bool kToBytes, typename R>
void MinimumCoverImage(Image<kToBytes>& im, R& r)
{
    im.template Field<INT>(0, r.iVersie);
    im.template Field<INT>(4, r.iKopGrootte);
    im.template Field<double>(8, r.dBetonSterkte);
    im.template Field<INT>(16, r.iMilieuklasse);
    im.template Field<INT>(20, r.iConstructieklasse);
    im.template Field<INT>(24, r.iReferentiePeriode);
    im.template Field<INT>(28, r.bBijzondereKwaliteit);
    im.template Field<double>(32, r.dGrootsteKorrel);
    im.template Field<INT>(40, r.bKwaliteitsborging);
    im.template Field<INT>(44, r.bPlaat);
    im.template Field<INT>(48, r.iConstructieklasseOud);
    im.template Field<INT>(52, r.bVoorspanstaal);
    im.template Field<INT>(56, r.iReserve56);
    im.template Field<INT>(60, r.bEigenToeslagen);
    im.template Field<INT>(64, r.iAfwerking);
    im.template Raw<48>(68, r.szBetonKlasse);
    im.template Field<double>(116, r.dDeltaCdurGamma);
    im.template Field<double>(124, r.dDeltaCdurSt);
    im.template Field<INT>(132, r.iReserve132);
    BarPart(im, 136, r.staaf);
    BarPart(im, 284, r.beugel);
    im.template Field<double>(432, r.dDeltaCdurAdd);
    im.template Field<double>(440, r.dDeltaCdev);
    im.template Field<INT>(448, r.iConstructieklasseBerekend);
    im.template Raw<132>(452, r.abReserve);
}

template <bool kToBytes, typename R>
void EnvironmentImage(Image<kToBytes>& im, R& r)
{
    im.template Field<INT>(0, r.iX0);
    im.template Field<INT>(4, r.iXC);
    im.template Field<INT>(8, r.iXD);
    im.template Field<INT>(12, r.iXS);
    im.template Field<INT>(16, r.iXF);
    im.template Field<INT>(20, r.iXA);
    im.template Field<INT>(24, r.iKlasse);
}

void ReadAll(CArchive& ar, BYTE* bytes, UINT count)
{
    if (ar.Read(bytes, count) != count)
    {
        AfxThrowArchiveException(CArchiveException::endOfFile);
    }
}

// Stores a record as its byte image, or loads it from one.
template <int kBytes, typename R>
void Serialize(CArchive& ar, R* pRecord, void (*toBytes)(const R*, BYTE*), void (*fromBytes)(const BYTE*, R*))
{
    BYTE bytes[kBytes];
    if (ar.IsStoring())
    {
        toBytes(pRecord, bytes);
        ar.Write(bytes, kBytes);
    }
    else
    {
        ReadAll(ar, bytes, kBytes);
        fromBytes(bytes, pRecord);
    }
}

double UsedDiameter(const EN_min_dekking_staaf& s)
{
    const double d = s.bEigenDiameter ? s.dDiameterKopie : s.dDiameter;
    // EN 1992-1-1 8.9.1(2) (8.14): the equivalent diameter of a bundle
    return s.bGebundeld && s.nBundel > 1 ? d * std::sqrt(static_cast<double>(s.nBundel)) : d;
}

void Results(const EN_min_dekking_str& str, bool stirrups, EN_min_dekking_staaf& s)
{
    s.dCminB = stirrups ? str.dCminBBeugel : str.dCminBStaaf;
    s.dCminDurPlus = str.dCminDurPlus;
    s.dCmin = stirrups ? str.dCminBeugel : str.dCminStaaf;
    s.dDeltaCdev = str.dDeltaCdevGebruikt;
    s.dCminDur = str.dCminDur;
    s.dCnom = stirrups ? str.dCnomBeugel : str.dCnomStaaf;
}

} // namespace

void KRDLG_MinDekkingNaarBytes(const EN_min_dekking_inv* pRecord, BYTE abBytes[KRDLG_MIN_DEKKING_BYTES])
{
    Image<true> im(abBytes);
    MinimumCoverImage(im, *pRecord);
}

void KRDLG_MinDekkingUitBytes(const BYTE abBytes[KRDLG_MIN_DEKKING_BYTES], EN_min_dekking_inv* pRecord)
{
    Image<false> im(abBytes);
    MinimumCoverImage(im, *pRecord);
}

void KRDLG_MilieuNaarBytes(const STR_MILIEUGEGEVENS* pRecord, BYTE abBytes[KRDLG_MILIEU_BYTES])
{
    Image<true> im(abBytes);
    EnvironmentImage(im, *pRecord);
}

void KRDLG_MilieuUitBytes(const BYTE abBytes[KRDLG_MILIEU_BYTES], STR_MILIEUGEGEVENS* pRecord)
{
    Image<false> im(abBytes);
    EnvironmentImage(im, *pRecord);
}

void EN_min_dekking_Serialize(CArchive& ar, EN_min_dekking_inv* pRecord)
{
    Serialize<KRDLG_MIN_DEKKING_BYTES>(ar, pRecord, KRDLG_MinDekkingNaarBytes, KRDLG_MinDekkingUitBytes);
}

void KRDLGDLL_Serialize_MilieuData(CArchive& ar, STR_MILIEUGEGEVENS* pRecord)
{
    Serialize<KRDLG_MILIEU_BYTES>(ar, pRecord, KRDLG_MilieuNaarBytes, KRDLG_MilieuUitBytes);
}

void EN_min_dekking_inv_2_str(const EN_min_dekking_inv* pInv, EN_min_dekking_str* pStr)
{
    EN_min_dekking_str s{};
    s.iMilieuklasse = pInv->iMilieuklasse;
    s.iConstructieklasse = pInv->iConstructieklasse;
    s.iReferentiePeriode = pInv->iReferentiePeriode;
    s.dFck = pInv->dBetonSterkte;
    std::memcpy(s.szBetonKlasse, pInv->szBetonKlasse, sizeof s.szBetonKlasse);
    s.szBetonKlasse[sizeof s.szBetonKlasse - 1] = '\0';
    s.bPlaatGeometrie = pInv->bPlaat;
    s.bBijzondereKwaliteit = pInv->bBijzondereKwaliteit;
    s.bKwaliteitsborging = pInv->bKwaliteitsborging;
    s.bVoorspanstaal = pInv->bVoorspanstaal;
    s.dGrootsteKorrel = pInv->dGrootsteKorrel;
    s.dDiameterStaaf = UsedDiameter(pInv->staaf);
    s.dDiameterBeugel = UsedDiameter(pInv->beugel);
    const bool own = pInv->bEigenToeslagen != 0;
    s.dDeltaCdurGamma = own ? pInv->dDeltaCdurGamma : -1.0;
    s.dDeltaCdurSt = own ? pInv->dDeltaCdurSt : -1.0;
    s.dDeltaCdurAdd = own ? pInv->dDeltaCdurAdd : -1.0;
    s.dDeltaCdev = own ? pInv->dDeltaCdev : -1.0;
    *pStr = s;
}

void EN_min_dekking_str_2_inv(const EN_min_dekking_str* pStr, EN_min_dekking_inv* pInv)
{
    pInv->iConstructieklasseBerekend = pStr->iConstructieklasseBerekend;
    Results(*pStr, false, pInv->staaf);
    Results(*pStr, true, pInv->beugel);
}

int InitMinimumDekkingBetgeg(EN_min_dekking_inv* pRecords, int iVlak, int iMilieuklasse,
                             double dBeugelDiameter, double dGrootsteKorrel, int iReferentiePeriode,
                             int bPlaat, int bBijzondereKwaliteit, int bKwaliteitsborging,
                             double dBetonSterkte, const char* szBetonKlasse, double dStaafDiameter,
                             int iAfwerking, int)
{
    if (pRecords == nullptr || iVlak < 0 || iVlak > 1)
    {
        return 0;
    }
    EN_min_dekking_inv r{};
    r.dBetonSterkte = dBetonSterkte;
    r.iMilieuklasse = iMilieuklasse;
    r.iReferentiePeriode = iReferentiePeriode;
    r.bBijzondereKwaliteit = bBijzondereKwaliteit;
    r.dGrootsteKorrel = dGrootsteKorrel;
    r.bKwaliteitsborging = bKwaliteitsborging;
    r.bPlaat = bPlaat;
    r.iAfwerking = iAfwerking;
    if (szBetonKlasse != nullptr)
    {
        std::strncpy(r.szBetonKlasse, szBetonKlasse, sizeof r.szBetonKlasse - 1);
    }
    r.staaf.dDiameter = r.staaf.dDiameterKopie = dStaafDiameter;
    r.beugel.dDiameter = r.beugel.dDiameterKopie = dBeugelDiameter;
    pRecords[iVlak] = r;
    return 1;
}

int KRDLGDLL_BetonMilieuklasseConverter_Simpel(int bEurocode, int* piKlasse, STR_MILIEUGEGEVENS* pMilieu)
{
    if (piKlasse == nullptr || pMilieu == nullptr)
    {
        return 0;
    }
    if (!bEurocode)
    {
        return 1;
    }
    NormFnRecord eurocode;
    eurocode.sNorm = NORM_EC_NL;
    const int klasse = KRBET_milieu_oud2nieuw(&eurocode, *piKlasse);
    if (klasse == MIL_GEEN)
    {
        return 0;
    }
    *piKlasse = klasse;
    const bool noAttack = pMilieu->iX0 == 0 && pMilieu->iXC == 0 && pMilieu->iXD == 0 && pMilieu->iXS == 0 &&
                          pMilieu->iXF == 0 && pMilieu->iXA == 0;
    if (noAttack)
    {
        KRBET_milieu_2_milieustruct(&eurocode, klasse, 0, 0, pMilieu);
    }
    pMilieu->iKlasse = klasse;
    return 1;
}

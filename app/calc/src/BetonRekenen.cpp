// The calculation object: input and life cycle.
#include <vlbcalc/BetonRekenen.h>

#include <krbet/bars.h>
#include <krbet/materials.h>
#include <krfrmlib/profielelement.h>
#include <krlib/krlib.h>
#include <mvmfc/MvRct.h>

#include <cstdlib>
#include <new>

void CBetonRekenen::MateriaalDeleter::operator()(Materiaal* p) const
{
    KRBET_Delete_Materiaal(KRLIB_GetNormFnPointer(DOMEIN_BETON), &p);
}

CBetonRekenen::CBetonRekenen() = default;

CBetonRekenen::~CBetonRekenen()
{
    FreeSection();
}

const NormFnRecord* CBetonRekenen::Norm() const
{
    return KRLIB_GetNormFnPointer(DOMEIN_BETON);
}

void CBetonRekenen::StartRulesUnderInputNorm() const
{
    // The rules read the code of their norm record, some of them the norm they were started under: both
    // follow the input. A code outside the norms starts nothing; such a project is refused.
    NormFnRecord* record = KRLIB_GetNormFnPointer(DOMEIN_BETON);
    const SHORT norm = invoer.norm;
    if (record == nullptr || !krlib::IsKnownNorm(norm))
        return;
    if (record->sNorm != norm || KRBET_GetGestarteNorm() != norm)
        Init_Beton_Dlls(nullptr, norm, record);
}

int CBetonRekenen::ReadInput(const CalculationInput& bron)
{
    // Whatever an earlier run left goes first: its section, materials and bars.
    FreeSection();

    doorsnede.reset(new (std::nothrow) BETONDRSN{});
    if (doorsnede == nullptr)
        return 0;
    if (!KRBET_Init_Drsn(doorsnede.get(), 0, 28))
    {
        doorsnede.reset();
        return 0;
    }

    invoer = bron;
    StartRulesUnderInputNorm();
    vorm = static_cast<SHORT>(invoer.vorm);
    Breedte = invoer.breedte;
    Hoogte = invoer.hoogte;
    Breedte1 = invoer.breedte1;
    Hoogte1 = invoer.hoogte1;
    Hoogte2 = invoer.hoogte2;
    Breedte2 = invoer.breedte2;
    HoogteDruklaag = invoer.druklaag ? invoer.hoogteDruklaag : 0.0;
    // the section's profile record, its dimensions in metres computed in single precision
    auto meter = [](double mm) { return static_cast<double>(static_cast<float>(mm) / 1000.0f); };
    profiel = ProfielData{};
    KRFRMLIB_InitRechthoekDoorsnede(&profiel, vorm, meter(Hoogte), meter(Breedte), meter(Hoogte1),
                                    meter(Breedte1), meter(Breedte2), meter(Hoogte2));

    for (int R = 0; R < 2; ++R)
    {
        const CalculationInput::Vlak& v = invoer.vlak[R];
        vlak[R].diameters = v.diameters;
        vlak[R].diamVariatie = v.diamVariatie;
        vlak[R].tussenruimte = v.tussenruimte;
        vlak[R].wap2eLaag = v.wap2eLaag;
        vlak[R].afstandTussenLagen = v.afstandTussenLagen;
        vlak[R].hohAfstanden = v.hohAfstanden;
    }

    fykBeugel = std::atoi(invoer.staalSoortBeugel);
    beugelAfstanden = invoer.beugelAfstanden;
    Asl = invoer.oppLangswapening;
    dLangs = invoer.posLangswapening;

    WapComb scratch{};
    const int type = KRFRMLIB_WapCombTypeUitIndex(KRFRMLIB_CheckWapTypeIndex(invoer.elementType));
    langswapening.Empty();
    if (KRBET_wapstr2WapComb(invoer.langswapening, type, Breedte, 0.0, &scratch))
        langswapening = invoer.langswapening.Left(31);

    for (int R = 0; R < 2; ++R)
        dekking[R] = Dekking{invoer.milieuKlasse[R], 2, static_cast<double>(invoer.dekkingBeugel[R]), 0};
    return 1;
}

int CBetonRekenen::FreeSection()
{
    int result = 0;
    if (doorsnede != nullptr)
    {
        result = KRBET_Delete_Drsn_Ber(Norm(), doorsnede.get());
        doorsnede.reset();
    }
    for (VlakInvoer& v : vlak)
        v = VlakInvoer{};
    beugelAfstanden.clear();
    for (MateriaalPtr& m : beton)
        m.reset();
    for (MateriaalPtr& m : staal)
        m.reset();
    langsWapening.clear();
    afschuifWapening.clear();
    oppervlakken.clear();
    buitenContour.clear();
    laagContour.clear();
    return result;
}

void CBetonRekenen::Melding(const CString& tekst, UINT type) const
{
    CMvRct teksten("TXT_MESSAGE_BOX");
    MvMessageBoxRegular(tekst, teksten.GetText(2), type);
}

CString CBetonRekenen::MeldingTekst(int regel)
{
    return CMvRct("TXT_MESSAGE_BOX").GetText(regel);
}

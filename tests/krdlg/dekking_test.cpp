// The cover records: their byte images, archive forms and conversions.
#include <krdlg/dekking.h>
#include <mfc/afx.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace
{

template <typename T>
T At(const BYTE* bytes, int offset)
{
    T v;
    std::memcpy(&v, bytes + offset, sizeof v);
    return v;
}

std::vector<BYTE> RandomBytes(std::size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<BYTE> b(n);
    for (BYTE& x : b)
    {
        x = static_cast<BYTE>(rng());
    }
    return b;
}

} // namespace

// Any 584 or 28 bytes come back unchanged, the bytes no field names included.
TEST(CoverRecords, ByteImagesRoundTripEveryByte)
{
    for (unsigned seed = 1; seed <= 20; ++seed)
    {
        const std::vector<BYTE> in = RandomBytes(KRDLG_MIN_DEKKING_BYTES, seed);
        EN_min_dekking_inv r;
        KRDLG_MinDekkingUitBytes(in.data(), &r);
        BYTE out[KRDLG_MIN_DEKKING_BYTES];
        KRDLG_MinDekkingNaarBytes(&r, out);
        EXPECT_EQ(0, std::memcmp(in.data(), out, sizeof out)) << seed;

        const std::vector<BYTE> m = RandomBytes(KRDLG_MILIEU_BYTES, seed);
        STR_MILIEUGEGEVENS e;
        KRDLG_MilieuUitBytes(m.data(), &e);
        BYTE mout[KRDLG_MILIEU_BYTES];
        KRDLG_MilieuNaarBytes(&e, mout);
        EXPECT_EQ(0, std::memcmp(m.data(), mout, sizeof mout)) << seed;
    }
}

// The fields the cover page and the project file name stand at their offsets.
TEST(CoverRecords, NamedFieldsStandAtTheirOffsets)
{
    EN_min_dekking_inv r;
    r.dBetonSterkte = 30.0;
    r.iMilieuklasse = MIL_XC3;
    r.bPlaat = 1;
    r.staaf.dCnom = 35.0;
    r.beugel.dDiameter = 8.0;
    r.beugel.dCnom = 25.0;
    r.staaf.cbGrootte = 148;
    r.beugel.dCminDur = 20.0;
    BYTE b[KRDLG_MIN_DEKKING_BYTES];
    KRDLG_MinDekkingNaarBytes(&r, b);
    EXPECT_EQ(At<double>(b, 8), 30.0);
    EXPECT_EQ(At<INT>(b, 16), MIL_XC3);
    EXPECT_EQ(At<INT>(b, 44), 1);
    EXPECT_EQ(At<double>(b, 256), 35.0);
    EXPECT_EQ(At<double>(b, 288), 8.0);
    EXPECT_EQ(At<double>(b, 404), 25.0);
    EXPECT_EQ(At<INT>(b, 4), 132);
    EXPECT_EQ(At<INT>(b, 136), 148);
    EXPECT_EQ(At<INT>(b, 284), 148);
    EXPECT_EQ(At<INT>(b, 64), 2);
    EXPECT_EQ(At<double>(b, 396), 20.0);

    STR_MILIEUGEGEVENS m{0, 0, 0, 0, 0, 0, MIL_XD2};
    BYTE mb[KRDLG_MILIEU_BYTES];
    KRDLG_MilieuNaarBytes(&m, mb);
    EXPECT_EQ(At<INT>(mb, 24), MIL_XD2);
}

TEST(CoverRecords, ArchiveStoresAndLoadsTheImages)
{
    EN_min_dekking_inv r[2];
    InitMinimumDekkingBetgeg(r, 1, MIL_XD1, 10.0, 16.0, 100, 0, 0, 0, 35.0, "C35/45", 20.0, 2, 0);
    r[1].abReserve[7] = 0xAB;
    STR_MILIEUGEGEVENS m{0, 0, 1, 0, 0, 0, MIL_XD1};
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        EN_min_dekking_Serialize(ar, &r[1]);
        KRDLGDLL_Serialize_MilieuData(ar, &m);
        ar.Close();
    }
    EXPECT_EQ(file.GetLength(), static_cast<ULONGLONG>(KRDLG_MIN_DEKKING_BYTES + KRDLG_MILIEU_BYTES));
    file.SeekToBegin();
    EN_min_dekking_inv back;
    STR_MILIEUGEGEVENS mback{};
    {
        CArchive ar(&file, CArchive::load);
        EN_min_dekking_Serialize(ar, &back);
        KRDLGDLL_Serialize_MilieuData(ar, &mback);
    }
    EXPECT_EQ(back.iReferentiePeriode, 100);
    EXPECT_STREQ(back.szBetonKlasse, "C35/45");
    EXPECT_EQ(back.staaf.dDiameter, 20.0);
    EXPECT_EQ(back.abReserve[7], 0xAB);
    EXPECT_EQ(mback.iXD, 1);
    EXPECT_EQ(mback.iKlasse, MIL_XD1);

    // a file that ends inside a record
    std::vector<BYTE> shortFile(100, 0);
    CMemFile small(shortFile.data(), static_cast<UINT>(shortFile.size()));
    CArchive ar(&small, CArchive::load);
    int cause = -1;
    try
    {
        EN_min_dekking_Serialize(ar, &back);
    }
    catch (CArchiveException* e)
    {
        cause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(cause, CArchiveException::endOfFile);
}

// The nominal cover as the calculation asks for it: set the diameters, convert, compute, convert back.
TEST(CoverRecords, CalculationThroughTheRecords)
{
    NormFnRecord norm{NORM_EC_CEN, DOMEIN_BETON, 0};
    EN_min_dekking_inv r[2];
    ASSERT_EQ(InitMinimumDekkingBetgeg(r, 0, MIL_XC1, 8.0, 31.5, 50, 0, 0, 0, 30.0, "C30/37", 16.0, 2, 0), 1);
    EN_min_dekking_str s;
    EN_min_dekking_inv_2_str(&r[0], &s);
    ASSERT_EQ(KRBET_bepaal_min_dekking_str(&norm, &s), 1);
    EN_min_dekking_str_2_inv(&s, &r[0]);
    EXPECT_DOUBLE_EQ(r[0].staaf.dCnom, 26.0);  // S3 XC1: 10; bond 16; + 10
    EXPECT_DOUBLE_EQ(r[0].beugel.dCnom, 20.0); // 10 + 10
    EXPECT_EQ(r[0].iConstructieklasseBerekend, 3);

    // the user's own diameter, bundles of two (8.14) and own allowances
    r[0].staaf.bEigenDiameter = 1;
    r[0].staaf.dDiameterKopie = 25.0;
    r[0].staaf.bGebundeld = 1;
    r[0].staaf.nBundel = 2;
    EN_min_dekking_inv_2_str(&r[0], &s);
    EXPECT_NEAR(s.dDiameterStaaf, 25.0 * std::sqrt(2.0), 1e-12);
    r[0].bEigenToeslagen = 1;
    r[0].dDeltaCdev = 5.0;
    EN_min_dekking_inv_2_str(&r[0], &s);
    ASSERT_EQ(KRBET_bepaal_min_dekking_str(&norm, &s), 1);
    EXPECT_NEAR(s.dCnomStaaf, 25.0 * std::sqrt(2.0) + 5.0, 1e-9);

    // a zero-filled record takes the annex's allowances, not zeros
    EN_min_dekking_inv zero{};
    zero.iMilieuklasse = MIL_XC1;
    zero.dBetonSterkte = 25.0;
    zero.staaf.dDiameter = 12.0;
    EN_min_dekking_inv_2_str(&zero, &s);
    ASSERT_EQ(KRBET_bepaal_min_dekking_str(&norm, &s), 1);
    EXPECT_DOUBLE_EQ(s.dCnomStaaf, 15.0 + 10.0);

    EXPECT_EQ(InitMinimumDekkingBetgeg(r, 2, MIL_XC1, 8.0, 31.5, 50, 0, 0, 0, 30.0, "C30/37", 16.0, 2, 0), 0);
}

TEST(CoverRecords, ExposureClassConverter)
{
    int klasse = 1; // class "1" of the older Dutch code
    STR_MILIEUGEGEVENS m{};
    EXPECT_EQ(KRDLGDLL_BetonMilieuklasseConverter_Simpel(1, &klasse, &m), 1);
    EXPECT_EQ(klasse, MIL_XC1);
    EXPECT_EQ(m.iXC, 1);
    EXPECT_EQ(m.iKlasse, MIL_XC1);

    klasse = MIL_XC4; // a record that names its attacks keeps them
    m = STR_MILIEUGEGEVENS{0, 4, 0, 0, 1, 0, 0};
    EXPECT_EQ(KRDLGDLL_BetonMilieuklasseConverter_Simpel(1, &klasse, &m), 1);
    EXPECT_EQ(m.iXF, 1);
    EXPECT_EQ(m.iKlasse, MIL_XC4);

    klasse = 3; // not converted outside the Eurocode
    EXPECT_EQ(KRDLGDLL_BetonMilieuklasseConverter_Simpel(0, &klasse, &m), 1);
    EXPECT_EQ(klasse, 3);
    klasse = 42;
    EXPECT_EQ(KRDLGDLL_BetonMilieuklasseConverter_Simpel(1, &klasse, &m), 0);
}

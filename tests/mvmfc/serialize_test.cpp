// MV_Serialize and the end-of-record marks: values round-trip, damaged records are refused.
#include <cfloat>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <krlib/krlib.h>
#include <krlib/msgbox.h>
#include <mvmfc/MvException.h>
#include <mvmfc/MvSerialize.h>
#include <mutate.h>
#include <testkit.h>

namespace
{
using Bytes = std::vector<BYTE>;

Bytes Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
    }
    Bytes out(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(out.data(), static_cast<UINT>(out.size()));
    return out;
}

void Load(Bytes bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
}

template <class T>
Bytes BytesOf(T v)
{
    Bytes b(sizeof v);
    std::memcpy(b.data(), &v, sizeof v);
    return b;
}

// One value through a stored-type code: the bytes on disk and the value read back.
struct ConvCase
{
    const char* what;
    std::function<Bytes()> store;
    Bytes bytes;
    std::function<double(Bytes)> load;
    double back;
};

template <class T>
ConvCase Case(const char* what, T value, int code, Bytes bytes, double back)
{
    return {what,
            [=]
            {
                return Store(
                    [&](CArchive& ar)
                    {
                        T v = value;
                        MV_Serialize(ar, CString("k"), v, true, T(), code);
                    });
            },
            bytes,
            [=](Bytes b)
            {
                T v{};
                Load(b, [&](CArchive& ar) { MV_Serialize(ar, CString("k"), v, true, T(), code); });
                return static_cast<double>(v);
            },
            back};
}

TEST(MvSerialize, StoredTypeCodesConvertBothWays)
{
    const ConvCase cases[] = {
        Case<short>("short -1 as byte", -1, 4, {0xFF}, 255),
        Case<short>("short -7 as int32", -7, 2, {0xF9, 0xFF, 0xFF, 0xFF}, -7),
        Case<short>("short as code 3", 300, 3, {0x2C, 0x01, 0, 0}, 300),
        Case<short>("short as float", 5, -1, BytesOf(5.0f), 5),
        Case<short>("short as double", -9, -2, BytesOf(-9.0), -9),
        Case<short>("short as itself", 1234, -99, {0xD2, 0x04}, 1234),
        Case<int>("int 70000 as int16", 70000, 0, {0x70, 0x11}, 4464),
        Case<int>("int 300 as byte", 300, 4, {0x2C}, 44),
        Case<int>("int as float", 16777217, -1, BytesOf(16777216.0f), 16777216),
        Case<int>("int -3 as double", -3, -2, BytesOf(-3.0), -3),
        Case<int>("int as itself", -2, -99, {0xFE, 0xFF, 0xFF, 0xFF}, -2),
        Case<double>("double -2.7 as int32", -2.7, 2, {0xFE, 0xFF, 0xFF, 0xFF}, -2.0),
        Case<double>("double 3e9 as uint32", 3000000000.0, 3, {0x00, 0x5E, 0xD0, 0xB2}, 3000000000.0),
        Case<double>("double -1.5 as int16", -1.5, 0, {0xFF, 0xFF}, -1.0),
        Case<double>("double 2.5 as byte", 2.5, 4, {0x02}, 2.0),
        Case<double>("double 1.1 as float", 1.1, -1, BytesOf(1.1f), static_cast<double>(1.1f)),
        Case<double>("double as itself", 0.1, -99, BytesOf(0.1), 0.1),
        Case<double>("+inf as float", HUGE_VAL, -1, BytesOf(HUGE_VALF), HUGE_VAL),
        Case<double>("-inf as float", -HUGE_VAL, -1, BytesOf(-HUGE_VALF), -HUGE_VAL),
        Case<double>("1e39 as float saturates", 1e39, -1, BytesOf(FLT_MAX), static_cast<double>(FLT_MAX)),
        Case<double>("-1e39 as float saturates", -1e39, -1, BytesOf(-FLT_MAX), -static_cast<double>(FLT_MAX)),
    };
    for (const auto& c : cases)
    {
        Bytes b = c.store();
        EXPECT_EQ(b, c.bytes) << c.what;
        EXPECT_EQ(c.load(b), c.back) << c.what;
    }
}

TEST(MvSerialize, AbsentValuesTakeTheirConvertedDefaultAndReadNothing)
{
    Load({0x2A, 0, 0, 0},
         [](CArchive& ar)
         {
             double d = 9;
             MV_Serialize(ar, CString("Old"), d, false, 2.7, 2);
             EXPECT_EQ(d, 2.0);
             MV_Serialize(ar, CString("Old"), d, false, 2.7, -2);
             EXPECT_EQ(d, 2.7);
             short s = 1;
             MV_Serialize(ar, CString("Old"), s, false, static_cast<short>(-1), 4);
             EXPECT_EQ(s, 255);
             CString text = "x";
             MV_Serialize(ar, CString("Old"), text, false, CString("def"));
             EXPECT_STREQ(text, "def");
             bool flag = false;
             MV_Serialize(ar, CString("Old"), flag, false, true);
             EXPECT_TRUE(flag);
             int i = 0;
             MV_Serialize(ar, CString("New"), i, true); // the first value of the data
             EXPECT_EQ(i, 42);
         });
    // Storing writes every value, present or not.
    EXPECT_EQ(Store(
                  [](CArchive& ar)
                  {
                      int i = 7;
                      MV_Serialize(ar, CString("k"), i, false, 1);
                  }),
              (Bytes{7, 0, 0, 0}));
}

TEST(MvSerialize, UnlistedCodesNeitherReadNorWrite)
{
    for (int code : {1, 5, -3})
    {
        EXPECT_TRUE(Store(
                        [&](CArchive& ar)
                        {
                            double d = 3;
                            MV_Serialize(ar, CString("k"), d, true, 0.0, code);
                            int i = 3;
                            MV_Serialize(ar, TRUE, i, code);
                        })
                        .empty());
        Load({1, 2, 3, 4},
             [&](CArchive& ar)
             {
                 double d = 3;
                 MV_Serialize(ar, CString("k"), d, true, 0.0, code);
                 EXPECT_EQ(d, 3);
                 int next;
                 MV_Serialize(ar, FALSE, next);
                 EXPECT_EQ(next, 0x04030201);
             });
    }
}

TEST(MvSerialize, PlainFormsBuffersAndText)
{
    Bytes b = Store(
        [](CArchive& ar)
        {
            BYTE by = 9;
            bool t = true;
            float f = 0.5f;
            CString s("caf\xE9");
            char buf[30] = "ABCDEFGHIJKLMNOPQRSTUVWXY";
            BYTE raw[3] = {7, 8, 9};
            unsigned done = 0;
            MV_Serialize(ar, CString("b"), by, true, BYTE(0));
            MV_Serialize(ar, CString("t"), t, true);
            MV_Serialize(ar, TRUE, f);
            MV_Serialize(ar, TRUE, s);
            MV_Serialize(ar, CString("buf"), buf, 30, true);
            MV_Serialize(ar, TRUE, raw, 3, &done, -4);
            EXPECT_EQ(done, 3u);
        });
    Bytes expected = {9, 1, 0, 0, 0, 0x3F, 4, 'c', 'a', 'f', 0xE9, 25};
    for (char c = 'A'; c <= 'Y'; ++c)
        expected.push_back(static_cast<BYTE>(c));
    expected.insert(expected.end(), {7, 8, 9});
    EXPECT_EQ(b, expected);
    b[1] = 0x40; // any non-zero byte reads as true
    Load(b,
         [](CArchive& ar)
         {
             BYTE by = 0;
             bool t = false;
             float f = 0;
             CString s;
             char buf[20];
             BYTE raw[5] = {};
             unsigned done = 0;
             MV_Serialize(ar, CString("b"), by, true, BYTE(0));
             MV_Serialize(ar, TRUE, t);
             MV_Serialize(ar, CString("f"), f, true, 0.0f);
             MV_Serialize(ar, CString("s"), s, true);
             MV_Serialize(ar, FALSE, buf, 20, false); // the present flag is not consulted
             MV_Serialize(ar, CString("raw"), raw, 5, &done, -4);
             EXPECT_EQ(by, 9);
             EXPECT_TRUE(t);
             EXPECT_EQ(f, 0.5f);
             EXPECT_STREQ(s, "caf\xE9");
             EXPECT_STREQ(buf, "ABCDEFGHIJKLMNOPQRS"); // 19 characters of 25
             EXPECT_EQ(done, 3u);
             EXPECT_EQ(raw[2], 9);
         });
}

TEST(MvSerialize, ShortDataRaisesTheArchiveException)
{
    EXPECT_EQ(testkit::CauseOf<CArchiveException>(
                  []
                  {
                      Load({1, 2},
                           [](CArchive& ar)
                           {
                               double d;
                               MV_Serialize(ar, CString("k"), d, true, 0.0, 2);
                           });
                  }),
              CArchiveException::endOfFile);
    EXPECT_EQ(testkit::CauseOf<CArchiveException>(
                  [] {
                      Load({5, '<', 'e'}, [](CArchive& ar) { MV_SerializeEndOfRecord(ar, 99999999); });
                  }),
              CArchiveException::endOfFile);
}

struct MarkerCase
{
    int family;
    unsigned version;
    bool written;
};

class EndOfRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        win32::RegisterResource(nullptr, "MV-TEKST", "SERIALIZE_ERRORS", kErrors, sizeof kErrors);
        MV_SettingSetCurrentFamilie(23);
    }
    void TearDown() override
    {
        MV_SettingSetCurrentFamilie(0);
        KRLIB_SetMorvaTestAuto(FALSE);
    }
    static constexpr char kErrors[] =
        "Error while reading project file. This file seems not compatible with the "
        "current version of the program.\n";
};

TEST_F(EndOfRecord, MarkerBelongsByFamilyAndVersion)
{
    const MarkerCase cases[] = {
        {23, 517, true},  {23, 511, false}, {22, 512, true},      {6, 255, true},       {6, 824, true},
        {6, 256, false},  {6, 823, false},  {19, 0, true},        {21, 767, false},     {21, 768, true},
        {20, 900, false}, {0, 5000, false}, {20, 99999999, true}, {23, 99999999, true},
    };
    for (const auto& c : cases)
    {
        MV_SettingSetCurrentFamilie(c.family);
        Bytes b = Store([&](CArchive& ar) { MV_SerializeEndOfRecord(ar, c.version); });
        Bytes marker = {0x05, 0x3C, 0x65, 0x6F, 0x72, 0x3E};
        EXPECT_EQ(b, c.written ? marker : Bytes{}) << c.family << "/" << c.version;
    }
}

TEST_F(EndOfRecord, WrongMarkerShowsTheTextAndThrows)
{
    krlib::MessageBoxRecorder boxes;
    Bytes upper = {0x05, '<', 'E', 'O', 'R', '>'};
    CString message;
    int status = -1;
    try
    {
        Load(upper, [](CArchive& ar) { MV_SerializeEndOfRecord(ar, 517); });
    }
    catch (CMvException* e)
    {
        message = e->GetMessageText();
        status = e->GetStatus();
        e->Delete();
    }
    EXPECT_EQ(status, 0);
    EXPECT_STREQ(message, "Error while reading project file. This file seems not compatible with the current "
                          "version of the program.");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, std::string(message));
    EXPECT_EQ(boxes.Boxes()[0].type, MB_ICONEXCLAMATION);
}

TEST_F(EndOfRecord, AutomaticTestModeReadsOnAfterAWrongMarker)
{
    krlib::MessageBoxRecorder boxes;
    KRLIB_SetMorvaTestAuto(TRUE);
    Load({0x03, 'b', 'a', 'd', 0x2A, 0, 0, 0},
         [](CArchive& ar)
         {
             MV_SerializeEndOfRecord(ar, 517);
             int next = 0;
             MV_Serialize(ar, FALSE, next);
             EXPECT_EQ(next, 42);
         });
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(EndOfRecord, DebugTagFromItsVersionOn)
{
    EXPECT_TRUE(Store([](CArchive& ar) { MV_SerializeDebugTag(ar, "abc", "def", 516, 517); }).empty());
    Bytes b = Store([](CArchive& ar) { MV_SerializeDebugTag(ar, "abc", "def", 517, 517); });
    std::string tag = "[[ abc def 0x0205 ]]";
    Bytes expected = {static_cast<BYTE>(tag.size())};
    expected.insert(expected.end(), tag.begin(), tag.end());
    EXPECT_EQ(b, expected);
    b.push_back(1);
    Load(b,
         [](CArchive& ar)
         {
             MV_SerializeDebugTag(ar, "x", "y", 600, 517); // read and ignored, whatever it says
             BYTE next;
             ar >> next;
             EXPECT_EQ(next, 1);
         });
}

TEST_F(EndOfRecord, RecordWithHighBytesRoundTripsOnDisk)
{
    testkit::TempDrive drive;
    auto record = [](CArchive& ar, CString& name, double& value, unsigned version)
    {
        MV_Serialize(ar, CString("Naam"), name, true);
        MV_Serialize(ar, CString("Waarde"), value, true, 0.0, -1);
        MV_SerializeEndOfRecord(ar, version);
    };
    CString name("\x80 d\xE9j\xE0 vu \xFF");
    double value = 0.25;
    {
        CFile f("C:\\proj\xE9.vlb", CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&f, CArchive::store);
        record(ar, name, value, 517);
    }
    CString name2;
    double value2 = 0;
    CFile f("C:\\proj\xE9.vlb", CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    record(ar, name2, value2, 517);
    EXPECT_EQ(name2, name);
    EXPECT_EQ(value2, 0.25);
}
} // namespace

namespace
{
// One record of every form, as a project file's record is written and read.
void Record(CArchive& ar)
{
    short s = 12;
    int i = -5;
    unsigned u = 7;
    double d = 2.5, x = 1e300;
    float f = 0.25f;
    bool b = true;
    BYTE by = 9;
    CString text("section");
    char buffer[16] = "name";
    BYTE raw[6] = {1, 2, 3, 4, 5, 6};
    unsigned done = 0;
    MV_Serialize(ar, CString("s"), s, true, short(0), 4);
    MV_Serialize(ar, CString("i"), i, true, 0, 0);
    MV_Serialize(ar, TRUE, u);
    MV_Serialize(ar, CString("d"), d, true, 0.0, -1);
    MV_Serialize(ar, CString("x"), x, true, 0.0, 3);
    MV_Serialize(ar, TRUE, f);
    MV_Serialize(ar, TRUE, b);
    MV_Serialize(ar, CString("by"), by, true, BYTE(0));
    MV_Serialize(ar, TRUE, text);
    MV_Serialize(ar, CString("buf"), buffer, sizeof buffer, true);
    MV_SerializeDebugTag(ar, "Record", "one", 600, 517);
    MV_Serialize(ar, TRUE, raw, sizeof raw, &done, -4);
    MV_SerializeEndOfRecord(ar, 600);
    MV_Serialize(ar, CString("after"), text, true);
    EXPECT_LT(std::strlen(buffer), sizeof buffer);
}
} // namespace

TEST_F(EndOfRecord, DamagedRecordsLoadOrRaiseAnException)
{
    krlib::MessageBoxRecorder boxes;
    Bytes valid = Store(Record);
    testkit::Mutator mutator(517);
    int refused = 0;
    for (int n = 0; n < 2000; ++n)
    {
        Bytes damaged = mutator.Next(valid);
        try
        {
            Load(damaged, Record);
        }
        catch (CArchiveException* e)
        {
            ++refused;
            EXPECT_TRUE(e->m_cause == CArchiveException::endOfFile ||
                        e->m_cause == CArchiveException::badIndex)
                << "mutation " << n << ": cause " << e->m_cause;
            e->Delete();
        }
        catch (CMvException* e)
        {
            ++refused;
            e->Delete();
        }
    }
    EXPECT_GT(refused, 500);
}

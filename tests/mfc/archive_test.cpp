// CArchive: values, strings and objects stored and loaded, and damaged archives.
#include <functional>
#include <gtest/gtest.h>
#include <mfc/afx.h>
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
        ar.Close();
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

Bytes Prefix(std::initializer_list<int> head, size_t fill, BYTE value)
{
    Bytes b;
    for (int h : head)
        b.push_back(static_cast<BYTE>(h));
    b.insert(b.end(), fill, value);
    return b;
}

TEST(CArchive, ValuesAreLittleEndianWithoutPadding)
{
    Bytes b = Store(
        [](CArchive& ar)
        {
            ar << static_cast<BYTE>(0xAB) << static_cast<WORD>(0x1234) << static_cast<SHORT>(-2)
               << static_cast<LONG>(-3) << static_cast<DWORD>(0xDEADBEEF) << 1.5f << -2.0 << true
               << static_cast<LONGLONG>(-1);
        });
    Bytes expected = {0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF, 0xEF, 0xBE, 0xAD,
                      0xDE, 0x00, 0x00, 0xC0, 0x3F, 0,    0,    0,    0,    0,    0,    0x00,
                      0xC0, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(b, expected);
    Load(b,
         [](CArchive& ar)
         {
             BYTE by;
             WORD w;
             SHORT s;
             LONG l;
             DWORD d;
             float f;
             double x;
             bool t;
             LONGLONG q;
             ar >> by >> w >> s >> l >> d >> f >> x >> t >> q;
             EXPECT_EQ(by, 0xAB);
             EXPECT_EQ(w, 0x1234);
             EXPECT_EQ(s, -2);
             EXPECT_EQ(l, -3);
             EXPECT_EQ(d, 0xDEADBEEFu);
             EXPECT_EQ(f, 1.5f);
             EXPECT_EQ(x, -2.0);
             EXPECT_TRUE(t);
             EXPECT_EQ(q, -1);
         });
}

struct StringCase
{
    int length;
    Bytes prefix;
};

TEST(CArchive, StringLengthPrefixHasThreeForms)
{
    const StringCase cases[] = {
        {0, {0x00}},
        {5, {0x05}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& c : cases)
    {
        CString s(std::string(static_cast<size_t>(c.length), 'x').c_str());
        Bytes b = Store([&](CArchive& ar) { ar << s; });
        ASSERT_EQ(b.size(), c.prefix.size() + static_cast<size_t>(c.length)) << c.length;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), b.begin())) << c.length;
        Load(b,
             [&](CArchive& ar)
             {
                 CString back;
                 ar >> back;
                 EXPECT_EQ(back, s) << c.length;
             });
    }
}

TEST(CArchive, EndOfRecordMarkerIsSixBytes)
{
    EXPECT_EQ(Store([](CArchive& ar) { ar << CString("<eor>"); }),
              (Bytes{0x05, 0x3C, 0x65, 0x6F, 0x72, 0x3E}));
}

TEST(CArchive, UnicodeFormIsReadAsCodePage1252)
{
    // 0xFF 0xFFFE marks UTF-16; then the count of units: "A", e acute, euro sign, omega (no 1252 form).
    Bytes b = {0xFF, 0xFE, 0xFF, 0x04, 0x41, 0x00, 0xE9, 0x00, 0xAC, 0x20, 0xA9, 0x03, 0x07};
    Load(b,
         [](CArchive& ar)
         {
             CString s;
             BYTE next;
             ar >> s >> next;
             EXPECT_STREQ(s, "A\xE9\x80?");
             EXPECT_EQ(next, 7);
         });
}

TEST(CArchive, HighBytesSurviveAFileOnDisk)
{
    testkit::TempDrive drive;
    std::string all;
    for (int c = 0x80; c <= 0xFF; ++c)
        all += static_cast<char>(c);
    CString text(all.c_str());
    {
        CFile f("C:\\text.bin", CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&f, CArchive::store);
        ar << text;
    }
    EXPECT_EQ(drive.ReadFile("text.bin"), std::string(1, '\x80') + all);
    CFile f("c:/text.bin", CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    CString back;
    ar >> back;
    EXPECT_EQ(back, text);
}

TEST(CArchive, EveryTruncationOfValidDataRaisesEndOfFile)
{
    Bytes full = Store(
        [](CArchive& ar)
        { ar << CString("name") << 3.25 << static_cast<LONG>(7) << CString(std::string(300, 'y').c_str()); });
    for (size_t n = 0; n < full.size(); ++n)
    {
        Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        int cause = testkit::CauseOf<CArchiveException>(
            [&]
            {
                Load(cut,
                     [](CArchive& ar)
                     {
                         CString a, b;
                         double d;
                         LONG l;
                         ar >> a >> d >> l >> b;
                     });
            });
        EXPECT_EQ(cause, CArchiveException::endOfFile) << "cut at " << n;
    }
}

TEST(CArchive, GarbageLengthsFailWithoutReadingPastTheData)
{
    const Bytes garbage[] = {
        Prefix({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40}, 10, 'z'), // 1 GB claimed
        Prefix({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 3,
               0),
        Prefix({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF}, 4, 0),                     // marker twice
        Prefix({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 2, 'a'), // UTF-16 count too big
        Prefix({0xFF, 0x10}, 0, 0),
    };
    for (const auto& b : garbage)
    {
        int cause = testkit::CauseOf<CArchiveException>(
            [&]
            {
                Load(b,
                     [](CArchive& ar)
                     {
                         CString s;
                         ar >> s;
                     });
            });
        EXPECT_TRUE(cause == CArchiveException::endOfFile || cause == CArchiveException::badIndex) << cause;
    }
}

TEST(CArchive, ReadReturnsWhatIsThereAndDirectionIsChecked)
{
    Load({1, 2, 3},
         [](CArchive& ar)
         {
             BYTE buf[8] = {};
             EXPECT_EQ(ar.Read(buf, 8), 3u);
             EXPECT_EQ(buf[2], 3);
             EXPECT_EQ(ar.Read(buf, 1), 0u);
             EXPECT_EQ(testkit::CauseOf<CArchiveException>([&] { ar << 1; }), CArchiveException::readOnly);
         });
    Store(
        [](CArchive& ar)
        {
            int v;
            EXPECT_EQ(testkit::CauseOf<CArchiveException>([&] { ar >> v; }), CArchiveException::writeOnly);
        });
}

TEST(CArchive, CountsUseTwoOrSixBytes)
{
    Bytes b = Store(
        [](CArchive& ar)
        {
            ar.WriteCount(5);
            ar.WriteCount(0x12345);
        });
    EXPECT_EQ(b, (Bytes{0x05, 0x00, 0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}));
    Load(b,
         [](CArchive& ar)
         {
             EXPECT_EQ(ar.ReadCount(), 5u);
             EXPECT_EQ(ar.ReadCount(), 0x12345u);
         });
}

TEST(CArchive, ArraysSerialiseCountAndElements)
{
    CDWordArray a;
    a.Add(1);
    a.Add(0x01020304);
    Bytes b = Store([&](CArchive& ar) { a.Serialize(ar); });
    EXPECT_EQ(b, (Bytes{2, 0, 1, 0, 0, 0, 4, 3, 2, 1}));
    CStringArray s;
    s.Add("x");
    s.Add("yz");
    Bytes bs = Store([&](CArchive& ar) { s.Serialize(ar); });
    EXPECT_EQ(bs, (Bytes{2, 0, 1, 'x', 2, 'y', 'z'}));
    // A count far beyond the data fails at the end of the data.
    EXPECT_EQ(testkit::CauseOf<CArchiveException>(
                  []
                  {
                      Load({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3},
                           [](CArchive& ar)
                           {
                               CDWordArray big;
                               big.Serialize(ar);
                           });
                  }),
              CArchiveException::endOfFile);
}
} // namespace

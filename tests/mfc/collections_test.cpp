// The collection classes.
#include <functional>
#include <gtest/gtest.h>
#include <mfc/afx.h>
#include <set>
#include <testkit.h>

namespace
{
using Bytes = std::vector<BYTE>;

// A serialisable item that keeps a list of its live instances, so that a test can free what a load made.
class CItem : public CObject
{
    DECLARE_SERIAL(CItem)
public:
    CItem() { Live().insert(this); }
    explicit CItem(const char* name) : CItem() { m_name = name; }
    ~CItem() override { Live().erase(this); }
    static std::set<CItem*>& Live()
    {
        static std::set<CItem*> live;
        return live;
    }
    static void DeleteAll()
    {
        while (!Live().empty())
            delete *Live().begin();
    }
    CString m_name;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_name;
        else
            ar >> m_name;
    }
};
IMPLEMENT_SERIAL(CItem, CObject, 1)

Bytes Store(CObject& collection)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        collection.Serialize(ar);
    }
    Bytes out(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(out.data(), static_cast<UINT>(out.size()));
    return out;
}

void Load(Bytes bytes, CObject& collection)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    collection.Serialize(ar);
}

// A new object of class CItem (class tag, schema 1, name) named by a one-letter archive string.
Bytes NewItem(char name)
{
    return {0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'C', 'I', 't', 'e', 'm', 0x01, static_cast<BYTE>(name)};
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

CString NameOf(CObject* o)
{
    auto* item = dynamic_cast<CItem*>(o);
    return item ? item->m_name : CString("<none>");
}
TEST(CArray, GrowsInsertsAndRemovesLikeMfc)
{
    CArray<int> a;
    a.SetSize(0, 10);
    EXPECT_EQ(a.Add(1), 0);
    a.SetAtGrow(4, 5); // fills the gap with default values
    EXPECT_EQ(a.GetSize(), 5);
    EXPECT_EQ(a[2], 0);
    a.InsertAt(1, 9, 2);
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), (std::vector<int>{1, 9, 9, 0, 0, 0, 5}));
    a.RemoveAt(1, 3);
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), (std::vector<int>{1, 0, 0, 5}));
    a.InsertAt(6, 7); // past the end: grows first
    EXPECT_EQ(a.GetUpperBound(), 6);
    EXPECT_EQ(a[6], 7);
}

TEST(CArray, IndexesOutsideTheArrayThrow)
{
    CArray<double> a;
    a.Add(1.0);
    EXPECT_TRUE(testkit::Throws<CInvalidArgException>([&] { (void)a.GetAt(1); }));
    EXPECT_TRUE(testkit::Throws<CInvalidArgException>([&] { a[-1] = 0; }));
    EXPECT_TRUE(testkit::Throws<CInvalidArgException>([&] { a.RemoveAt(0, 2); }));
    EXPECT_TRUE(testkit::Throws<CInvalidArgException>([&] { a.SetSize(-1); }));
}

TEST(CArray, AddOfItsOwnElementSurvivesTheGrowth)
{
    CStringArray a;
    a.Add("first");
    for (int i = 0; i < 100; ++i)
        a.Add(a[0]);
    EXPECT_EQ(a.GetSize(), 101);
    EXPECT_STREQ(a[100], "first");
    CStringArray b;
    b.Copy(a);
    EXPECT_EQ(b.Append(a), 101);
    EXPECT_EQ(b.GetSize(), 202);
}

TEST(CList, PositionsWalkBothWays)
{
    CStringList l;
    l.AddTail("b");
    l.AddHead("a");
    POSITION pc = l.AddTail("c");
    l.InsertBefore(pc, "bb");
    std::string forward;
    for (POSITION p = l.GetHeadPosition(); p;)
        forward += l.GetNext(p);
    EXPECT_EQ(forward, "abbbc");
    std::string backward;
    for (POSITION p = l.GetTailPosition(); p;)
        backward += l.GetPrev(p);
    EXPECT_EQ(backward, "cbbba");
    EXPECT_STREQ(l.GetAt(l.FindIndex(2)), "bb");
    l.RemoveAt(l.Find("bb"));
    EXPECT_STREQ(l.RemoveHead(), "a");
    EXPECT_STREQ(l.RemoveTail(), "c");
    EXPECT_EQ(l.GetCount(), 1);
    EXPECT_EQ(l.FindIndex(1), nullptr);
}

TEST(CMap, LooksUpReplacesRemovesAndIterates)
{
    CMapStringToString m;
    m.SetAt("a", "1");
    m["b"] = "2";
    m.SetAt("a", "3");
    CString v;
    EXPECT_TRUE(m.Lookup("a", v));
    EXPECT_STREQ(v, "3");
    EXPECT_FALSE(m.Lookup("A", v)); // keys compare exactly
    EXPECT_EQ(m.GetCount(), 2);
    EXPECT_TRUE(m.RemoveKey("a"));
    EXPECT_FALSE(m.RemoveKey("a"));
    m["c"] = "4";
    int seen = 0;
    for (POSITION p = m.GetStartPosition(); p;)
    {
        CString k, val;
        m.GetNextAssoc(p, k, val);
        EXPECT_TRUE((k == "b" && val == "2") || (k == "c" && val == "4"));
        ++seen;
    }
    EXPECT_EQ(seen, 2);
    CMap<int, int, CString, const CString&> byId;
    byId[7] = "seven";
    EXPECT_TRUE(byId.Lookup(7, v));
    EXPECT_STREQ(v, "seven");
}

TEST(CollectionArchive, ObjectArraysStoreTheirObjectsNotAddresses)
{
    // count, a new class and object, the known class (0x8001) with a new object, a back reference, null
    Bytes bytes = Cat({{0x04, 0x00}, NewItem('a'), {0x01, 0x80, 0x01, 'b'}, {0x02, 0x00}, {0x00, 0x00}});
    {
        CItem a("a"), b("b");
        CObArray array;
        array.Add(&a);
        array.Add(&b);
        array.Add(&a);
        array.Add(nullptr);
        EXPECT_EQ(Store(array), bytes);
    }

    CObArray back;
    Load(bytes, back);
    ASSERT_EQ(back.GetSize(), 4);
    EXPECT_STREQ(NameOf(back[0]), "a");
    EXPECT_STREQ(NameOf(back[1]), "b");
    EXPECT_EQ(back[2], back[0]);
    EXPECT_EQ(back[3], nullptr);
    CItem::DeleteAll();

    // A count and eight bytes that would be an address are an index no object has.
    EXPECT_EQ(testkit::CauseOf<CArchiveException>(
                  []
                  {
                      CObArray hostile;
                      Load({0x01, 0x00, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41}, hostile);
                  }),
              CArchiveException::badIndex);
}

TEST(CollectionArchive, PointerCollectionsRefuseToStoreOrLoad)
{
    int x = 0;
    CPtrArray array;
    array.Add(&x);
    CPtrList list;
    list.AddTail(&x);
    CMapStringToPtr byName;
    byName["x"] = &x;
    CMapWordToPtr byWord;
    CMapPtrToPtr byPointer;
    for (CObject* c : std::initializer_list<CObject*>{&array, &list, &byName, &byWord, &byPointer})
    {
        EXPECT_TRUE(testkit::Throws<CNotSupportedException>([&] { Store(*c); }));
        EXPECT_TRUE(testkit::Throws<CNotSupportedException>(
            [&] {
                Load({0x01, 0x00, 1, 2, 3, 4, 5, 6, 7, 8}, *c);
            }));
    }
    EXPECT_EQ(array.GetSize(), 1);
    EXPECT_EQ(list.GetCount(), 1);
}

// Lists and maps: the count, then the elements or the key and value of each pair, as MFC lays them out.
TEST(CollectionArchive, ListsAndMapsStoreCountThenElements)
{
    struct Case
    {
        const char* what;
        std::function<Bytes()> store;
        Bytes bytes;
        std::function<std::string(Bytes)> load; // the loaded content as text
        std::string content;
    };
    const Case cases[] = {
        {"CStringList",
         []
         {
             CStringList l;
             l.AddTail("a");
             l.AddTail("bc");
             return Store(l);
         },
         {0x02, 0x00, 0x01, 'a', 0x02, 'b', 'c'},
         [](Bytes b)
         {
             CStringList l;
             Load(b, l);
             std::string s;
             for (POSITION p = l.GetHeadPosition(); p;)
                 s += std::string(l.GetNext(p)) + ";";
             return s;
         },
         "a;bc;"},
        {"CObList",
         []
         {
             CItem a("a"), b("b");
             CObList l;
             l.AddTail(&a);
             l.AddTail(&b);
             return Store(l);
         },
         Cat({{0x02, 0x00}, NewItem('a'), {0x01, 0x80, 0x01, 'b'}}),
         [](Bytes b)
         {
             CObList l;
             Load(b, l);
             std::string s;
             for (POSITION p = l.GetHeadPosition(); p;)
                 s += std::string(NameOf(l.GetNext(p))) + ";";
             return s;
         },
         "a;b;"},
        {"CMapStringToString",
         []
         {
             CMapStringToString m;
             m["k"] = "v";
             m["x"] = "yz";
             return Store(m);
         },
         {0x02, 0x00, 0x01, 'k', 0x01, 'v', 0x01, 'x', 0x02, 'y', 'z'},
         [](Bytes b)
         {
             CMapStringToString m;
             Load(b, m);
             CString k, x;
             return std::string(m.GetCount() == 2 && m.Lookup("k", k) && m.Lookup("x", x) ? k + ";" + x
                                                                                          : "?");
         },
         "v;yz"},
        {"CMapStringToOb",
         []
         {
             CItem a("a");
             CMapStringToOb m;
             m["k"] = &a;
             return Store(m);
         },
         Cat({{0x01, 0x00, 0x01, 'k'}, NewItem('a')}),
         [](Bytes b)
         {
             CMapStringToOb m;
             Load(b, m);
             CObject* o = nullptr;
             return m.Lookup("k", o) ? std::string(NameOf(o)) : "?";
         },
         "a"},
        {"CMapWordToOb",
         []
         {
             CItem a("a");
             CMapWordToOb m;
             m[7] = &a;
             return Store(m);
         },
         Cat({{0x01, 0x00, 0x07, 0x00}, NewItem('a')}),
         [](Bytes b)
         {
             CMapWordToOb m;
             Load(b, m);
             CObject* o = nullptr;
             return m.Lookup(7, o) ? std::string(NameOf(o)) : "?";
         },
         "a"},
        {"CMap<int, CString>",
         []
         {
             CMap<int, int, CString, const CString&> m;
             m[5] = "five";
             return Store(m);
         },
         {0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x04, 'f', 'i', 'v', 'e'},
         [](Bytes b)
         {
             CMap<int, int, CString, const CString&> m;
             Load(b, m);
             CString v;
             return std::string(m.GetCount() == 1 && m.Lookup(5, v) ? v : "?");
         },
         "five"},
    };
    for (const Case& c : cases)
    {
        Bytes b = c.store();
        EXPECT_EQ(b, c.bytes) << c.what;
        EXPECT_EQ(c.load(c.bytes), c.content) << c.what;
        // Every cut of the data fails at the end of the data.
        for (size_t n = 0; n < c.bytes.size(); ++n)
            EXPECT_EQ(
                testkit::CauseOf<CArchiveException>(
                    [&]
                    { c.load(Bytes(c.bytes.begin(), c.bytes.begin() + static_cast<std::ptrdiff_t>(n))); }),
                CArchiveException::endOfFile)
                << c.what << " cut at " << n;
        CItem::DeleteAll();
    }
}
} // namespace

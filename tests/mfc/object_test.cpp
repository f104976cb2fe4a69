// CObject and the run-time classes.
#include <gtest/gtest.h>
#include <mfc/afx.h>
#include <testkit.h>

namespace
{
// Checks run-time class information and the archive format with a small hierarchy: a serializable
// shape, a circle derived from it, and a class that has run-time information but cannot be created
// by name. Shapes link to each other, so storing one object pulls in others and can lead back to
// the first. The archive tests store such a cycle in a CMemFile and load it again, then feed
// handmade bytes to the loader to see which cause it reports.
class CShape : public CObject
{
    DECLARE_SERIAL(CShape)
public:
    CString m_name;
    CShape* m_link = nullptr;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
        {
            ar << m_name;
            ar << m_link;
        }
        else
        {
            // Loading must take the fields in the order in which storing wrote them, as the stream
            // holds no field names.
            ar >> m_name;
            ar >> m_link;
        }
    }
};
IMPLEMENT_SERIAL(CShape, CObject, 3)

class CCircle : public CShape
{
    DECLARE_SERIAL(CCircle)
public:
    double m_radius = 0;
    void Serialize(CArchive& ar) override
    {
        // The base part comes first in both directions; moving it on one side would shift the
        // bytes read for m_radius.
        CShape::Serialize(ar);
        if (ar.IsStoring())
            ar << m_radius;
        else
            ar >> m_radius;
    }
};
IMPLEMENT_SERIAL(CCircle, CShape, 1)

class CPlain : public CObject
{
    DECLARE_DYNAMIC(CPlain)
};
IMPLEMENT_DYNAMIC(CPlain, CObject)

TEST(CObject, RunTimeClassesKnowTheirBasesAndNames)
{
    CCircle c;
    EXPECT_TRUE(c.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(c.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(CPlain().IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_STREQ(c.GetRuntimeClass()->m_lpszClassName, "CCircle");
    EXPECT_TRUE(c.IsSerializable());
    EXPECT_FALSE(CPlain().IsSerializable());
    EXPECT_EQ(DYNAMIC_DOWNCAST(CShape, static_cast<CObject*>(&c)), &c);
    CObject* made = CRuntimeClass::CreateObject("CCircle");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CCircle)));
    // CreateObject hands over a heap object that the caller owns.
    delete made;
    EXPECT_EQ(CRuntimeClass::FromName("CPlain"), nullptr); // not creatable, not registered
}

TEST(CArchive, ObjectsKeepClassesAndSharedReferences)
{
    CCircle a, b;
    a.m_name = "a";
    a.m_radius = 2;
    b.m_name = "b";
    b.m_link = &a;
    a.m_link = &b; // a cycle: each object is written once
    CMemFile file;
    {
        // The scope ends the archive before the file is read, since its destructor flushes what is
        // still buffered.
        CArchive ar(&file, CArchive::store);
        ar << static_cast<CObject*>(&a);
    }
    file.SeekToBegin();
    // Three two-byte fields and the first five of the seven letters: 6 + 5 = 11.
    BYTE head[11];
    file.Read(head, 11);
    // new class tag, schema 1, name length 7, "CCircle"
    EXPECT_EQ(std::vector<BYTE>(head, head + 11),
              (std::vector<BYTE>{0xFF, 0xFF, 0x01, 0x00, 0x07, 0x00, 'C', 'C', 'i', 'r', 'c'}));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CShape* loaded = nullptr;
    ar >> loaded;
    ASSERT_NE(loaded, nullptr);
    auto* circle = DYNAMIC_DOWNCAST(CCircle, loaded);
    ASSERT_NE(circle, nullptr);
    EXPECT_STREQ(circle->m_name, "a");
    EXPECT_EQ(circle->m_radius, 2);
    ASSERT_NE(circle->m_link, nullptr);
    EXPECT_STREQ(circle->m_link->m_name, "b");
    // The link back leads to the object already loaded, not to a second copy.
    EXPECT_EQ(circle->m_link->m_link, circle);
    // The loaded objects belong to the test. The linked one goes first, because its pointer is
    // read from circle.
    delete circle->m_link;
    delete circle;
}

TEST(CArchive, UnknownClassesAndSchemasAreRefused)
{
    // Takes the bytes by value, as CMemFile attaches to a writable buffer, and returns the cause
    // of the exception that loading throws.
    auto load = [](std::vector<BYTE> bytes)
    {
        return testkit::CauseOf<CArchiveException>(
            [&]
            {
                CMemFile f(bytes.data(), static_cast<UINT>(bytes.size()));
                CArchive ar(&f, CArchive::load);
                CShape* s = nullptr;
                ar >> s;
                delete s;
            });
    };
    // A well-formed new class entry whose four-letter name matches no registered class.
    EXPECT_EQ(load({0xFF, 0xFF, 0x01, 0x00, 0x04, 0x00, 'C', 'N', 'o', 'p'}), CArchiveException::badClass);
    // The class exists, but the stream says schema 9 while CShape is declared with 3.
    EXPECT_EQ(load({0xFF, 0xFF, 0x09, 0x00, 0x06, 0x00, 'C', 'S', 'h', 'a', 'p', 'e'}),
              CArchiveException::badSchema);
    // A reference to object 5 in an archive that has loaded none.
    EXPECT_EQ(load({0x05, 0x00}), CArchiveException::badIndex);
    // Low byte first this is 0x8001: the high bit marks a known class, here number 1, but no class
    // has been read yet.
    EXPECT_EQ(load({0x01, 0x80}), CArchiveException::badIndex);
}
} // namespace

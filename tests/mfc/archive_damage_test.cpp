// Damaged archives: thousands of mutated copies of one valid record must each load or raise the
// archive exception, never read past the data, crash or claim more memory than the data could hold.
#include <cstdlib>
#include "largest_allocation.h"
#include <gtest/gtest.h>
#include <mfc/afx.h>
#include <mutate.h>
#include <set>
#include <testkit.h>

namespace
{
using Bytes = std::vector<BYTE>;

class CPart : public CObject
{
    DECLARE_SERIAL(CPart)
public:
    CString m_name;
    int m_size = 0;
    CDWordArray m_values;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_name << m_size;
        else
            ar >> m_name >> m_size;
        m_values.Serialize(ar);
    }
};
IMPLEMENT_SERIAL(CPart, CObject, VERSIONABLE_SCHEMA | 2)

class CFixedPart : public CPart
{
    DECLARE_SERIAL(CFixedPart)
};
IMPLEMENT_SERIAL(CFixedPart, CPart, 1)

// A record with every form the archive knows: strings of each prefix (and the Unicode form written by
// hand), counts, arrays, objects of two classes, a shared reference and a null.
Bytes ValidRecord()
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << CString("beam") << CString(std::string(300, 'r').c_str()) << 2.5 << static_cast<LONG>(-7);
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE) << static_cast<BYTE>(2);
        ar << static_cast<WORD>(0x41) << static_cast<WORD>(0x20AC);
        ar.WriteCount(3);
        CStringArray names;
        names.Add("a");
        names.Add("");
        names.Add("long name");
        names.Serialize(ar);
        CPart a, c;
        CFixedPart b;
        a.m_name = "first";
        a.m_values.Add(1);
        a.m_values.Add(2);
        b.m_name = "second";
        c.m_name = "third";
        ar << static_cast<CObject*>(&a) << static_cast<CObject*>(&b) << static_cast<CObject*>(&c)
           << static_cast<CObject*>(&a) << static_cast<CObject*>(nullptr);
        ar << static_cast<DWORD>(0xC0FFEE);
    }
    Bytes out(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(out.data(), static_cast<UINT>(out.size()));
    return out;
}

// Loads the record as ValidRecord wrote it; true when the end marker was read.
bool LoadRecord(Bytes bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    std::set<CObject*> objects;
    struct Owner
    {
        std::set<CObject*>& objects;
        ~Owner()
        {
            for (CObject* o : objects)
                delete o;
        }
    } owner{objects};
    CString s1, s2, s3;
    double d;
    LONG l;
    ar >> s1 >> s2 >> d >> l >> s3;
    DWORD_PTR n = ar.ReadCount();
    (void)n;
    CStringArray names;
    names.Serialize(ar);
    for (int i = 0; i < 5; ++i)
    {
        CObject* o = nullptr;
        ar >> o;
        if (o != nullptr)
            objects.insert(o);
    }
    DWORD end = 0;
    ar >> end;
    return end == 0xC0FFEE;
}

TEST(DamagedArchive, EveryMutationLoadsOrRaisesTheArchiveException)
{
    const Bytes valid = ValidRecord();
    ASSERT_TRUE(LoadRecord(valid));
    testkit::Mutator mutator(20240611);
    const std::set<int> causes = {CArchiveException::endOfFile, CArchiveException::badIndex,
                                  CArchiveException::badClass, CArchiveException::badSchema};
    int refused = 0;
    size_t largest = 0;
    for (int i = 0; i < 3000; ++i)
    {
        Bytes damaged = mutator.Next(valid);
        largest_allocation::g_largest = 0;
        largest_allocation::g_measuring = true;
        int cause = -1;
        try
        {
            LoadRecord(damaged);
        }
        catch (CArchiveException* e)
        {
            cause = e->m_cause;
            e->Delete();
        }
        largest_allocation::g_measuring = false;
        largest = std::max(largest, largest_allocation::g_largest.load());
        if (cause != -1)
        {
            ++refused;
            EXPECT_TRUE(causes.count(cause)) << "mutation " << i << ": cause " << cause;
        }
    }
    EXPECT_GT(refused, 1000); // the damage is seen, not read over
    // Buffers of the archive and of an array step; never a claimed length or count.
    EXPECT_LT(largest, 256u * 1024u);
}

TEST(DamagedArchive, ClassesThatAreNotSerialisableAreNotMadeFromTheData)
{
    // CDynamicOnly can be created by name but is never stored, so its name in an archive is damage.
    std::string name = "CDynamicOnly";
    Bytes b = {0xFF, 0xFF, 0xFF, 0xFF, static_cast<BYTE>(name.size()), 0};
    b.insert(b.end(), name.begin(), name.end());
    EXPECT_EQ(testkit::CauseOf<CArchiveException>(
                  [&]
                  {
                      CMemFile file(b.data(), static_cast<UINT>(b.size()));
                      CArchive ar(&file, CArchive::load);
                      CObject* o = nullptr;
                      ar >> o;
                      delete o;
                  }),
              CArchiveException::badClass);
}
} // namespace

class CDynamicOnly : public CObject
{
    DECLARE_DYNCREATE(CDynamicOnly)
};
IMPLEMENT_DYNCREATE(CDynamicOnly, CObject)

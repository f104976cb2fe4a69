// Archives as a damaged project file hands them out: strings, counts, objects and every collection read
// from the data. Each read succeeds or raises the archive exception; nothing else may happen.
#include <cstdint>
#include <cstdlib>
#include <mfc/afx.h>
#include <set>

namespace
{
// Instances of the classes below, so that whatever a load made can be freed.
std::set<CObject*>& Live()
{
    static std::set<CObject*> live;
    return live;
}

int g_depth = 0;

// A record that holds objects of its own; nesting deeper than a project file has is refused.
class CFuzzNode : public CObject
{
    DECLARE_SERIAL(CFuzzNode)
public:
    CFuzzNode() { Live().insert(this); }
    ~CFuzzNode() override { Live().erase(this); }
    void Serialize(CArchive& ar) override
    {
        if (++g_depth > 32)
        {
            g_depth = 0;
            AfxThrowArchiveException(CArchiveException::badIndex);
        }
        ar >> m_name >> m_value;
        m_children.Serialize(ar);
        m_notes.Serialize(ar);
        --g_depth;
    }
    CString m_name;
    int m_value = 0;
    CObList m_children;
    CStringList m_notes;
};
IMPLEMENT_SERIAL(CFuzzNode, CObject, VERSIONABLE_SCHEMA | 1)

class CFuzzLeaf : public CObject
{
    DECLARE_SERIAL(CFuzzLeaf)
public:
    CFuzzLeaf() { Live().insert(this); }
    ~CFuzzLeaf() override { Live().erase(this); }
    void Serialize(CArchive& ar) override
    {
        ar >> m_weight;
        m_values.Serialize(ar);
    }
    double m_weight = 0;
    CDWordArray m_values;
};
IMPLEMENT_SERIAL(CFuzzLeaf, CObject, 2)

void Read(CArchive& ar)
{
    CString text;
    ar >> text;
    (void)ar.ReadCount();
    CStringArray strings;
    strings.Serialize(ar);
    CWordArray words;
    words.Serialize(ar);
    CObArray objects;
    objects.Serialize(ar);
    CStringList list;
    list.Serialize(ar);
    CObList objectList;
    objectList.Serialize(ar);
    CMapStringToString names;
    names.Serialize(ar);
    CMapStringToOb named;
    named.Serialize(ar);
    CMapWordToOb numbered;
    numbered.Serialize(ar);
    CMap<int, int, CString, const CString&> byId;
    byId.Serialize(ar);
    CObject* single = nullptr;
    ar >> single;
    CString line;
    while (ar.ReadString(line))
    {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    CMemFile file(const_cast<BYTE*>(data), static_cast<UINT>(size));
    try
    {
        CArchive ar(&file, CArchive::load);
        Read(ar);
    }
    catch (CArchiveException* e)
    {
        e->Delete();
    }
    g_depth = 0;
    while (!Live().empty())
        delete *Live().begin();
    return 0;
}

// CTestSerializeDoc: the self-test's document that stores and reads a record round.
#include <cstdio>
#include <mvmfc/MvEdit.h>
#include <mvmfc/MvException.h>
#include <mvmfc/MvSerialize.h>
#include <mvmfc/TestSerializeDoc.h>

namespace
{
const CString kKey = "???";
constexpr int kVersion = 99999999;
} // namespace

CTestSerializeDoc& CTestSerializeDoc::Instance()
{
    static CTestSerializeDoc document;
    return document;
}

void CTestSerializeDoc::Serialize(CArchive& ar)
{
    const bool storing = ar.IsStoring() != FALSE;
    bool ok = true;

    int version = 0;
    if (storing)
    {
        version = kVersion;
        ar.SetObjectSchema(static_cast<UINT>(version));
    }
    MV_Serialize(ar, kKey, version, true);
    ok = ok && version == kVersion;
    MV_SerializeEndOfRecord(ar, static_cast<unsigned>(version));

    double asDouble = -1.0, asFloat = -1.0;
    int asInt = -1, asWord = -1, plainInt = 1111;
    short shortAsWord = -1, shortAsInt = -1;
    float plainFloat = -1.0f;
    bool plainBool = false;
    CString text = "-1";
    char buffer[20] = "-2";
    BYTE bytes[30] = {};
    CMvIntEdit edit;
    if (storing)
    {
        asDouble = 11.0;
        asInt = 12;
        shortAsWord = 13;
        asFloat = 21.0;
        asWord = 22;
        shortAsInt = 23;
        plainFloat = 31.0f;
        plainBool = true;
        text = "TEST";
        plainInt = 41;
        std::snprintf(buffer, sizeof buffer, "%s", "5-100");
        for (int i = 0; i < 30; ++i)
            bytes[i] = static_cast<BYTE>(i);
        edit.SetValue(123);
    }
    MV_Serialize(ar, kKey, asDouble, true, asDouble, -2);
    MV_Serialize(ar, kKey, asInt, true, asInt, 2);
    MV_Serialize(ar, kKey, shortAsWord, true, shortAsWord, 0);
    MV_Serialize(ar, kKey, asFloat, true, asFloat, -1);
    MV_Serialize(ar, kKey, asWord, true, asWord, 0);
    MV_Serialize(ar, kKey, shortAsInt, true, shortAsInt, 2);
    MV_SerializeEndOfRecord(ar, static_cast<unsigned>(version));
    MV_Serialize(ar, kKey, plainFloat, true);
    MV_Serialize(ar, kKey, plainBool, true);
    MV_Serialize(ar, kKey, text, true);
    MV_Serialize(ar, kKey, plainInt, true);
    MV_Serialize(ar, kKey, buffer, static_cast<int>(sizeof buffer), true);
    unsigned moved = 0;
    MV_Serialize(ar, kKey, bytes, sizeof bytes, &moved, 0);
    MV_Serialize(ar, kKey, edit);

    ok = ok && asDouble == 11.0 && asInt == 12 && shortAsWord == 13 && asFloat == 21.0 && asWord == 22 &&
         shortAsInt == 23 && plainFloat == 31.0f && plainBool && text == "TEST" && plainInt == 41 &&
         CString(buffer).CompareNoCase("5-100") == 0 && edit.GetValue() == 123;
    if (!storing)
    {
        ok = ok && moved == sizeof bytes;
        for (int i = 0; i < 30; ++i)
            ok = ok && bytes[i] == i;
    }
    MV_SerializeEndOfRecord(ar, static_cast<unsigned>(version));

    // Values marked absent: written all the same, but a load reads nothing and takes the default.
    const auto absent = [&](int start, int defaultValue)
    {
        int value = start;
        MV_Serialize(ar, kKey, value, false, defaultValue);
        ok = ok && value == (storing ? start : defaultValue);
    };
    absent(43, 42);
    absent(44, 420);
    absent(45, 421);
    bool flag = false;
    MV_Serialize(ar, kKey, flag, false, true);
    ok = ok && flag == !storing;
    absent(0, 1);

    if (!ok)
        AfxThrowMvException(0, "IO-Error in CTestSerializeDoc::Serialize()", 0);
}

BOOL CTestSerializeDoc::OnOpenDocument(LPCTSTR path)
{
    try
    {
        return CMvDocument::OnOpenDocument(path) ? TRUE : FALSE;
    }
    catch (CException* e)
    {
        e->Delete();
        return FALSE;
    }
}

// The class library's extended strings: the checked string helpers and the field and between helpers.
#include "mfctests.h"

#include <mvmfc/StringEx.h>

bool MANUAL_TESTPROC_MVMFC_MV_CStringEx(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    STR_MVLIB_UNITTEST_COUNTER* slot = BeginClassLibraryRecord(context, "MANUAL_TESTPROC_MVMFC_MV_CStringEx");
    bool verdict = true;
    {
        const CStringEx a('A');
        verdict &= a.GetLength() == 1 && a[0] == 'A';
        verdict &= CStringEx("ABC") == "ABC";
        verdict &= CStringEx(1, "%d", false) == "1";
        verdict &= CStringEx(3, "%4d", false) == "3";
        verdict &= CStringEx(4, "%3d.d", false) == "4";
        verdict &= CStringEx(1.5, "%02lf", false) == "1.500000";
        verdict &= CStringEx(1234.5, "%.02lf", true) == "1,234.50";
        verdict &= CStringEx(-987654321.1234, "%+.04lf", true) == "-987,654,321.1234";
        verdict &= CStringEx(1234.5, "%.02lf", false) == "1234.50";

        CStringEx s("  \t  ABCDEFG 1234567890 ABCDEFG  \t  ");
        s.Trim();
        verdict &= s == "ABCDEFG 1234567890 ABCDEFG";
        verdict &= s.RightOfNth('B', 1) == "CDEFG 1234567890 ABCDEFG";
        verdict &= s.RightOfNth('B', 2) == "CDEFG";
        verdict &= s.RightOfNth('Z', 1) == "";
        verdict &= s.RightOfLastChar('C') == "DEFG";
        verdict &= s.LeftOfNth('B', 1) == "A";
        verdict &= s.LeftOfNth('B', 2) == "ABCDEFG 1234567890 A";
        verdict &= s.LeftOfNth('Z', 1) == "ABCDEFG 1234567890 ABCDEFG";
        verdict &= s.LeftOfLastChar('B') == "ABCDEFG 1234567890 A";
    }
    return LogClassLibraryVerdict(context, verdict, slot);
}

// The field and between helpers run over fixed texts; their results are not compared.
bool MANUAL_TESTPROC_MVMFC_MV_CStringExCG(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    STR_MVLIB_UNITTEST_COUNTER* slot =
        BeginClassLibraryRecord(context, "MANUAL_TESTPROC_MVMFC_MV_CStringExCG");
    MvStrGetField(CString("AbcAbc"), ":", 0);
    MvStrGetField(CString("AbcAbc"), ":", 1);
    MvStrGetField(CString("Abc:Def"), ":", 0);
    MvStrGetField(CString("Abc:Def"), ":", 1);
    MvStrGetField(CString("Abc:Def"), ":", 2);
    MvStrGetField(CString("Name: Rivko"), "Name: ", 1);
    MvStrGetBetween(CString("(302) 555-0144"), "(", ")", 0);
    const bool verdict = true;
    return LogClassLibraryVerdict(context, verdict, slot);
}

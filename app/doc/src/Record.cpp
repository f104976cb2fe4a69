// The common frame of the records of the project file.
#include "Record.h"

#include <cmath>
#include <krlib/krlib.h>
#include <mvmfc/MvException.h>
#include <mvmfc/MvRct.h>
#include <mvmfc/MvSerialize.h>
#include <vlbdoc/VelbarnDoc.h>

namespace vlbdoc
{
// Gives project records their version, checks and failure path. BeginRecord puts the schema back
// after reading it, because MFC's GetObjectSchema resets it and the next record would find none.
// Failed checks end in FailRecord, which throws, so callers need no error result.
UINT BeginRecord(CArchive& ar)
{
    if (ar.IsStoring())
        return CVelbarnDoc::kVersie;
    const UINT version = ar.GetObjectSchema();
    ar.SetObjectSchema(version);
    Check(version >= CVelbarnDoc::kOudsteVersie && version <= CVelbarnDoc::kVersie);
    return version;
}

void EndRecord(CArchive& ar, UINT version)
{
    MV_SerializeEndOfRecord(ar, version);
}

void FailRecord()
{
    CMvRct texts("VELBTAB_ERRORS");
    CString text = texts.GetCount() > 0 ? texts.GetText(0) : CString("Error while reading projectfile");
    AfxThrowMvException(0, text, 0);
}

// A list without a line after its caption falls back to the general message; three lines give the
// second and third, joined by a line break.
void FailRecord(LPCTSTR list)
{
    CMvRct texts(list);
    if (texts.GetCount() < 2)
        FailRecord();
    CString text = texts.GetText(1);
    for (int line = 2; line < texts.GetCount(); ++line)
        text += "\n" + texts.GetText(line);
    AfxThrowMvException(0, text, 0);
}

void CheckFinite(double value)
{
    Check(std::isfinite(value));
}

bool IsTestAuto()
{
    return KRLIB_GetMorvaTestAuto() != FALSE;
}

short ConcreteNorm()
{
    NormFnRecord* record = KRLIB_GetNormFnPointer(DOMEIN_BETON);
    return record ? record->sNorm : 0;
}
} // namespace vlbdoc

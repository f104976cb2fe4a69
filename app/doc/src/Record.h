// The frame that every record of the project file shares: its version, its checks and its end marker.
#pragma once

#include <mfc/afx.h>
#include <vlbdoc/InvoerBereik.h>

class CVelbarnDoc;

namespace vlbdoc
{
// The version of the record: on store the current one; on load the archive's, handed on to the next
// record. A version outside 256..517 fails the record.
UINT BeginRecord(CArchive& ar);
void EndRecord(CArchive& ar, UINT version);
// "Error while reading projectfile": a CMvException that ends the loading.
[[noreturn]] void FailRecord();
// The same with the lines of a text list (its first line, the caption, left out) as the reason.
[[noreturn]] void FailRecord(LPCTSTR list);
inline void Check(bool ok)
{
    if (!ok)
        FailRecord();
}
// A number read from the file must be a finite number.
void CheckFinite(double value);
// The fields of a page's record against their ranges (a page without a document has none to check).
inline void CheckPage(CVelbarnDoc* doc, InvoerRecord record)
{
    if (doc != nullptr)
        ControleerRecord(*doc, record);
}
bool IsTestAuto();
// The active norm code of the concrete rules' record.
short ConcreteNorm();
} // namespace vlbdoc

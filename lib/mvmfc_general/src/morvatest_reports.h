// What the regression-test mode's run and its report files share.
#pragma once

#include <mfc/afx.h>

namespace morvatest
{
// The line that closes a report's head and the run.
extern const char kDashLine[];
// A project's name in a report line: a character that would break the line (a newline in a file name)
// is shown as "?".
CString ReportName(const CString& name);
} // namespace morvatest

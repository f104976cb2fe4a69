// Helpers on the framework's collections.
#pragma once

#include <mfc/afxcoll.h>

// Removes every entry that repeats an earlier one, keeping the first of each pointer and the order of the
// rest; returns the same array.
CPtrArray& KRUTL_VerwijderDubbele(CPtrArray& lijst);

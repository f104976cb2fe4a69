// Freed memory that stays unreadable in the process from here on, so that a use after free faults in any
// build: what the process allocates with new afterwards lies on pages of its own, and delete makes them
// unreadable instead of handing them back. For a child that ends soon (a death test). The sanitizer build
// finds a use after free by itself: there it does nothing.
#pragma once

namespace win32test
{
void FenceFreedMemory();
} // namespace win32test

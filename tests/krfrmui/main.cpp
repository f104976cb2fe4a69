// The English text library is bound before any test of this program runs.
#include "fixture.h"

namespace
{
const ::testing::Environment* const g_textLibrary =
    ::testing::AddGlobalTestEnvironment(new uitest::TextLibraryEnvironment);
}

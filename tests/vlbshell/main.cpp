// The program runs once for all tests of this binary.
#include "shell_fixture.h"

namespace
{
const ::testing::Environment* const g_program =
    ::testing::AddGlobalTestEnvironment(new shelltest::ProgramEnvironment);
}

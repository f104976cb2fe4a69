// The surroundings of the program are set up before any test runs.
#include "environment.h"

#include <mvmfc/MvException.h>

namespace doctest
{
std::string LoadError(CVelbarnDoc& doc, const std::string& bytes)
{
    try
    {
        Load(doc, bytes);
    }
    catch (CMvException* e)
    {
        std::string message = static_cast<LPCTSTR>(e->GetMessageText());
        e->Delete();
        return message;
    }
    catch (CException* e)
    {
        e->Delete();
        return "(framework exception)";
    }
    return "";
}
} // namespace doctest

namespace
{
const ::testing::Environment* const g_program =
    ::testing::AddGlobalTestEnvironment(new doctest::ProgramEnvironment);
}

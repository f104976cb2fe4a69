// Preloaded into the program by the link tests: another user's change made at one step of the file
// boundary (testkit::ChangeAtStep), so that a run meets the race where it matters rather than when the
// scheduler lets it. $RACESTEP_FOLDER is the shared folder (only steps on a path in it count, and only
// those named $RACESTEP_ONLY where it is set), $RACESTEP_AT the step to act at (from 1; 0: none, to count
// them), $RACESTEP_KIND ("link" or "swap") with
// $RACESTEP_FIRST and $RACESTEP_SECOND the change (OtherUsersChange). At its end the run writes into
// $RACESTEP_REPORT the steps it passed and the one acted at. The program runs as a user who is not root
// does in the shared folder: without the right over other users' names there (CAP_FOWNER).
#include <win32/walk.h>

// Weak: the library is preloaded into every process of the run (the "timeout" that starts the program
// too), and links nothing of the program's; only in the program is the boundary there to act on.
namespace win32
{
void SetStepHook(StepHook hook) __attribute__((weak));
}

#include <step_race.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{
std::string Setting(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The change of this run, from the start of the program to its end.
struct Race
{
    std::unique_ptr<testkit::ChangeAtStep> change;
    std::string report;

    Race()
    {
        if (Setting("RACESTEP_FOLDER").empty() || &win32::SetStepHook == nullptr)
            return;
        testkit::WithoutRightOverOthersNames::Set(false);
        const testkit::OtherUsersChange made{Setting("RACESTEP_KIND") == "swap"
                                                 ? testkit::OtherUsersChange::Swap
                                                 : testkit::OtherUsersChange::MakeLink,
                                             Setting("RACESTEP_FIRST"), Setting("RACESTEP_SECOND")};
        change = std::make_unique<testkit::ChangeAtStep>(Setting("RACESTEP_FOLDER"), made,
                                                         std::atoi(Setting("RACESTEP_AT").c_str()),
                                                         Setting("RACESTEP_ONLY"));
        report = Setting("RACESTEP_REPORT");
    }
    ~Race()
    {
        if (change == nullptr)
            return;
        const int passed = change->Passed();
        const bool made = change->Made();
        const std::string where = change->Where();
        change.reset();
        if (FILE* out = std::fopen(report.c_str(), "w"))
        {
            std::fprintf(out, "%d\n%d\n%s\n", passed, made ? 1 : 0, where.c_str());
            std::fclose(out);
        }
    }
};

Race g_race;
} // namespace

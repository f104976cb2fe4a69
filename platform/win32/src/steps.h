// The steps of the boundary at which a test may act (SetStepHook, <win32/walk.h>).
#pragma once

#include <string>
#include <win32/walk.h>

namespace win32::detail
{
// The hook a test set, or null (an out-of-line call: the sources of the boundary are also compiled into
// build tools that link the library beside them, and a global of its own each would be one name twice).
StepHook CurrentStepHook();

// Whether a test acts at the steps: where a step's path must be made first.
inline bool Stepping()
{
    return CurrentStepHook() != nullptr;
}

inline void AtStep(const char* step, const std::string& path)
{
    if (const StepHook hook = CurrentStepHook())
        hook(step, path);
}
} // namespace win32::detail

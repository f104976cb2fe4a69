// A race made where it matters, every time: another user's change (OtherUsersChange, shared_folder.h) put
// in place at one chosen step of the file boundary (win32::SetStepHook), between a walk's look at a path
// and what acts on what it reached, rather than left to the scheduler. A test passes the steps one at a
// time: the first run acts at the first step on a path in the shared folder, the next at the second, until
// a run ends before the step it was to act at.
#pragma once

#include <shared_folder.h>

#include <string>
#include <win32/walk.h>

namespace testkit
{
// While it lives, the change is made as the other user (AsOtherUser) at the at-th step of the boundary on
// a path in folder (counted from 1; 0: at none, to count them), of the steps named only where that is
// given. One at a time, in the thread that uses the boundary.
class ChangeAtStep
{
public:
    ChangeAtStep(const std::string& folder, const OtherUsersChange& change, int at,
                 const std::string& only = {})
        : m_folder(folder + "/"), m_only(only), m_change(change), m_at(at)
    {
        Active() = this;
        win32::SetStepHook(&AtStep);
    }
    ~ChangeAtStep()
    {
        win32::SetStepHook(nullptr);
        Active() = nullptr;
    }
    ChangeAtStep(const ChangeAtStep&) = delete;
    ChangeAtStep& operator=(const ChangeAtStep&) = delete;

    // The steps on a path in the folder passed so far.
    int Passed() const { return m_passed; }
    // Whether the run reached the step to act at, and the change was made there.
    bool Reached() const { return m_passed >= m_at && m_at > 0; }
    bool Made() const { return m_made; }
    // The step acted at, and the path it was on.
    const std::string& Where() const { return m_where; }

private:
    static ChangeAtStep*& Active()
    {
        static ChangeAtStep* active = nullptr;
        return active;
    }
    static void AtStep(const char* step, const std::string& path)
    {
        ChangeAtStep* self = Active();
        if (self == nullptr || path.compare(0, self->m_folder.size(), self->m_folder) != 0 ||
            (!self->m_only.empty() && self->m_only != step))
            return;
        if (++self->m_passed != self->m_at)
            return;
        self->m_where = std::string(step) + " (" + path + ")";
        self->m_made = AsOtherUser(self->m_change);
    }

    std::string m_folder;
    std::string m_only;
    OtherUsersChange m_change;
    int m_at;
    int m_passed = 0;
    bool m_made = false;
    std::string m_where;
};
} // namespace testkit

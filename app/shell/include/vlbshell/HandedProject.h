// The project a second start handed over: one is kept at a time, from the moment it is taken until the
// window has opened it (or tried to) or the user kept the open project (Cancel in the change question).
// The listener's thread takes or refuses it at once, whatever the window does; the window opens it.
#pragma once

#include <mfc/afxstr.h>

#include <functional>
#include <mutex>

class CHandedProject
{
public:
    // The listener's decision: true when the file is kept now: none is kept, the window neither closes nor
    // has gone, and deliver (which tells its start that it is taken) says that the start has the answer. A
    // start that no longer waits for it (it gave up, or ended) leaves nothing kept.
    bool Take(const CString& file, const std::function<bool()>& deliver);
    // The file kept and not being opened yet; empty when none.
    CString Waiting() const;
    // The file kept, also while it is being opened (its change question stands); empty when none.
    CString Kept() const;
    // The window begins to open the file that waits (its change question first): the file, empty when none
    // waits. It stays kept until Done.
    CString BeginOpening();
    // Opened, failed or kept out by the user's Cancel: the next can be taken.
    void Done();
    // The window closes (its question stands, or it waits for a print to end): none is taken meanwhile;
    // false again when it stays.
    void SetClosing(bool closing);
    // The window has gone: none is taken any more. The file that waited and was not opened, empty when none.
    CString Close();

private:
    mutable std::mutex m_mutex;
    CString m_file;
    bool m_opening = false;
    bool m_closing = false;
    bool m_closed = false;
};

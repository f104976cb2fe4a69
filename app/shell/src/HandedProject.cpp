// The project a second start handed over, kept one at a time.
#include <vlbshell/HandedProject.h>

#include <utility>

bool CHandedProject::Take(const CString& file, const std::function<bool()>& deliver)
{
    // Told under the lock: the window sees the file kept only once its start has the answer.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (file.IsEmpty() || !m_file.IsEmpty() || m_closing || m_closed || !deliver())
        return false;
    m_file = file;
    m_opening = false;
    return true;
}

CString CHandedProject::Waiting() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_opening ? CString() : m_file;
}

CString CHandedProject::Kept() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_file;
}

CString CHandedProject::BeginOpening()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_opening || m_file.IsEmpty())
        return CString();
    m_opening = true;
    return m_file;
}

void CHandedProject::Done()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_file.Empty();
    m_opening = false;
}

void CHandedProject::SetClosing(bool closing)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closing = closing;
}

CString CHandedProject::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = true;
    if (m_opening)
        return CString(); // its opening has begun and ends on its own
    return std::exchange(m_file, CString());
}

// CStdioFile and CMemFile: a buffered text file and a file in memory.
#include <cstdlib>
#include <cstring>
#include <mfc/afxfile.h>
#include <string>

// Provides two kinds of CFile: one that reads lines through a block buffer, and one whose contents
// live in memory. CStdioFile reads blocks into m_ahead and consumes them at m_aheadPos, so the
// handle's pointer runs ahead of the place the caller has reached. Write and Seek therefore drop
// the unread bytes first, and GetPosition subtracts them. CMemFile keeps separate buffer and file
// sizes; writes pass through Grow, and m_autoDelete says whether Close frees the buffer.
IMPLEMENT_DYNAMIC(CStdioFile, CFile)
IMPLEMENT_DYNAMIC(CMemFile, CFile)

CStdioFile::CStdioFile(LPCSTR fileName, UINT openFlags)
{
    CFileException e;
    if (!Open(fileName, openFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CStdioFile::~CStdioFile()
{
    if (m_hFile != hFileNull && m_bCloseOnDelete)
        Abort();
}

BOOL CStdioFile::Open(LPCSTR fileName, UINT openFlags, CFileException* error)
{
    // Bytes buffered from an earlier file must not be served as the start of the new one.
    m_ahead.clear();
    m_aheadPos = 0;
    // Text mode is the default; typeBinary turns it off. It affects line ends in ReadString and
    // WriteString, not Read or Write.
    m_text = !(openFlags & typeBinary);
    return CFile::Open(fileName, openFlags & ~static_cast<UINT>(typeText | typeBinary), error);
}

int CStdioFile::NextByte()
{
    if (m_aheadPos >= m_ahead.size())
    {
        m_ahead.resize(4096);
        UINT n = CFile::Read(m_ahead.data(), static_cast<UINT>(m_ahead.size()));
        m_ahead.resize(n);
        m_aheadPos = 0;
        if (n == 0)
            return -1;
    }
    // The cast keeps byte 0xFF as 255, distinct from the -1 that marks the end of the file.
    return static_cast<unsigned char>(m_ahead[m_aheadPos++]);
}

// Moves the handle back to the caller's place. After a block of 4096 bytes with 100 consumed, it
// seeks by -3996.
void CStdioFile::DropReadAhead()
{
    size_t left = m_ahead.size() - m_aheadPos;
    m_ahead.clear();
    m_aheadPos = 0;
    if (left > 0)
        CFile::Seek(-static_cast<LONGLONG>(left), current);
}

// Returns the line without its line end. FALSE means that no byte was left; an empty line gives
// TRUE, and so does a last line with no newline.
BOOL CStdioFile::ReadString(CString& line)
{
    line.Empty();
    int c = NextByte();
    if (c < 0)
        return FALSE;
    std::string text;
    while (c >= 0 && c != '\n')
    {
        text += static_cast<char>(c);
        c = NextByte();
    }
    if (m_text && !text.empty() && text.back() == '\r')
        text.pop_back();
    line.SetString(text.data(), static_cast<int>(text.size()));
    return TRUE;
}

// Unlike the CString overload, this keeps the newline in the buffer. max includes the terminator,
// so 5 allows 4 characters.
LPSTR CStdioFile::ReadString(LPSTR buffer, UINT max)
{
    if (buffer == nullptr || max == 0)
        AfxThrowInvalidArgException();
    UINT n = 0;
    int c = -1;
    // The space test comes first, so a full buffer doesn't consume another byte.
    while (n + 1 < max && (c = NextByte()) >= 0)
    {
        if (m_text && c == '\r')
        {
            int next = NextByte();
            if (next == '\n')
                c = next;
            else if (next >= 0)
                --m_aheadPos; // not a line end: keep the byte for later
        }
        buffer[n++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    buffer[n] = 0;
    return n == 0 ? nullptr : buffer;
}

// Adds no newline of its own; in text mode "a\n" goes out as three bytes, with a carriage return
// before the line feed.
void CStdioFile::WriteString(LPCSTR text)
{
    if (text == nullptr)
        AfxThrowInvalidArgException();
    std::string out;
    for (const char* p = text; *p; ++p)
    {
        if (m_text && *p == '\n')
            out += '\r';
        out += *p;
    }
    Write(out.data(), static_cast<UINT>(out.size()));
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    UINT done = 0;
    auto* out = static_cast<char*>(buffer);
    while (done < count && m_aheadPos < m_ahead.size())
        out[done++] = m_ahead[m_aheadPos++];
    // The buffer is exhausted here, so the handle's pointer matches the caller's place and the
    // rest can be read directly.
    if (done < count)
        done += CFile::Read(out + done, count - done);
    return done;
}

void CStdioFile::Write(const void* buffer, UINT count)
{
    DropReadAhead();
    CFile::Write(buffer, count);
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from)
{
    // Needed above all for seeks from the current place, which would otherwise count from the end
    // of the block.
    DropReadAhead();
    return CFile::Seek(offset, from);
}

ULONGLONG CStdioFile::GetPosition() const
{
    return CFile::GetPosition() - (m_ahead.size() - m_aheadPos);
}

ULONGLONG CStdioFile::GetLength() const
{
    return CFile::GetLength();
}

void CStdioFile::Flush()
{
    CFile::Flush();
}

void CStdioFile::Close()
{
    m_ahead.clear();
    m_aheadPos = 0;
    CFile::Close();
}

void CStdioFile::Abort()
{
    m_ahead.clear();
    m_aheadPos = 0;
    CFile::Abort();
}

CMemFile::CMemFile(UINT growBytes) : m_growBytes(growBytes) {}

CMemFile::CMemFile(BYTE* buffer, UINT size, UINT growBytes) : m_growBytes(growBytes)
{
    Attach(buffer, size, growBytes);
}

CMemFile::~CMemFile()
{
    Close();
}

void CMemFile::Attach(BYTE* buffer, UINT size, UINT growBytes)
{
    Close();
    m_buffer = buffer;
    m_bufferSize = size;
    m_growBytes = growBytes;
    // With growBytes 0 the buffer is a file of fixed capacity that already holds size bytes;
    // otherwise it is room for a file that starts empty.
    m_fileSize = growBytes == 0 ? size : 0;
    m_position = 0;
    m_autoDelete = false;
}

// The buffer passes to the caller and the sizes are reset, so the length has to be noted
// beforehand.
BYTE* CMemFile::Detach()
{
    BYTE* b = m_buffer;
    m_buffer = nullptr;
    m_bufferSize = m_fileSize = m_position = 0;
    m_autoDelete = true;
    return b;
}

void CMemFile::Grow(size_t newSize)
{
    if (newSize <= m_bufferSize)
        return;
    if (m_growBytes == 0)
        AfxThrowMemoryException();
    size_t size = m_bufferSize;
    // Grows in whole steps: from 0 with steps of 1024, a need of 1500 bytes gives 2048.
    while (size < newSize)
        size += m_growBytes;
    // An attached buffer that may grow must come from malloc, since realloc takes it over. On
    // failure the old block and its contents remain in place.
    auto* b = static_cast<BYTE*>(std::realloc(m_buffer, size));
    if (b == nullptr)
        AfxThrowMemoryException();
    m_buffer = b;
    m_bufferSize = size;
    m_autoDelete = true;
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    // Seek may leave the position beyond the end; reading there returns 0.
    if (m_position >= m_fileSize || count == 0)
        return 0;
    size_t n = std::min(static_cast<size_t>(count), m_fileSize - m_position);
    std::memcpy(buffer, m_buffer + m_position, n);
    m_position += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    size_t end = m_position + count;
    Grow(end);
    // Fills the gap left by such a seek: with size 10 and position 15, bytes 10 to 14 become zero.
    if (m_position > m_fileSize)
        std::memset(m_buffer + m_fileSize, 0, m_position - m_fileSize);
    std::memcpy(m_buffer + m_position, buffer, count);
    m_position = end;
    if (end > m_fileSize)
        m_fileSize = end;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    LONGLONG base = from == begin     ? 0
                    : from == current ? static_cast<LONGLONG>(m_position)
                                      : static_cast<LONGLONG>(m_fileSize);
    LONGLONG target = base + offset;
    if (target < 0 || from > end)
        AfxThrowFileException(CFileException::badSeek);
    m_position = static_cast<size_t>(target);
    return m_position;
}

void CMemFile::SetLength(ULONGLONG newLength)
{
    Grow(static_cast<size_t>(newLength));
    if (newLength > m_fileSize)
        std::memset(m_buffer + m_fileSize, 0, static_cast<size_t>(newLength) - m_fileSize);
    // Shrinking keeps the buffer, so the zero fill above also clears old bytes when the file is
    // extended again.
    m_fileSize = static_cast<size_t>(newLength);
    if (m_position > m_fileSize)
        m_position = m_fileSize;
}

void CMemFile::Close()
{
    if (m_autoDelete)
        std::free(m_buffer);
    m_buffer = nullptr;
    m_bufferSize = m_fileSize = m_position = 0;
    m_autoDelete = true;
}

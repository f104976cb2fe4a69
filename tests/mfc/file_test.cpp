// CFile, CStdioFile and CMemFile.
#include <gtest/gtest.h>
#include <mfc/afx.h>
#include <string>
#include <testkit.h>
#include <win32/paths.h>

namespace
{
TEST(CFile, WritesReadsSeeksAndTruncates)
{
    testkit::TempDrive drive;
    CFile f;
    ASSERT_TRUE(f.Open("C:\\data.bin", CFile::modeCreate | CFile::modeReadWrite));
    f.Write("hello world", 11);
    EXPECT_EQ(f.GetLength(), 11u);
    // Seek returns the new position from the start: 11 - 5 = 6.
    EXPECT_EQ(f.Seek(-5, CFile::end), 6u);
    // Zeroed because Read adds no terminator; the five bytes need one for the string comparison.
    char buf[16] = {};
    EXPECT_EQ(f.Read(buf, 16), 5u);
    EXPECT_STREQ(buf, "world");
    // Reading at the end returns 0 and does not throw.
    EXPECT_EQ(f.Read(buf, 16), 0u);
    // The position is still 11 here, so this also cuts the file below the current position.
    f.SetLength(5);
    EXPECT_EQ(f.GetLength(), 5u);
    EXPECT_STREQ(f.GetFileName(), "data.bin");
    EXPECT_STREQ(f.GetFileTitle(), "data");
    f.Close();
    EXPECT_EQ(drive.ReadFile("data.bin"), "hello");
    // modeNoTruncate keeps the content.
    CFile g("C:\\data.bin", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    EXPECT_EQ(g.GetLength(), 5u);
}

TEST(CFile, FailuresCarryTheWindowsCause)
{
    testkit::TempDrive drive;
    CFileException e;
    CFile f;
    EXPECT_FALSE(f.Open("C:\\missing.txt", CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(e.m_lOsError, ERROR_FILE_NOT_FOUND);
    EXPECT_STREQ(e.m_strFileName, "C:\\missing.txt");
    // The same exception object is passed again, so the message read further down belongs to this
    // second failure.
    EXPECT_FALSE(f.Open("C:\\no\\such\\dir\\x.txt", CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::badPath);
    // A constructor and Remove have no result to report failure with, so they throw.
    EXPECT_EQ(testkit::CauseOf<CFileException>([] { CFile g("C:\\missing.txt", CFile::modeRead); }),
              CFileException::fileNotFound);
    EXPECT_EQ(testkit::CauseOf<CFileException>([] { CFile::Remove("C:\\missing.txt"); }),
              CFileException::fileNotFound);
    // The message names the file as the user knows it: its native path.
    char text[400];
    ASSERT_TRUE(e.GetErrorMessage(text, sizeof text));
    EXPECT_NE(std::string(text).find(win32::NativePath("C:\\no\\such\\dir\\x.txt")), std::string::npos)
        << text;
    EXPECT_EQ(std::string(text).find("C:\\"), std::string::npos) << text;
}

// Leaves the stack below the caller full of non-zero bytes, as earlier calls may.
void SoilStack()
{
    // volatile keeps the compiler from dropping stores that nothing reads.
    volatile char junk[8192];
    for (size_t i = 0; i < sizeof junk; ++i)
        junk[i] = 'x';
}

TEST(CFile, StatusOfANameThatCannotBeMadeFullIsRefusedWithoutAName)
{
    testkit::TempDrive drive;
    // Three characters of root plus MAX_PATH more exceed the MAX_PATH limit by themselves.
    const std::string tooLong = "C:\\" + std::string(MAX_PATH, 'n');
    // The cast gives the null pointer the same type as the other names; the list could not be
    // deduced otherwise.
    for (const char* name : {"", static_cast<const char*>(nullptr), tooLong.c_str()})
    {
        // Soiled before status is declared: a name field left unwritten is then likely to show up
        // as x bytes and not pass as empty by luck.
        SoilStack();
        CFileStatus status;
        EXPECT_FALSE(CFile::GetStatus(name, status));
        EXPECT_STREQ(status.m_szFullName, "");
    }
    drive.WriteFile("x.vlb", "x");
    CFileStatus status;
    EXPECT_TRUE(CFile::GetStatus("C:\\x.vlb", status));
    EXPECT_STREQ(status.m_szFullName, "C:\\x.vlb");
}

TEST(CFileException, WindowsErrorsMapToCauses)
{
    const std::pair<LONG, int> table[] = {
        {ERROR_SUCCESS, CFileException::none},
        {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
        {ERROR_PATH_NOT_FOUND, CFileException::badPath},
        {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
        {ERROR_ACCESS_DENIED, CFileException::accessDenied},
        {ERROR_INVALID_HANDLE, CFileException::invalidFile},
        {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
        {ERROR_DIR_NOT_EMPTY, CFileException::directoryFull},
        {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
        {ERROR_IO_DEVICE, CFileException::hardIO},
        {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
        {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
        {ERROR_DISK_FULL, CFileException::diskFull},
        {ERROR_HANDLE_EOF, CFileException::endOfFile},
        {ERROR_NOT_SUPPORTED, CFileException::genericException},
    };
    // The error number is streamed so that a failure names its row. ERROR_NOT_SUPPORTED stands for
    // codes that fall back to genericException.
    for (auto [os, cause] : table)
        EXPECT_EQ(CFileException::OsErrorToException(os), cause) << os;
}

TEST(CStdioFile, LinesInTextModeEndInCrLf)
{
    testkit::TempDrive drive;
    {
        // The inner scope closes the file before its bytes are compared.
        CStdioFile f("C:\\lines.txt", CFile::modeCreate | CFile::modeWrite);
        f.WriteString("one\ntwo\n\nlast");
    }
    EXPECT_EQ(drive.ReadFile("lines.txt"), "one\r\ntwo\r\n\r\nlast");
    drive.WriteFile("mixed.txt", "a\r\nb\nc");
    CStdioFile f("C:\\mixed.txt", CFile::modeRead);
    CString line;
    std::vector<std::string> lines;
    // The line end, CR LF or bare LF, is stripped, and a last line without one still counts as a
    // line.
    while (f.ReadString(line))
        lines.emplace_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c"}));
    f.SeekToBegin();
    // Room for two characters and the terminator: the a and the newline that CR LF was turned
    // into.
    char buf[3];
    EXPECT_STREQ(f.ReadString(buf, 3), "a\n");
    // The position counts bytes in the file, a, CR and LF, although the buffer got two characters.
    EXPECT_EQ(f.GetPosition(), 3u);
}

TEST(CMemFile, GrowsAndReadsBack)
{
    // 16 is the step by which the memory grows, so writing 100 bytes has to enlarge it.
    CMemFile m(16);
    std::string data(100, 'k');
    m.Write(data.data(), 100);
    m.Seek(120, CFile::begin);
    m.Write("x", 1); // the gap reads as zeros
    EXPECT_EQ(m.GetLength(), 121u);
    m.Seek(99, CFile::begin);
    // Filled with ones so that a zero found afterwards must have come from Read.
    char buf[4] = {1, 1, 1, 1};
    // Offset 99 holds the last k; offsets 100 to 102 lie in the gap before the x at 120.
    EXPECT_EQ(m.Read(buf, 4), 4u);
    EXPECT_EQ(buf[0], 'k');
    EXPECT_EQ(buf[1], 0);
    EXPECT_EQ(testkit::CauseOf<CFileException>([&] { m.Seek(-1, CFile::begin); }), CFileException::badSeek);
    BYTE fixed[4];
    // A buffer attached without a growth step cannot be enlarged, so the fifth byte throws.
    CMemFile attached(fixed, 4);
    attached.Write("abcd", 4);
    EXPECT_TRUE(testkit::Throws<CMemoryException>([&] { attached.Write("e", 1); }));
}
} // namespace

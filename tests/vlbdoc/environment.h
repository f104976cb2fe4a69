// The program's surroundings for the document tests: the English text library, product family 23 (records
// end with "<eor>"), the concrete rules started, no automatic test mode; and archives in memory.
#pragma once

#include <gtest/gtest.h>
#include <krlib/krlib.h>
#include <mfc/afx.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#include <vlbdoc/VelbarnDoc.h>

namespace doctest
{
class ProgramEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        HMODULE module = LoadLibraryA("krvlbte.dll");
        ASSERT_NE(module, nullptr) << "the English text library is built beside the tests";
        KRLIB_SetTxtLib(module);
        MV_SettingSetCurrentFamilie(23);
    }
};

// The bytes a document stores.
inline std::string Store(CVelbarnDoc& doc)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        doc.Serialize(ar);
        ar.Close();
    }
    const auto size = static_cast<size_t>(file.GetLength());
    std::string bytes(size, '\0');
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(size));
    return bytes;
}

// Loads the bytes into the document; exceptions of the framework go to the caller.
inline void Load(CVelbarnDoc& doc, const std::string& bytes)
{
    CMemFile file(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    doc.Serialize(ar);
}

// The offset of the first byte in which two files differ, -1 when they are the same.
inline long FirstDifference(const std::string& a, const std::string& b)
{
    if (a == b)
        return -1;
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

// A generator of combinations installed for the life of the object.
class InstalledGenerator
{
public:
    explicit InstalledGenerator(CCombinationGenerator* g) : m_previous(CCombinaties::SetGenerator(g)) {}
    ~InstalledGenerator() { CCombinaties::SetGenerator(m_previous); }
    InstalledGenerator(const InstalledGenerator&) = delete;
    InstalledGenerator& operator=(const InstalledGenerator&) = delete;

private:
    CCombinationGenerator* m_previous;
};

// Loads and answers the message of the CMvException that refused the file ("" when it loaded).
std::string LoadError(CVelbarnDoc& doc, const std::string& bytes);
// A project file that a tool writes: its name and the maker of its bytes.
struct ProjectFile
{
    std::string name;
    std::function<std::string()> bytes;
};

// A new project filled in by fill, as the program stores it.
inline ProjectFile Stored(const char* name, void (*fill)(CVelbarnDoc&))
{
    return {name, [fill]
            {
                CVelbarnDoc doc;
                fill(doc);
                return Store(doc);
            }};
}

// The main of a tool that writes project files into a folder ("TOOL FOLDER"), with the English text library
// and family 23 as the program has them. 0 when every file was written.
inline int WriteProjectFiles(int argc, char** argv, const char* tool, const std::vector<ProjectFile>& files)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s FOLDER\n", tool);
        return 2;
    }
    HMODULE module = LoadLibraryA("krvlbte.dll");
    if (module == nullptr)
    {
        std::fprintf(stderr, "the English text library is not beside the program\n");
        return 1;
    }
    KRLIB_SetTxtLib(module);
    MV_SettingSetCurrentFamilie(23);
    for (const ProjectFile& file : files)
    {
        const std::string path = std::string(argv[1]) + "/" + file.name;
        std::ofstream out(path, std::ios::binary);
        out << file.bytes();
        if (!out.flush())
        {
            std::fprintf(stderr, "%s cannot be written\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
} // namespace doctest

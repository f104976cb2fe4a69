// The project file of a run: its name, its reference file and the outputs of the shell verbs.
#include <krio/mvtest.h>
#include <krio/projectfile.h>
#include <krlib/krlib.h>

namespace
{
bool TestRunOrVerbPending()
{
    return KRLIB_GetMorvaTestAuto() || KRLIB_GetShellVerbs()->flags[KRLIB_SHELLVERB_PENDING] != 0;
}

// The object registers itself with the general library, which hands it out as the shell verbs' one.
struct Register
{
    Register()
    {
        CMvProjectFile& file = MvShellVerbsProjectFile();
        krlib::RegisterShellVerbsProjectFile(&file, &file);
    }
    ~Register() { krlib::RegisterShellVerbsProjectFile(nullptr, nullptr); }
} g_register;
} // namespace

CMvProjectFile& MvShellVerbsProjectFile()
{
    static CMvProjectFile file;
    return file;
}

void CMvProjectFile::SetProjectFile(LPCTSTR path, BOOL refresh)
{
    m_projectFile = path ? path : "";
    if (refresh)
        Refresh();
}

CString CMvProjectFile::GetResultSuffix(unsigned kind)
{
    switch (kind)
    {
    case 13:
        return "_model";
    case 14:
        return "_mechanics";
    case 15:
        return "_concrete";
    case 16:
        return "_steel";
    default:
        return "";
    }
}

CString& CMvProjectFile::GetReferenceFile()
{
    if (TestRunOrVerbPending() && m_referenceFile.IsEmpty())
        m_referenceFile = KRLIB_GetMorvaTestRefFile();
    return m_referenceFile;
}

CString CMvProjectFile::PlaceForTestRun(const CString& name)
{
    if (name.IsEmpty() || !TestRunOrVerbPending())
        return name;
    CCPPath reference(KRLIB_GetShellVerbsProjectFile() != nullptr
                          ? KRLIB_GetShellVerbsProjectFile()->GetReferenceFile()
                          : GetReferenceFile());
    CCPPath own(name);
    return reference.GetDirectoryPath() + own.GetFileName();
}

void CMvProjectFile::Refresh()
{
    m_path.SetPath(m_projectFile, false, false);
    m_referenceFile = KRLIB_GetMorvaTestRefFile();
    if (m_referenceFile.IsEmpty() && !m_projectFile.IsEmpty())
    {
        // The names exactly as given: two names that differ in case are two files.
        const CString tests = MVTEST_GetSourceTestsDir(MV_SettingGetCurrentFamilie());
        CString results;
        MVTEST_GetResultsForTestsDir(results, tests);
        MVTEST_GetReferenceFilePath(m_referenceFile, m_projectFile, tests, results);
    }
    CString project = m_projectFile.IsEmpty() ? CString() : m_path.GetFullPath();
    auto derived = [&](const CString& extension)
    { return project.IsEmpty() ? CString() : PlaceForTestRun(MvReplaceExtension(project, extension)); };
    m_rtfFile = derived("rtf");
    m_dxfFile = derived("dxf");
    m_textFile = derived("txt");
    m_csvFile = derived("csv");
    m_name3.Empty();
    m_name11.Empty();
    m_name12.Empty();
    m_modelFile = derived(GetResultSuffix(13) + ".xml");
    m_mechanicsFile = derived(GetResultSuffix(14) + ".xml");
    m_concreteFile = derived(GetResultSuffix(15) + ".xml");
    m_steelFile = derived(GetResultSuffix(16) + ".xml");
    m_exportFile.Empty();
    if (!project.IsEmpty())
        m_exportFile = PlaceForTestRun(m_path.GetDirectoryPath() + m_path.GetFileTitle() + "_export." +
                                       m_path.GetExtension());
}

CString CMvProjectFile::GetFileName(unsigned kind)
{
    switch (kind)
    {
    case 1:
        return m_projectFile;
    case 2:
        return GetReferenceFile();
    case 3:
        return m_name3;
    case 4:
        return m_rtfFile;
    case 5:
        return m_textFile;
    case 6:
        return m_csvFile;
    case 11:
        return m_name11;
    case 12:
        return m_name12;
    case 13:
        return m_modelFile;
    case 14:
        return m_mechanicsFile;
    case 15:
        return m_concreteFile;
    case 16:
        return m_steelFile;
    case 19:
        return m_dxfFile;
    case 20:
        return m_exportFile;
    default:
        return CString();
    }
}

void CMvProjectFile::SetShellVerbsProject(const char* path)
{
    SetProjectFile(path, TRUE);
}

void CMvProjectFile::SetShellVerbsOutputFile(int kind, const char* path)
{
    CString name(path ? path : "");
    if (kind == 4)
        m_rtfFile = name;
    else if (kind == 5)
        m_textFile = name;
    else if (kind == 6)
        m_csvFile = name;
}

void CMvProjectFile::SetShellVerbsPrinter(const char* printer)
{
    m_printer = printer ? printer : "";
}

void CMvProjectFile::SetShellVerbsOutputProject(const char* path)
{
    m_outputProject = path ? path : "";
}

// CMvProjectFile: the project file of a test run or of the shell verbs, and the names of everything a
// run makes of it, by kind: 1 project, 2 reference, 4 RTF, 5 text, 6 CSV, 13-16 the XML results
// ("_model", "_mechanics", "_concrete", "_steel"), 19 DXF, 20 export; 3, 11 and 12 are kept empty. In
// the automatic test mode and while a shell verb is pending, every output lies beside the reference
// file.
#pragma once

#include <krlib/shellverbs.h>
#include <mfc/afx.h>
#include <mvmfc/CPPath.h>

class CMvProjectFile : public krlib::ShellVerbsTarget
{
public:
    CMvProjectFile() = default;
    ~CMvProjectFile() override = default;

    void SetProjectFile(LPCTSTR path, BOOL refresh);
    void Refresh();
    CString GetFileName(unsigned kind);
    CString& GetReferenceFile();
    CString& GetTextOutputFile() { return m_textFile; }
    CString& GetExportFile() { return m_exportFile; }
    CString GetProjectFileName() const { return m_projectFile; }
    CString GetOutputFileName() const { return m_textFile; }
    CString GetRtfFileName() const { return m_rtfFile; }
    CString GetPrinterName() const { return m_printer; }
    CString GetOutputProjectFileName() const { return m_outputProject; }
    void SetOutputType(int type) { m_outputType = type; }
    int GetOutputType() const { return m_outputType; }
    static CString GetResultSuffix(unsigned kind);

    // The names the shell verbs give (the general library detects them).
    void SetShellVerbsProject(const char* path) override;
    void SetShellVerbsOutputFile(int kind, const char* path) override;
    void SetShellVerbsPrinter(const char* printer) override;
    void SetShellVerbsOutputProject(const char* path) override;

private:
    CString PlaceForTestRun(const CString& name);

    CString m_projectFile; // 1
    CString m_name11, m_name12;
    CCPPath m_path;
    CString m_referenceFile;                  // 2
    CString m_rtfFile, m_textFile, m_csvFile; // 4, 5, 6
    CString m_name3;
    CString m_modelFile, m_mechanicsFile, m_concreteFile, m_steelFile; // 13-16
    CString m_dxfFile, m_exportFile;                                   // 19, 20
    int m_outputType = 0;
    CString m_printer;
    CString m_outputProject;
};

// The object that KRLIB_GetShellVerbsProjectFile hands out.
CMvProjectFile& MvShellVerbsProjectFile();

// The program's command line: the project file, the host-link switches, the switches of the automatic
// test mode and the language, read from the general library's arguments.
#pragma once

#include <mfc/afxcoll.h>
#include <mfc/afxdocview.h>

class CMvApplicationInfo;

class CMvCommandLineInfo : public CCommandLineInfo
{
public:
    CMvCommandLineInfo();

    // The framework's form: flags go into the flag map, then the framework's own parsing.
    void ParseParam(const char* param, BOOL flag, BOOL last) override;
    // One argument (a flag without its "/" or "-"): switches into the application information and the
    // test parameters, the file name and the shell command into this record.
    virtual void ParseParam(const char* param, BOOL flag, BOOL last, CMvApplicationInfo* info);

    CString m_strPendingOption;
    CMapStringToString m_mapFlags;
    CString m_strLastFlag;

private:
    void ParseFlag(CString flag, CMvApplicationInfo* info);
    void ParsePlain(const char* param, CMvApplicationInfo* info);
    void TakeOption(const CString& option, const CString& value, CMvApplicationInfo* info);
};

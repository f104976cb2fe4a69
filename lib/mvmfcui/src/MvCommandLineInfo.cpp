// The program's command line (switches of the host link, the automatic test mode and the language).
#include <mvmfc/MvCommandLineInfo.h>

#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvException.h>

CMvCommandLineInfo::CMvCommandLineInfo() : m_mapFlags(10) {}

void CMvCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last)
{
    if (flag)
    {
        m_mapFlags.SetAt(param, "TRUE");
        m_strLastFlag = param;
    }
    else if (!m_strLastFlag.IsEmpty())
    {
        m_mapFlags.SetAt(m_strLastFlag, param);
        m_strLastFlag.Empty();
    }
    CCommandLineInfo::ParseParam(param, flag, last);
}

void CMvCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last, CMvApplicationInfo* info)
{
    m_nShellCommand = FileNew;
    try
    {
        if (flag)
            ParseFlag(param, info);
        else
            ParsePlain(param, info);
    }
    catch (CMvException* e)
    {
        e->Report(nullptr);
        e->Delete();
        return;
    }
    if (last && m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
        m_nShellCommand = FileOpen;
}

void CMvCommandLineInfo::TakeOption(const CString& option, const CString& value, CMvApplicationInfo* info)
{
    if (option == "i")
        m_strFileName = value;
    else if (option == "o")
        info->SetKoppelingUitvoerBestand(value);
    else if (option == "d")
        info->SetKoppelingDataBestand(value);
    else
        return; // unrecognised: the option stays pending
    m_strPendingOption.Empty();
}

void CMvCommandLineInfo::ParseFlag(CString flag, CMvApplicationInfo* info)
{
    CString lower = flag;
    lower.MakeLower();
    const bool automatic = info->IsMorvaTestAuto();
    if (lower == "w")
        info->SetKoppeling(1);
    else if (lower == "i" || lower == "o")
        m_strPendingOption = lower;
    else if (lower == "rtf")
        info->SetKoppelingRtf(1);
    else if (lower == "mvtestio")
        info->SetMorvaTestIO(1);
    else if (lower == "mvtestgui")
        info->SetMorvaTestGui(1);
    else if (lower == "mvtestauto")
        info->SetMorvaTestAuto(1);
    else if (lower == "overwrite=yes")
    {
        if (automatic)
            info->SetMorvaTestOverwrite(1);
    }
    else if (lower == "overwrite=no")
    {
        if (automatic)
            info->SetMorvaTestOverwrite(0);
    }
    else if (lower == "batch")
    {
        if (automatic)
            info->SetMorvaTestBatch(1);
    }
    // A switch's name in any case; a path as given (two names that differ in case are two files).
    else if (lower.Find("testpath") >= 0)
    {
        if (automatic)
            info->SetMorvaTestPath(flag.Mid(9));
    }
    else if (lower.Find("resultpath") >= 0)
    {
        if (automatic)
            info->SetMorvaTestResultPath(flag.Mid(11));
    }
    else if (lower == "taal=n")
        info->SetTaalLetter("N");
    else if (lower == "taal=d")
        info->SetTaalLetter("D");
    else if (lower == "taal=e")
        info->SetTaalLetter("E");
    else if (lower == "frm")
        info->SetFrmMode(1);
    else if (lower == "frmklein")
        info->SetFrmKleinMode(1);
    else if (flag.GetLength() >= 3 && (flag[1] == '=' || flag[1] == ':'))
    {
        m_strPendingOption = lower.Left(1);
        TakeOption(m_strPendingOption, flag.Mid(2), info);
    }
    // Anything else is an unrecognised option, which is ignored.
}

void CMvCommandLineInfo::ParsePlain(const char* param, CMvApplicationInfo* info)
{
    if (m_strPendingOption == "i" || m_strPendingOption == "o" || m_strPendingOption == "d")
        TakeOption(m_strPendingOption, param, info);
    else if (m_strPendingOption.IsEmpty() && m_strFileName.IsEmpty())
        m_strFileName = param;
    // Otherwise an unrecognised option, ignored.
}

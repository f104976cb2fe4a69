// The application base as the host of an automatic test run: the run itself is CMorvaTest's.
#include <mvmfc/MvWinApp.h>

#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvDocument.h>
#include <mvmfc/MvProgressWnd.h>

BOOL CMvWinApp::RunMorvaTest()
{
    m_MorvaTest.SetHost(this);
    // FALSE when the run could not start, stopped before its last project, left a project untested or a
    // project failed (the program then ends with status 1).
    return m_MorvaTest.Run(GetMvApplicationInfo()) && m_MorvaTest.IsFinished() &&
                   m_MorvaTest.GetUntestedCount() == 0 && m_MorvaTest.GetFailedCount() == 0
               ? TRUE
               : FALSE;
}

void CMvWinApp::StartMorvaTest()
{
    m_MorvaTest.Prepare();
    OnMorvaTestStarted();
}

void CMvWinApp::EndMorvaTest()
{
    m_MorvaTest.Finish();
    OnMorvaTestEnding();
}

HWND CMvWinApp::GetMorvaTestMainWindow()
{
    return m_pMainWnd != nullptr ? m_pMainWnd->GetSafeHwnd() : nullptr;
}

bool CMvWinApp::GetMorvaTestDocument(short& norm, int& fileVersion)
{
    auto* document = dynamic_cast<CMvDocument*>(m_pDocument);
    if (document == nullptr)
        return false;
    norm = document->GetNorm();
    fileVersion = document->GetFileVersion();
    return true;
}

void CMvWinApp::SetMorvaTestDocumentUnmodified()
{
    if (m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag(FALSE);
}

BOOL CMvWinApp::SaveMorvaTestDocument(LPCTSTR path)
{
    return m_pDocument != nullptr && m_pDocument->DoSave(path, TRUE);
}

int CMvWinApp::CalculateMorvaTest()
{
    return -1;
}

void CMvWinApp::RepaintMorvaTestWindow()
{
    if (m_pMainWnd != nullptr)
        m_pMainWnd->UpdateWindow();
}

BOOL CMvWinApp::ReopenMorvaTestLanguage(int language)
{
    return InitTaal(language, m_fTaalVersion, m_strTaalPattern, m_strRelInfoExport, m_strTaalExport);
}

void CMvWinApp::CreateMorvaTestProgress(int files)
{
    m_pMorvaTestProgress = std::make_unique<CMvProgressWnd>(m_pMainWnd, "Morvatest", 1, 0, files, 1);
    m_pMorvaTestProgress->Start();
    m_pMorvaTestProgress->EnsureVisible();
}

void CMvWinApp::SetMorvaTestProgress(int position)
{
    if (m_pMorvaTestProgress)
        m_pMorvaTestProgress->SetPos(position);
}

void CMvWinApp::SetMorvaTestProgressStatus(LPCTSTR text)
{
    if (m_pMorvaTestProgress)
        m_pMorvaTestProgress->SetStatusFormat("%s", text);
}

bool CMvWinApp::IsMorvaTestCancelRequested()
{
    return m_pMorvaTestProgress && m_pMorvaTestProgress->IsCancelRequested();
}

void CMvWinApp::DestroyMorvaTestProgress()
{
    if (m_pMorvaTestProgress)
        m_pMorvaTestProgress->Close(FALSE);
    m_pMorvaTestProgress.reset();
}

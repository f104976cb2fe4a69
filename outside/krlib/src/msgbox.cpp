// The one message-box service, and the library's message-box entries that lead to it.
#include "internal.h"

#include <krlib/krlib.h>
#include <krlib/msgbox.h>
#include <win32/msgbox.h>
#include <win32/resources.h>

namespace
{
BOOL g_questionsAllowed = TRUE;
// A nonzero value overrides a "no" from KRLIB_AreQuestionsAllowed, both in ShowMessageBox and in
// the text form of MvMessageBoxAfx.
int g_forceOn = 0;
int g_bcgStyle = 0;
// Not owned: whoever sets a presenter keeps it alive until another one, or null, takes its place.
// While it is null no box appears and callers get the default answer for the box type.
krlib::MessageBoxPresenter* g_presenter = nullptr;
krlib::UnshownMessageSink g_unshown = nullptr;

int Handler(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    return krlib::ShowMessageBox(owner, text, caption, type);
}

// Every box of the platform layer goes through the service from the moment this library is loaded.
struct InstallHandler
{
    InstallHandler() { win32::SetMessageBoxHandler(&Handler); }
} g_install;
} // namespace

BOOL KRLIB_AreQuestionsAllowed()
{
    if (!g_questionsAllowed || KRLIB_GetMorvaTestAuto() || krlib::ShellVerbsSilent())
        return FALSE;
    return TRUE;
}

void KRLIB_SetQuestionsAllowed(BOOL allowed)
{
    g_questionsAllowed = allowed;
}

int isMessageBoxOn()
{
    return g_forceOn;
}

int ForceMessageBoxOnOff(int on)
{
    g_forceOn = on;
    return g_forceOn;
}

void KRLIB_SetMessageBoxOn(int on)
{
    g_forceOn = on;
}

int MvMessageBoxAfx(LPCSTR text, UINT type, UINT)
{
    // In an automatic test without the override the answer is 0, and neither the presenter nor the
    // sink for unshown messages hears of the box.
    if (KRLIB_GetMorvaTestAuto() && isMessageBoxOn() == 0)
        return 0;
    return krlib::ShowMessageBox(nullptr, text, nullptr, type);
}

int MvMessageBoxAfx(UINT textId, UINT type, UINT helpId)
{
    char text[1024] = {};
    // The text library goes first; when it is not loaded or lacks the string, the null module
    // makes LoadStringA look in the program's own resources. Texts are cut at 1023 characters.
    if (KRLIB_GetTxtLib() == nullptr || LoadStringA(KRLIB_GetTxtLib(), textId, text, sizeof text) == 0)
        LoadStringA(nullptr, textId, text, sizeof text);
    return MvMessageBoxAfx(text, type, helpId);
}

int MvMessageBoxRegular(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    return krlib::ShowMessageBox(owner, text, caption, type);
}

int MvMessageBoxRegular(LPCSTR text, LPCSTR caption, UINT type)
{
    return krlib::ShowMessageBox(nullptr, text, caption, type);
}

int MvMessageBoxRegularA(LPCSTR text, LPCSTR caption, UINT type)
{
    return krlib::ShowMessageBox(nullptr, text, caption, type);
}

int KRLIB_Intern_BCG_MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    // The caller has already asked whether questions are allowed; the box is shown as asked.
    if (g_presenter == nullptr)
        return krlib::DefaultMessageBoxAnswer(type);
    return g_presenter->Show(owner, text ? text : "", caption ? caption : KRLIB_GetProductName(), type);
}

void KRLIB_SetBcgStyle(int theme)
{
    g_bcgStyle = theme;
}

int KRLIB_GetBcgStyle()
{
    return g_bcgStyle;
}

namespace krlib
{
MessageBoxPresenter* SetMessageBoxPresenter(MessageBoxPresenter* presenter)
{
    MessageBoxPresenter* old = g_presenter;
    g_presenter = presenter;
    return old;
}

UnshownMessageSink SetUnshownMessageSink(UnshownMessageSink sink)
{
    UnshownMessageSink old = g_unshown;
    g_unshown = sink;
    return old;
}

void PassUnshownMessage(const char* text, const char* caption, UINT type)
{
    if (g_unshown != nullptr)
        g_unshown(text ? text : "", caption ? caption : KRLIB_GetProductName(), type);
}

int DefaultMessageBoxAnswer(UINT type)
{
    return win32::DefaultMessageBoxAnswer(type);
}

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    // With questions switched off and g_forceOn at 1 the first test fails but the second holds, so
    // the box is shown. With both failing, the message goes to the sink and the caller gets the
    // default answer.
    bool show = KRLIB_AreQuestionsAllowed() == 1 || isMessageBoxOn() != 0;
    if (!show)
        PassUnshownMessage(text, caption, type);
    if (!show || g_presenter == nullptr)
        return DefaultMessageBoxAnswer(type);
    return g_presenter->Show(owner, text ? text : "", caption ? caption : KRLIB_GetProductName(), type);
}

// Installing itself returns the presenter it replaces, which the destructor puts back. Nested
// recorders must therefore end in reverse order of their creation, or a finished one would become
// the presenter again.
MessageBoxRecorder::MessageBoxRecorder() : m_previous(SetMessageBoxPresenter(this)) {}

MessageBoxRecorder::~MessageBoxRecorder()
{
    SetMessageBoxPresenter(m_previous);
}

int MessageBoxRecorder::Show(HWND, const char* text, const char* caption, UINT type)
{
    int answer = DefaultMessageBoxAnswer(type);
    if (!m_script.empty())
    {
        // Scripted answers are used up in order, one per box; once the script is empty, each box
        // gets its default answer.
        answer = m_script.front();
        m_script.pop_front();
    }
    m_boxes.push_back({text, caption, type, answer});
    return answer;
}
} // namespace krlib

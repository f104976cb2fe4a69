// The one message-box service. Every box of the program (MvMessageBox..., AfxMessageBox, MessageBoxA)
// ends here: when questions are not allowed the default answer is returned; otherwise the installed
// presenter shows the box (Qt boxes in the GUI, a scripted recorder in tests); with none installed the
// default answer is returned too.
#pragma once

#include <deque>
#include <string>
#include <vector>
#include <win32/types.h>

namespace krlib
{
class MessageBoxPresenter
{
public:
    virtual ~MessageBoxPresenter() = default;
    // Shows the box and returns the id of the button chosen. caption is never null.
    virtual int Show(HWND owner, const char* text, const char* caption, UINT type) = 0;
};

// Installs a presenter (null: none) and returns the previous one.
MessageBoxPresenter* SetMessageBoxPresenter(MessageBoxPresenter* presenter);

// The service entry: shows or answers one box. A null caption is the product name.
int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type);

// The answer of a box that is not shown, by its button group.
int DefaultMessageBoxAnswer(UINT type);

// Receives every box that the service answers without showing it (questions off), so that a run
// without a user can still tell what went wrong; returns the previous receiver.
using UnshownMessageSink = void (*)(const char* text, const char* caption, UINT type);
UnshownMessageSink SetUnshownMessageSink(UnshownMessageSink sink);
// Hands a box that its caller does not show (questions off) to the receiver.
void PassUnshownMessage(const char* text, const char* caption, UINT type);

// A presenter for tests: records every box and answers from a script, then with the default answer.
// Installs itself for its lifetime.
class MessageBoxRecorder : public MessageBoxPresenter
{
public:
    struct Box
    {
        std::string text;
        std::string caption;
        UINT type;
        int answer;
    };

    MessageBoxRecorder();
    ~MessageBoxRecorder() override;
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    void Answer(int id) { m_script.push_back(id); }
    const std::vector<Box>& Boxes() const { return m_boxes; }
    int Show(HWND owner, const char* text, const char* caption, UINT type) override;

private:
    MessageBoxPresenter* m_previous;
    std::deque<int> m_script;
    std::vector<Box> m_boxes;
};
} // namespace krlib

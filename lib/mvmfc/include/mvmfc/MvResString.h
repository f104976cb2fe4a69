// The two parts of a command's string resource, "prompt\ntool tip", from the current resource module
// (the text library once it is bound, else the program file), and the tool-tip lookup they fall back
// on when a command has no string.
#pragma once

#include <mfc/afx.h>

// The status-bar prompt: the text before the first line feed; empty when there is no line feed.
CString MvGetResStringPrompt(UINT id);
// The tool tip: the text after the first line feed, or the prompt when that is empty; empty when there
// is no line feed.
CString MvGetResStringPart(UINT id);

// The application's tool-tip hook (GetToolTipInfo), asked first by GetToolTipText; returns the previous.
using MvToolTipHook = const char* (*)(UINT id);
MvToolTipHook MvSetToolTipHook(MvToolTipHook hook);
// The tool-tip text of a command id, or null when there is none.
const char* GetToolTipText(UINT id);

// The application's help-id table (GetDialogHelpId): the help topic of a dialog name, 0 without a hook
// or for an unknown name; the setter returns the previous hook.
using MvHelpIdHook = int (*)(const CString& name);
MvHelpIdHook MvSetHelpIdHook(MvHelpIdHook hook);
int MvGetDialogHelpId(const CString& name);

// Helpers of the form view and the pages: setting up the kit tab window that shows the pages, a message
// label, and filling a combo box from a keyed text list.
#pragma once

#include <kit/kittabs.h>

class CMvRct;

// Prepares the tab window once its pages are added: activating a tab leaves the focus where it is, default
// tab colours; changeStyle: the kit's style 7; frame: flat frame without border; redraw: laid out and drawn
// at once. The form view passes (TRUE, FALSE, FALSE, TRUE).
void SetupTabWnd(CBCGPTabWnd* tabs, BOOL redraw, BOOL changeStyle, BOOL option, BOOL frame);

// Shows text in the label: red when it is not empty and highlight is set, else black. Nothing without a
// window.
void SetWarningStaticText(CBCGPStatic* label, LPCTSTR text, BOOL highlight);

// Empties the combo box and adds the lines first to last (-1: the list's last line) of the list, leaving out
// those that begin with "#CHECKLINE_"; each entry's item data is its index in the combo box plus offset.
void FillComboBoxFromRct(CComboBox* combo, CMvRct& texts, int first, int last, int offset);

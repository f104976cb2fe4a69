// The window classes of the MFC layer on Qt (target mfcui): windows and message maps, drawing, the
// standard controls, dialogs and data exchange, the application, frames, documents and views.
#pragma once

#include <mfc/afx.h>
#include <mfc/afxrect.h>
#include <mfc/afxmsg.h>
#include <mfc/afxgdi.h>
#include <mfc/afxwnd.h>
#include <mfc/afxctl.h>
#include <mfc/afxdialog.h>
#include <mfc/afxdocview.h>

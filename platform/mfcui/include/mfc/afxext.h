// MFC's extension header: frames, views, control bars (all in <mfc/afxwin.h> here) and the common controls.
#pragma once

#include <mfc/afxwin.h>
#include <mfc/afxcmn.h>

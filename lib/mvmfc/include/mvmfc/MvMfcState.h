// The class library's per-process state: the check-mark images of the check list box, six 9 x 9 cells
// side by side in the bitmap resource "MVMFC_BITMAP_CHECK", taken from the current resource module (the
// text library once it is bound, else the program file) on first use.
#pragma once

#include <win32/resources.h>

class _AFX_MVMFCSRC_STATE
{
public:
    _AFX_MVMFCSRC_STATE() = default;
    _AFX_MVMFCSRC_STATE(const _AFX_MVMFCSRC_STATE&) = delete;
    _AFX_MVMFCSRC_STATE& operator=(const _AFX_MVMFCSRC_STATE&) = delete;

    // The check-mark bitmap, loaded on first use; empty (0 x 0) when the module holds none.
    const win32::BitmapData& GetCheckBitmap();
    int GetCheckCellWidth();
    int GetCheckCellHeight();

private:
    void LoadCheckBitmap();

    bool m_loaded = false;
    win32::BitmapData m_checkBitmap;
    int m_checkCellWidth = 0;
    int m_checkCellHeight = 0;
};

// The state of this process, created on the first request.
_AFX_MVMFCSRC_STATE* AfxGetMvMfcSrcState();

// The class library's state: the check-mark bitmap and its cell size.
#include <krlib/krlib.h>
#include <mvmfc/MvMfcState.h>

void _AFX_MVMFCSRC_STATE::LoadCheckBitmap()
{
    if (m_loaded)
        return;
    m_loaded = true;
    if (!win32::LoadBitmapData(KRLIB_GetTxtLib(), "MVMFC_BITMAP_CHECK", m_checkBitmap))
        m_checkBitmap = win32::BitmapData();
    m_checkCellWidth = m_checkBitmap.width / 6;
    m_checkCellHeight = m_checkBitmap.height;
}

const win32::BitmapData& _AFX_MVMFCSRC_STATE::GetCheckBitmap()
{
    LoadCheckBitmap();
    return m_checkBitmap;
}

int _AFX_MVMFCSRC_STATE::GetCheckCellWidth()
{
    LoadCheckBitmap();
    return m_checkCellWidth;
}

int _AFX_MVMFCSRC_STATE::GetCheckCellHeight()
{
    LoadCheckBitmap();
    return m_checkCellHeight;
}

_AFX_MVMFCSRC_STATE* AfxGetMvMfcSrcState()
{
    static _AFX_MVMFCSRC_STATE state;
    return &state;
}

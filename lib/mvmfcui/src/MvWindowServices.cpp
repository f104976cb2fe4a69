// The window layer's services for the libraries below it.
#include <mvmfc/MvWindowServices.h>

#include <krio/krio.h>
#include <krlib/krlib.h>
#include <krlib/msgbox.h>
#include <mfc/afxwnd.h>
#include <mvmfc/MvFileDialog.h>

namespace
{
class QtMessageBoxes : public krlib::MessageBoxPresenter
{
public:
    int Show(HWND owner, const char* text, const char* caption, UINT type) override
    {
        return AfxQtMessageBox(owner, text, caption, type);
    }
};
} // namespace

void MvInstallWindowServices()
{
    static QtMessageBoxes boxes;
    krlib::SetMessageBoxPresenter(&boxes);
    krlib::SetAboutPresenter(&MvShowAboutBox);
    krio::SetFolderPicker(
        [](const char* start, const char* title, std::string& chosen)
        {
            CMvSelectFolderDialog dialog(FALSE, start, OFN_EXPLORER | OFN_HIDEREADONLY, nullptr, nullptr);
            CString caption = title;
            dialog.m_ofn.lpstrTitle = caption.GetString();
            if (dialog.DoModal() != IDOK)
                return false;
            CString folder = dialog.GetFolderPath();
            chosen = folder.Left(folder.GetLength() - 1).GetString();
            return true;
        });
}

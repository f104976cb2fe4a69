// Qt's side of a window for the Qt-based layers above.
#include <mfc/afxqt.h>

#include "wndimpl.h"

#include <QDialog>
#include <QFile>

QWidget* afx::QtWidgetOf(HWND window)
{
    HWND__* rec = afx::IsLive(window) ? afx::Rec(window) : nullptr;
    if (rec == nullptr)
        return nullptr;
    return rec->client ? rec->client.data() : rec->widget.data();
}

int afx::RunModal(HWND owner, QDialog& dialog)
{
    HWND window = owner;
    while (HWND__* rec = afx::IsLive(window) ? afx::Rec(window) : nullptr)
    {
        if (!rec->parent)
            break;
        window = rec->parent;
    }
    if (!afx::IsLive(window))
    {
        CWnd* main = AfxGetMainWnd();
        window = main != nullptr ? main->GetSafeHwnd() : nullptr;
    }
    const bool disabled = window != nullptr && ::IsWindowEnabled(window);
    if (disabled)
        ::EnableWindow(window, FALSE);
    const int result = dialog.exec();
    if (disabled && ::IsWindow(window))
        ::EnableWindow(window, TRUE);
    return result;
}

QString afx::QtPathOf(const std::string& native)
{
    return QFile::decodeName(QByteArray(native.data(), static_cast<qsizetype>(native.size())));
}

std::string afx::NativePathOf(const QString& path, const std::vector<std::string>& given)
{
    // The longest given path that path is or lies under.
    const std::string* best = nullptr;
    qsizetype bestLength = -1;
    for (const std::string& native : given)
    {
        std::string trimmed = native;
        while (trimmed.size() > 1 && trimmed.back() == '/')
            trimmed.pop_back();
        if (trimmed.empty())
            continue;
        const QString shown = QtPathOf(trimmed);
        const bool under = path == shown || (path.startsWith(shown) &&
                                             (shown.endsWith(u'/') || path.at(shown.size()) == u'/'));
        if (under && shown.size() > bestLength)
        {
            best = &native;
            bestLength = shown.size();
        }
    }
    if (best == nullptr)
        return QFile::encodeName(path).toStdString();
    std::string start = *best;
    while (start.size() > 1 && start.back() == '/')
        start.pop_back();
    return start + QFile::encodeName(path.mid(bestLength)).toStdString();
}

std::string afx::FolderQtCanShow(const std::string& folder)
{
    std::string shown = folder;
    while (shown.size() > 1 && QFile::encodeName(QtPathOf(shown)).toStdString() != shown)
    {
        const size_t slash = shown.rfind('/', shown.size() - 2);
        if (slash == std::string::npos)
            return {};
        shown.resize(slash == 0 ? 1 : slash);
    }
    return shown;
}

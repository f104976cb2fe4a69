// The Qt message box of the window layer.
#include "wndimpl.h"

#include <mfc/afxqt.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

int AfxQtMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    afx::EnsureApplication();
    QWidget* parent = nullptr;
    if (QWidget* w = afx::WidgetOf(owner))
        parent = w->window();
    else if (QWidget* active = QApplication::activeWindow())
        parent = active;
    // Windows texts break lines with CR, LF or both.
    QString body = afx::ToQt(text ? text : "");
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(parent);
    box.setWindowTitle(afx::ToQt(caption ? caption : ""));
    box.setText(body);
    box.setTextFormat(Qt::PlainText);
    switch (type & MB_ICONMASK)
    {
    case MB_ICONHAND:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONEXCLAMATION:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONASTERISK:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    struct Button
    {
        int id;
        const char* label;
        QMessageBox::ButtonRole role;
    };
    std::vector<Button> buttons;
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        buttons = {{IDOK, "OK", QMessageBox::AcceptRole}, {IDCANCEL, "Cancel", QMessageBox::RejectRole}};
        break;
    case MB_ABORTRETRYIGNORE:
        buttons = {{IDABORT, "&Abort", QMessageBox::RejectRole},
                   {IDRETRY, "&Retry", QMessageBox::AcceptRole},
                   {IDIGNORE, "&Ignore", QMessageBox::AcceptRole}};
        break;
    case MB_YESNOCANCEL:
        buttons = {{IDYES, "&Yes", QMessageBox::YesRole},
                   {IDNO, "&No", QMessageBox::NoRole},
                   {IDCANCEL, "Cancel", QMessageBox::RejectRole}};
        break;
    case MB_YESNO:
        buttons = {{IDYES, "&Yes", QMessageBox::YesRole}, {IDNO, "&No", QMessageBox::NoRole}};
        break;
    case MB_RETRYCANCEL:
        buttons = {{IDRETRY, "&Retry", QMessageBox::AcceptRole},
                   {IDCANCEL, "Cancel", QMessageBox::RejectRole}};
        break;
    case MB_CANCELTRYCONTINUE:
        buttons = {{IDCANCEL, "Cancel", QMessageBox::RejectRole},
                   {IDTRYAGAIN, "&Try Again", QMessageBox::AcceptRole},
                   {IDCONTINUE, "&Continue", QMessageBox::AcceptRole}};
        break;
    default:
        buttons = {{IDOK, "OK", QMessageBox::AcceptRole}};
        break;
    }
    std::vector<std::pair<QAbstractButton*, int>> made;
    for (const Button& b : buttons)
        made.emplace_back(box.addButton(QString::fromLatin1(b.label), b.role), b.id);
    const size_t def = (type & MB_DEFBUTTON3) ? 2 : (type & MB_DEFBUTTON2) ? 1 : 0;
    if (def < made.size())
        box.setDefaultButton(static_cast<QPushButton*>(made[def].first));
    // Escape and the close box: Cancel when there is one, else the only button of an OK box, else No.
    for (auto& [button, id] : made)
        if (id == IDCANCEL || (made.size() == 1 && id == IDOK))
            box.setEscapeButton(button);
    afx::RunModal(owner, box);
    QAbstractButton* clicked = box.clickedButton();
    for (auto& [button, id] : made)
        if (button == clicked)
            return id;
    // Closed without a button (the window system's close on a box that has no Cancel).
    for (auto& [button, id] : made)
        if (id == IDCANCEL)
            return id;
    return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
}

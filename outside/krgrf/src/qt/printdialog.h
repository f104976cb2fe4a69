// The print dialog of Qt with its list of pages ("Pages": "1,3-5") taken, for a PDF as for a printer.
#pragma once

#include <QPrintDialog>

class QAbstractButton;
class QLineEdit;

namespace krgrf
{
class PrintDialog : public QPrintDialog
{
public:
    explicit PrintDialog(QPrinter* printer);
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* m_pages = nullptr; // the choice of the list
    QLineEdit* m_list = nullptr;
};
} // namespace krgrf

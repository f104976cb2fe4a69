// The list window: a top-level window of the window layer whose content is a Qt page viewer.
#include <krinv/krinv.h>

#include <krgrf/devices.h>
#include <krgrf/qtdevice.h>
#include <krlib/texts.h>
#include <mfc/afxbusy.h>
#include <mfc/afxqt.h>
#include <mfc/afxwin.h>
#include <win32/paths.h>

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <iterator>
#include <fstream>
#include <cstring>
#include <cerrno>
#include <algorithm>
#include <cmath>
#include <map>

namespace
{
constexpr double kPixelsPerMm = 96.0 / 25.4;
constexpr int kGap = 12; // pixels between pages and around them

// Texts of the window, line by line of "KRINVIEW_TEKSTEN".
enum Tekst
{
    tPrevious,
    tNext,
    tZoomIn,
    tZoomOut,
    tFitWidth,
    tPrint,
    tRefresh,
    tPage,
    tUnreadable,
    tOutOfDate,
    tCount
};
const char* const kDefaults[tCount] = {
    "Previous page",
    "Next page",
    "Zoom in",
    "Zoom out",
    "Page width",
    "Print",
    "Refresh",
    "Page %d of %d",
    "The output '%s' cannot be shown: %s",
    "The input has changed since this output was made: it is out of date. Print and Refresh make the "
    "output anew from the input as it now is."};

// The print command of the program's main window, which prints the output on sheets, and its preview
// command, which makes the output anew from the input.
constexpr UINT kPrintCommand = 57607;
constexpr UINT kPreviewCommand = 57609;
// The message that tells the owner the window has moved or changed its size.
constexpr UINT kMovedMessage = WM_USER + 100;

// What the program hands the library: the application information and the text library with the theme.
struct HandedOver
{
    CMvApplicationInfo* info = nullptr;
    HINSTANCE resources = nullptr;
    int theme = 0;
};

HandedOver& Handed()
{
    static HandedOver state;
    return state;
}

// The pages one under the other.
class PageView : public QWidget
{
public:
    krgrf::Document doc;
    double zoom = 1.0;

    double Scale() const { return kPixelsPerMm * zoom; }
    int PageHeight() const { return static_cast<int>(std::lround(doc.pageHeight * Scale())); }
    int PageWidth() const { return static_cast<int>(std::lround(doc.pageWidth * Scale())); }
    int PageTop(int i) const { return kGap + i * (PageHeight() + kGap); }
    void Relayout()
    {
        const int n = static_cast<int>(doc.pages.size());
        setFixedSize(PageWidth() + 2 * kGap, std::max(1, n) * (PageHeight() + kGap) + kGap);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(128, 128, 128));
        for (size_t i = 0; i < doc.pages.size(); ++i)
        {
            const QRect sheet(kGap, PageTop(static_cast<int>(i)), PageWidth(), PageHeight());
            if (!sheet.intersects(event->rect()))
                continue;
            painter.fillRect(sheet, Qt::white);
            painter.save();
            painter.translate(sheet.topLeft());
            painter.setClipRect(QRect(QPoint(0, 0), sheet.size()));
            krgrf::PaintPage(painter, doc, doc.pages[i], Scale());
            painter.restore();
        }
    }
};

class CLstoutWnd : public CWnd
{
public:
    CString m_strFile;
    HINSTANCE m_hResources = nullptr;
    // The main window: it prints, makes the output anew and keeps the window's place. The window is not
    // owned by it, so that it does not stay above it.
    HWND m_hMain = nullptr;
    PageView* m_view = nullptr;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_page = nullptr;
    QLabel* m_error = nullptr;
    QLabel* m_outOfDate = nullptr;

    CString Text(Tekst t) const
    {
        char buffer[256] = {};
        GetResTekst(m_hResources ? m_hResources : Handed().resources, "KRINVIEW_TEKSTEN", t, buffer,
                    sizeof buffer);
        return *buffer ? CString(buffer) : CString(kDefaults[t]);
    }
    static QString Qt(const CString& s) { return QString::fromUtf8(win32::NativeName(s.GetString())); }

    void Build(QWidget* client)
    {
        auto* layout = new QVBoxLayout(client); // the widgets below belong to the client widget
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // The window's own inside paints nothing: the bars above the pages fill their backgrounds.
        auto* bar = new QToolBar(client);
        bar->setAutoFillBackground(true);
        layout->addWidget(bar);
        m_error = new QLabel(client);
        m_error->setWordWrap(true);
        m_error->setAutoFillBackground(true);
        m_error->setMargin(4);
        m_error->hide();
        layout->addWidget(m_error);
        m_outOfDate = new QLabel(Qt(Text(tOutOfDate)), client);
        m_outOfDate->setWordWrap(true);
        m_outOfDate->setAutoFillBackground(true);
        m_outOfDate->setMargin(4);
        m_outOfDate->setBackgroundRole(QPalette::ToolTipBase);
        m_outOfDate->setForegroundRole(QPalette::ToolTipText);
        m_outOfDate->hide();
        layout->addWidget(m_outOfDate);
        m_scroll = new QScrollArea(client);
        m_view = new PageView;
        m_scroll->setWidget(m_view);
        m_scroll->setAlignment(::Qt::AlignHCenter);
        layout->addWidget(m_scroll, 1);
        auto action = [&](Tekst t, auto slot, QKeySequence key)
        {
            QAction* a = bar->addAction(Qt(Text(t)));
            a->setShortcut(key);
            QObject::connect(a, &QAction::triggered, client, slot);
        };
        action(
            tPrevious, [this] { GoTo(CurrentPage() - 1); }, QKeySequence(QKeySequence::MoveToPreviousPage));
        action(
            tNext, [this] { GoTo(CurrentPage() + 1); }, QKeySequence(QKeySequence::MoveToNextPage));
        bar->addSeparator();
        action(
            tZoomOut, [this] { SetZoom(m_view->zoom / 1.25); }, QKeySequence(QKeySequence::ZoomOut));
        action(
            tZoomIn, [this] { SetZoom(m_view->zoom * 1.25); }, QKeySequence(QKeySequence::ZoomIn));
        action(
            tFitWidth, [this] { FitWidth(); }, QKeySequence());
        bar->addSeparator();
        action(
            tPrint, [this] { Print(); }, QKeySequence(QKeySequence::Print));
        action(
            tRefresh, [this] { Refresh(); }, QKeySequence(QKeySequence::Refresh));
        m_page = new QLabel(bar);
        bar->addSeparator();
        bar->addWidget(m_page);
        QObject::connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, client,
                         [this] { ShowPageNumber(); });
    }

    bool Load()
    {
        std::string native, text, error;
        // Read by its bytes: Qt's form of a name that is no UTF-8 names another file.
        if (win32::NativePath(m_strFile.GetString(), native))
        {
            std::ifstream file(native, std::ios::binary);
            if (file)
                text.assign(std::istreambuf_iterator<char>(file), {});
            else
                error = std::strerror(errno);
        }
        krgrf::Document doc;
        if (error.empty() && !krgrf::ReadDisplayList(text, doc, error) && error.empty())
            error = "damaged";
        if (!error.empty())
        {
            CString message;
            message.Format(Text(tUnreadable), win32::DisplayPath(m_strFile.GetString()).c_str(),
                           error.c_str());
            m_error->setText(Qt(message));
            m_error->show();
            return false;
        }
        m_error->hide();
        const int page = CurrentPage();
        m_view->doc = std::move(doc);
        m_view->Relayout();
        GoTo(page);
        ShowPageNumber();
        return true;
    }

    int CurrentPage() const
    {
        if (m_view->doc.pages.empty())
            return 0;
        const int y = m_scroll->verticalScrollBar()->value() + m_scroll->viewport()->height() / 3;
        return std::clamp(y / (m_view->PageHeight() + kGap), 0,
                          static_cast<int>(m_view->doc.pages.size()) - 1);
    }

    void GoTo(int page)
    {
        const int n = static_cast<int>(m_view->doc.pages.size());
        if (n == 0)
            return;
        page = std::clamp(page, 0, n - 1);
        m_scroll->verticalScrollBar()->setValue(m_view->PageTop(page) - kGap);
        ShowPageNumber();
    }

    void SetZoom(double zoom)
    {
        const int page = CurrentPage();
        m_view->zoom = std::clamp(zoom, 0.25, 6.0);
        m_view->Relayout();
        GoTo(page);
    }

    void FitWidth()
    {
        const double width = m_scroll->viewport()->width() - 2 * kGap;
        if (width > 0 && m_view->doc.pageWidth > 0)
            SetZoom(width / (m_view->doc.pageWidth * kPixelsPerMm));
    }

    void ShowPageNumber()
    {
        CString text;
        text.Format(Text(tPage), CurrentPage() + 1, static_cast<int>(m_view->doc.pages.size()));
        m_page->setText(Qt(text));
    }

    void Print()
    {
        // The program prints the output on sheets, with their heads: the pages shown are laid out for the
        // screen.
        if (AskOwner(kPrintCommand))
            return;
        if (m_view->doc.pages.empty())
            return;
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, m_scroll);
        if (afx::RunModal(m_hWnd, dialog) != QDialog::Accepted)
            return;
        printer.setFullPage(true);
        std::string error;
        if (!krgrf::PrintDocument(printer, m_view->doc, error))
            MessageBox(error.c_str(), nullptr, MB_OK | MB_ICONERROR);
    }

    // The pages as the input now is: the owner makes the output anew (the same file only repeats what
    // was made, also after the input changed); a window without an owner reads its file again.
    void Refresh()
    {
        if (!AskOwner(kPreviewCommand))
            Load();
    }

    // Sends a command to the owner, unless the owner has a dialog open (it is disabled then); while it
    // prints (also disabled), the owner answers the command itself. FALSE without an owner.
    bool AskOwner(UINT command)
    {
        HWND owner = m_hMain;
        if (owner == nullptr || !::IsWindow(owner))
            return false;
        if (::IsWindowEnabled(owner) || afx::BusyWork::Running())
            ::PostMessageA(owner, WM_COMMAND, command, 0);
        return true;
    }

    // Escape and Ctrl+W close the window, as they close a viewer's window.
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN && msg->hwnd == m_hWnd)
        {
            const bool control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
            const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
            if ((msg->wParam == VK_ESCAPE && !control && !shift) || (msg->wParam == 'W' && control && !shift))
            {
                PostMessage(WM_CLOSE);
                return TRUE;
            }
        }
        return CWnd::PreTranslateMessage(msg);
    }

    void SetOutOfDate(bool outOfDate) { m_outOfDate->setVisible(outOfDate); }
    bool IsOutOfDate() const { return !m_outOfDate->isHidden(); }

    // The window owns itself: it goes when the user closes it or the engine destroys it.
    void PostNcDestroy() override { delete this; }

protected:
    // The owner keeps the window's place for the next one.
    afx_msg void OnMove(int, int) { TellOwner(); }
    afx_msg void OnSize(UINT, int, int) { TellOwner(); }
    void TellOwner()
    {
        if (m_hMain != nullptr && ::IsWindow(m_hMain))
            ::SendMessageA(m_hMain, kMovedMessage, 0, 0);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLstoutWnd, CWnd)
ON_WM_MOVE()
ON_WM_SIZE()
END_MESSAGE_MAP()

CLstoutWnd* Window(HWND window)
{
    return IsWindow(window) ? dynamic_cast<CLstoutWnd*>(CWnd::FromHandlePermanent(window)) : nullptr;
}
} // namespace

HWND CreateLstoutWindowEx(HINSTANCE resources, HWND mainWindow, const char* title, const char* overviewFile,
                          int left, int top, int width, int height, int, HWND, HWND* created)
{
    if (created)
        *created = nullptr;
    auto* wnd = new CLstoutWnd; // owned by its window from CreateEx on (PostNcDestroy)
    wnd->m_strFile = overviewFile ? overviewFile : "";
    wnd->m_hResources = resources;
    wnd->m_hMain = mainWindow;
    if (!wnd->CreateEx(0, nullptr, title ? title : "", WS_OVERLAPPEDWINDOW, left, top, std::max(width, 200),
                       std::max(height, 150), nullptr, nullptr))
    {
        delete wnd;
        return nullptr;
    }
    QWidget* client = afx::QtWidgetOf(wnd->GetSafeHwnd());
    if (client == nullptr)
    {
        wnd->DestroyWindow();
        return nullptr;
    }
    wnd->Build(client);
    wnd->Load();
    wnd->ShowWindow(SW_SHOWNORMAL);
    // The sheets fill the window's width once it is laid out, unless the window has gone by then.
    QTimer::singleShot(0, client,
                       [window = wnd->GetSafeHwnd()]
                       {
                           if (CLstoutWnd* wnd = Window(window))
                               wnd->FitWidth();
                       });
    if (created)
        *created = wnd->GetSafeHwnd();
    return wnd->GetSafeHwnd();
}

BOOL UpdateLstoutWindow(HWND window, int)
{
    CLstoutWnd* wnd = Window(window);
    if (wnd == nullptr || !wnd->Load())
        return FALSE;
    wnd->SetOutOfDate(false);
    return TRUE;
}

BOOL KRINV_SetUitvoerResultatenVerouderd(HWND window, int outOfDate)
{
    CLstoutWnd* wnd = Window(window);
    if (wnd == nullptr)
        return FALSE;
    wnd->SetOutOfDate(outOfDate != 0);
    return TRUE;
}

BOOL KRINV_GetUitvoerResultatenVerouderd(HWND window)
{
    CLstoutWnd* wnd = Window(window);
    return wnd != nullptr && wnd->IsOutOfDate();
}

void KRINV_SetAppInfo(CMvApplicationInfo* info)
{
    Handed().info = info;
}

CMvApplicationInfo* KRINV_GetAppInfo()
{
    return Handed().info;
}

void KRINV_SetBcgStyle(HINSTANCE resources, int theme)
{
    if (resources != nullptr)
        Handed().resources = resources;
    Handed().theme = theme;
}

HINSTANCE KRINV_GetResources()
{
    return Handed().resources;
}

int KRINV_GetBcgStyle()
{
    return Handed().theme;
}

void DestroyLstoutWindow(HWND window)
{
    if (CLstoutWnd* wnd = Window(window))
        wnd->DestroyWindow();
}

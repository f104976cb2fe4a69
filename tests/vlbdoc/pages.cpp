// The surroundings of the page tests: the English text library, product family 23, the calculation's
// services for the pages, and a document per test.
#include "pages.h"

#include <krlib/krlib.h>
#include <mfc/afxdialog.h>

namespace pagetest
{
int PageTest::outOfDate = 0;

namespace
{
class Environment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        HMODULE module = LoadLibraryA("krvlbte.dll");
        ASSERT_NE(module, nullptr) << "the English text library is built beside the tests";
        KRLIB_SetTxtLib(module);
        AfxSetResourceHandle(module);
        MV_SettingSetCurrentFamilie(23);
        CCombinaties::SetGenerator(&generator);
        VelbarnDocHooks hooks;
        hooks.markOutputOutOfDate = [](int) { ++PageTest::outOfDate; };
        CVelbarnDoc::SetHooks(hooks);
    }
    void TearDown() override { CCombinaties::SetGenerator(nullptr); }
    CBetonRekenenGenerator generator;
};

const ::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new Environment);
} // namespace

void PageTest::SetUp()
{
    ASSERT_TRUE(host.CreateEx(0, nullptr, "tabs", WS_POPUP | WS_VISIBLE, 0, 0, 620, 520, nullptr, nullptr));
    doc = std::make_unique<CVelbarnDoc>();
    doc->ResetPages();
    doc->SetModifiedFlag(FALSE);
    outOfDate = 0;
}

void PageTest::TearDown()
{
    for (CWnd* page : std::initializer_list<CWnd*>{&doc->algemeen, &doc->geometrie, &doc->wapening,
                                                   &doc->dekking, &doc->combinaties})
        if (page->GetSafeHwnd() != nullptr)
            page->DestroyWindow();
    doc.reset();
    host.DestroyWindow();
}

void PageTest::Open(CMvPropertyViewPage& page, UINT templateId)
{
    ASSERT_TRUE(page.Create(templateId, &host));
    page.ShowWindow(SW_SHOW);
    test::ProcessEvents();
}

void PageTest::TypeInto(CWnd& page, int id, const char* text)
{
    CWnd* field = page.GetDlgItem(id);
    ASSERT_NE(field, nullptr) << id;
    field->SetFocus();
    test::ProcessEvents();
    field->SendMessage(EM_SETSEL, 0, -1);
    test::Type(text, field->m_hWnd);
    test::PressKey(VK_TAB);
    test::ProcessEvents();
}

void PageTest::ClickOn(CWnd& page, int id)
{
    CWnd* control = page.GetDlgItem(id);
    ASSERT_NE(control, nullptr) << id;
    if ((control->GetStyle() & 0x0F) == BS_GROUPBOX)
        test::Click(control->m_hWnd, 10, 5); // the check mark in the title
    else
    {
        control->SetFocus();
        test::PressKey(VK_SPACE, 0, control->m_hWnd);
    }
    test::ProcessEvents();
}

void PageTest::ChooseLine(CWnd& page, int id, int line)
{
    CWnd* combo = page.GetDlgItem(id);
    ASSERT_NE(combo, nullptr) << id;
    combo->SetFocus();
    // From the line shown to the one wanted, a line at a time.
    int current = static_cast<int>(combo->SendMessage(CB_GETCURSEL));
    if (current < 0)
    {
        test::PressKey(VK_HOME, 0, combo->m_hWnd);
        current = 0;
    }
    for (; current < line; ++current)
        test::PressKey(VK_DOWN, 0, combo->m_hWnd);
    for (; current > line; --current)
        test::PressKey(VK_UP, 0, combo->m_hWnd);
    test::ProcessEvents();
}

CString PageTest::Text(CWnd& page, int id)
{
    CString text;
    page.GetDlgItemText(id, text);
    return text;
}

bool PageTest::Enabled(CWnd& page, int id)
{
    CWnd* control = page.GetDlgItem(id);
    return control != nullptr && control->IsWindowEnabled();
}

bool PageTest::Visible(CWnd& page, int id)
{
    CWnd* control = page.GetDlgItem(id);
    return control != nullptr && (control->GetStyle() & WS_VISIBLE) != 0;
}

std::string PageTest::BoxText(size_t i) const
{
    if (i >= boxes.Boxes().size())
        return "(no box)";
    std::string text = boxes.Boxes()[i].text;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}
} // namespace pagetest

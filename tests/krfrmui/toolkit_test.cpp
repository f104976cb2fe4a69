// The dialog toolkit: descriptors bound to a template's controls, both ways, checked, with the kit's
// objects attached; the numeric edit class; the page routines over a dialog context.
#include <krfrmlib/dlgitems.h>

#include "fixture.h"
#include "separator_fixture.h"

#include <krlib/msgbox.h>
#include <mvmfc/MvEdit.h>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The tests run the toolkit against a small dialog built in memory. A descriptor ties one control
// to one variable; Page holds both, and the toolkit gets only the window and the descriptor array.
// The fixture makes the dialog and fills its lists, and a test then writes, reads, validates or
// attaches objects. The page routines also need a structDlgContext, which they find through the
// window's user data. The last tests do without the fixture: one types into the registered edit
// class, the other runs a modal dialog with callbacks.
enum
{
    IDC_WIDTH = 101,
    IDC_COUNT = 102,
    IDC_FLAG = 103,
    IDC_RADIO_A = 104,
    IDC_RADIO_B = 105,
    IDC_KIND = 106,
    IDC_LAYERS = 107,
    IDC_GRADE = 108,
    IDC_NAME = 109,
    IDC_SHOWN = 110,
    IDC_OK_BUTTON = 111,
};

// Built in code, so the tests need no dialog resource. The ids have to match those in Page's
// descriptors.
win32::DialogTemplate ToolkitTemplate()
{
    using namespace uitest;
    return Dialog(220, 150,
                  {
                      Item(WC_EDIT, IDC_WIDTH, "", kEdit, 10, 10, 60, 12),
                      Item(WC_EDIT, IDC_COUNT, "", kEdit, 80, 10, 60, 12),
                      Item(WC_BUTTON, IDC_FLAG, "Flag", kCheck, 10, 28, 60, 10),
                      Item(WC_BUTTON, IDC_RADIO_A, "A", BS_AUTORADIOBUTTON | WS_GROUP, 80, 28, 30, 10),
                      Item(WC_BUTTON, IDC_RADIO_B, "B", BS_AUTORADIOBUTTON, 120, 28, 30, 10),
                      Item(WC_COMBOBOX, IDC_KIND, "", kCombo, 10, 44, 60, 60),
                      Item(WC_LISTBOX, IDC_LAYERS, "", kList, 80, 44, 60, 40),
                      Item(WC_COMBOBOX, IDC_GRADE, "", kCombo, 150, 44, 60, 60),
                      Item(WC_EDIT, IDC_NAME, "", kEdit, 10, 90, 60, 12),
                      Item(WC_STATIC, IDC_SHOWN, "", SS_LEFT, 80, 90, 60, 10),
                      Item(WC_BUTTON, IDC_OK_BUTTON, "OK", kPush, 150, 120, 50, 14),
                  });
}

// The variables of the page and their descriptors.
struct Page
{
    // Inside the limits 1 to 10 of its descriptor, so a failed check later comes from the text a
    // test puts in.
    double width = 2.5;
    int count = -3;
    // Binary 101. The check box looks at bit 4 alone, and bit 1 is there to show that reading
    // leaves the other bits untouched.
    int flags = 5;
    // Shared by both radio buttons: A stands for 3 and B for 7.
    int choice = 3;
    int kind = 42;     // by item data: no such entry
    short layers = 20; // by item data
    short grade = 2;   // by position, first entry 1
    // Room for seven characters and the end.
    char name[8] = "slab";
    double shown = 12.26;
    // Eleven controls and an end entry.
    structDlgItemDef defs[12];

    // The descriptors point at the members of this very object, so a copied Page would still read
    // and write the variables of the first.
    Page()
    {
        auto def = [](int id, int type, int kind, void* var, const char* format = nullptr, float lo = 0,
                      float hi = 0, int extra = 0)
        {
            // Starts from zeros, so a descriptor has no name, no page and no attached object until
            // one is given.
            structDlgItemDef d{};
            d.iValueType = type;
            d.iKind = kind;
            d.pszFormat = format;
            d.fMin = lo;
            d.fMax = hi;
            d.iId = id;
            d.pVar = var;
            d.iExtra = extra;
            d.dScale = 1.0;
            return d;
        };
        // The one descriptor with limits; the others keep 0 to 0, which takes every value.
        defs[0] = def(IDC_WIDTH, DLGVAL_DOUBLE, DLGITEM_EDIT, &width, "%.2f", 1, 10);
        std::strcpy(defs[0].szName, "Width");
        defs[1] = def(IDC_COUNT, DLGVAL_INT, DLGITEM_EDIT, &count, "%d");
        std::strcpy(defs[1].szName, "Count");
        // For a check box the last argument is the bit mask.
        defs[2] = def(IDC_FLAG, DLGVAL_INT, DLGITEM_CHECK, &flags, nullptr, 0, 0, 4);
        // For a radio button it is the value that the button stands for.
        defs[3] = def(IDC_RADIO_A, DLGVAL_INT, DLGITEM_RADIO, &choice, nullptr, 0, 0, 3);
        defs[4] = def(IDC_RADIO_B, DLGVAL_INT, DLGITEM_RADIO, &choice, nullptr, 0, 0, 7);
        defs[5] = def(IDC_KIND, DLGVAL_INT, DLGITEM_COMBODATA, &kind);
        defs[6] = def(IDC_LAYERS, DLGVAL_SHORT, DLGITEM_LISTDATA, &layers);
        // For a combo by position it is the value of the first entry: grade 2 with first entry 1
        // selects position 1.
        defs[7] = def(IDC_GRADE, DLGVAL_SHORT, DLGITEM_COMBO, &grade, nullptr, 0, 0, 1);
        // For text it is the size of the array, including the end.
        defs[8] = def(IDC_NAME, DLGVAL_CHARS, DLGITEM_EDIT, name, nullptr, 0, 0, sizeof name);
        defs[9] = def(IDC_SHOWN, DLGVAL_DOUBLE, DLGITEM_TEXT, &shown, "%.1f");
        // No variable: this entry is there so that the button can get an object attached.
        defs[10] = def(IDC_OK_BUTTON, DLGVAL_INT, DLGITEM_TEXT, nullptr);
        // The id -1 ends the array. The toolkit functions are given no count, so without this
        // entry they could not tell where to stop.
        defs[11] = def(-1, 0, 0, nullptr);
    }
};

class Toolkit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // If the dialog cannot be made, the test body is not run.
        ASSERT_TRUE(dlg.CreateIndirect(ToolkitTemplate()));
        h = dlg.m_hWnd;
        // The first pair is spelled out to fix the element type of the list. The combo and the
        // list box get the same three entries with data 10, 20 and 30, so both can be searched
        // with the same expectations.
        for (auto [text, data] : {std::pair{"Beam", 10}, {"Slab", 20}, {"Wall", 30}})
        {
            const int i = static_cast<int>(
                SendDlgItemMessageA(h, IDC_KIND, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
            // The data goes to the position that the control returned, which need not be the order
            // of adding.
            SendDlgItemMessageA(h, IDC_KIND, CB_SETITEMDATA, i, data);
            const int j = static_cast<int>(
                SendDlgItemMessageA(h, IDC_LAYERS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
            SendDlgItemMessageA(h, IDC_LAYERS, LB_SETITEMDATA, j, data);
        }
        // No item data here: these entries are addressed by position.
        for (const char* grade : {"B500A", "B500B", "B500C"})
            SendDlgItemMessageA(h, IDC_GRADE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(grade));
        dlg.ShowWindow(SW_SHOW);
    }
    void TearDown() override { dlg.DestroyWindow(); }
    CString Text(int id) { return GetDlgItemCString(h, id); }
    LRESULT Send(int id, UINT message, WPARAM w = 0, LPARAM l = 0)
    {
        return SendDlgItemMessageA(h, id, message, w, l);
    }

    CDialog dlg;
    HWND h = nullptr;
    Page page;
};
} // namespace

TEST_F(Toolkit, WritesEveryKindOfControlAndReadsItBack)
{
    // Every control is filled from the variables' starting values first; the second half then
    // changes the controls and reads them back.
    WriteDlgItems(h, page.defs);
    EXPECT_EQ("2.5", Text(IDC_WIDTH)); // written trimmed
    EXPECT_EQ("-3", Text(IDC_COUNT));
    EXPECT_EQ(BST_CHECKED, Send(IDC_FLAG, BM_GETCHECK)); // 5 & 4
    EXPECT_EQ(BST_CHECKED, Send(IDC_RADIO_A, BM_GETCHECK));
    EXPECT_EQ(BST_UNCHECKED, Send(IDC_RADIO_B, BM_GETCHECK));
    EXPECT_EQ(0, Send(IDC_KIND, CB_GETCURSEL)); // no entry with data 42: the first
    EXPECT_EQ(1, Send(IDC_LAYERS, LB_GETCURSEL));
    EXPECT_EQ(1, Send(IDC_GRADE, CB_GETCURSEL)); // 2 - 1
    EXPECT_EQ("slab", Text(IDC_NAME));
    EXPECT_EQ("12.3", Text(IDC_SHOWN));

    // A comma is accepted as the decimal sign as well.
    SetDlgItemTextA(h, IDC_WIDTH, "7,5");
    SetDlgItemTextA(h, IDC_COUNT, "12");
    Send(IDC_FLAG, BM_SETCHECK, BST_UNCHECKED);
    // BM_SETCHECK does not clear the other button of the group, so both are set by hand.
    Send(IDC_RADIO_A, BM_SETCHECK, BST_UNCHECKED);
    Send(IDC_RADIO_B, BM_SETCHECK, BST_CHECKED);
    Send(IDC_KIND, CB_SETCURSEL, 2);
    Send(IDC_LAYERS, LB_SETCURSEL, 0);
    Send(IDC_GRADE, CB_SETCURSEL, 0);
    SetDlgItemTextA(h, IDC_NAME, "a long name");
    SetDlgItemTextA(h, IDC_SHOWN, "99");
    ReadDlgItems(h, page.defs);
    EXPECT_EQ(7.5, page.width);
    EXPECT_EQ(12, page.count);
    EXPECT_EQ(1, page.flags); // the mask's bit cleared, the others kept
    // Only the checked button writes its value; A is unchecked and must not put its 3 back.
    EXPECT_EQ(7, page.choice);
    // The third entry's data, not its position 2.
    EXPECT_EQ(30, page.kind);
    EXPECT_EQ(10, page.layers);
    // Position 0 plus the first entry's value 1.
    EXPECT_EQ(1, page.grade);
    EXPECT_STREQ("a long ", page.name); // the array's size, with its end
    EXPECT_EQ(12.26, page.shown);       // a text control is not read
}

TEST_F(Toolkit, AFieldOutsideItsLimitsIsReportedWithTheFieldsFormatAndKeepsItsValue)
{
    // Fixes the decimal sign, on which the texts of the messages below depend.
    DecimalSeparator comma(",");
    // Catches the message boxes, so that the test does not wait for a user and can read their
    // texts.
    krlib::MessageBoxRecorder boxes;
    LoadEditClassTexts(KRLIB_GetTxtLib());
    WriteDlgItems(h, page.defs);
    SetDlgItemTextA(h, IDC_WIDTH, "0,5");
    // 0 stands for a failed check. The limits in the message are written with the field's own
    // "%.2f", hence 1,00 and 10,00.
    EXPECT_EQ(0, ValidateDlgItems(h, page.defs, nullptr, TRUE, TRUE));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Input error", boxes.Boxes()[0].caption);
    EXPECT_EQ("Width: input allowed from 1,00 to 10,00.", boxes.Boxes()[0].text);
    EXPECT_EQ(GetDlgItem(h, IDC_WIDTH), GetFocus());
    // The wrong text stays for the user to correct, and the variable below keeps its last good
    // value.
    EXPECT_EQ("0,5", Text(IDC_WIDTH));
    EXPECT_EQ(2.5, page.width);

    // The names array names the field when the descriptor carries no name of its own; messages off.
    structDlgItemName names[12]{};
    // The name from this array appears in the message, although the descriptor itself is called
    // "Width".
    std::strcpy(names[0].szName, "Breedte");
    // The switch outlasts the call, so its earlier state is kept and put back.
    const BOOL before = SetEditMessagesOn(FALSE);
    EXPECT_EQ(0, ValidateDlgItems(h, page.defs, names, FALSE, TRUE));
    // Still the one box from before: the check fails without a message.
    EXPECT_EQ(1u, boxes.Boxes().size());
    SetEditMessagesOn(before);
    EXPECT_EQ(0, ValidateDlgItems(h, page.defs, names, FALSE, TRUE));
    EXPECT_EQ("Breedte: input allowed from 1,00 to 10,00.", boxes.Boxes().back().text);

    // A good value is written back in its normal form; limits 0 to 0 take every value.
    SetDlgItemTextA(h, IDC_WIDTH, "7,50");
    // Count has the limits 0 to 0, so even this number passes.
    SetDlgItemTextA(h, IDC_COUNT, "-123456");
    EXPECT_EQ(1, ValidateDlgItems(h, page.defs, nullptr, FALSE, TRUE));
    EXPECT_EQ("7,5", Text(IDC_WIDTH));
}

TEST_F(Toolkit, LeavingAFieldChecksItAndAGoodValueIsStored)
{
    krlib::MessageBoxRecorder boxes;
    // Lives in the test while the window only holds its address.
    structDlgContext ctx{};
    ctx.pItems = page.defs;
    ctx.iPage = 0;
    // The page routines get only a window handle and find the descriptors through this pointer.
    SetWindowLongPtrA(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&ctx));
    HWND width = GetDlgItem(h, IDC_WIDTH);
    // Above the maximum of 10.
    SetDlgItemTextA(h, IDC_WIDTH, "11");
    EXPECT_EQ(0, OnPageDlgItemCommand(h, IDC_WIDTH, width, EN_KILLFOCUS));
    // The result is kept in the context too, so it can be asked for after the command is done.
    EXPECT_EQ(0, ctx.bValid);
    EXPECT_EQ(width, GetFocus());
    EXPECT_EQ(2.5, page.width);
    SetDlgItemTextA(h, IDC_WIDTH, "9");
    // Once the text is within the limits, the same notification stores the value.
    EXPECT_EQ(1, OnPageDlgItemCommand(h, IDC_WIDTH, width, EN_KILLFOCUS));
    EXPECT_EQ(9.0, page.width);
    // A click is sent as a notification only, so the button has to be checked before it.
    Send(IDC_RADIO_B, BM_SETCHECK, BST_CHECKED);
    OnPageDlgItemCommand(h, IDC_RADIO_B, GetDlgItem(h, IDC_RADIO_B), BN_CLICKED);
    EXPECT_EQ(7, page.choice);

    // While changes are ignored nothing is read; a refusing page check fails the page.
    SetDlgIgnoreChanges(h, TRUE);
    SetDlgItemTextA(h, IDC_COUNT, "77");
    // Ignored changes count as success: the result is 1 although 77 has not been read.
    EXPECT_EQ(1, ReadPageDlgItems(h, FALSE));
    EXPECT_EQ(-3, page.count);
    SetDlgIgnoreChanges(h, FALSE);
    structDlgPage pages[1]{};
    // A page's own check that refuses everything. It has no captures, so it can serve as a plain
    // function pointer.
    pages[0].pfnValidate = [](HWND) { return 0; };
    ctx.pPages = pages;
    ctx.nPages = 1;
    EXPECT_EQ(0, ReadPageDlgItems(h, FALSE));
    EXPECT_EQ(0, ctx.bValid);
    // The page's check comes after the reading: the page fails, but 77 is already in the variable.
    EXPECT_EQ(77, page.count);
    // With this set, the same refusing check no longer fails the page.
    ctx.bSkipCheck = 1;
    EXPECT_EQ(1, ReadPageDlgItems(h, FALSE));

    // State 2 disables the control and is also remembered in the descriptor.
    EnablePageDlgItem(h, IDC_COUNT, 2);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(h, IDC_COUNT)));
    EXPECT_EQ(2, page.defs[1].iEnable);
    // Without a current page the command is not handled as a page's, which shows as 2 instead of 0
    // or 1.
    ctx.iPage = -1;
    EXPECT_EQ(2, OnPageDlgItemCommand(h, IDC_COUNT, nullptr, BN_CLICKED));
    // The context ends with this test body, but the window lives on until TearDown, so the address
    // is taken out first.
    SetWindowLongPtrA(h, GWLP_USERDATA, 0);
}

TEST_F(Toolkit, AttachesTheKitsObjectsAndTakesThemAwayAgain)
{
    // Gives Count a negative lower bound, on which the key test below depends.
    page.defs[1].fMin = -10;
    page.defs[1].fMax = 10;
    // The last argument is the page number, stored in the descriptors; the objects are later taken
    // away by it.
    SubclassDlgItemControls(h, page.defs, 1);
    // The class of the object follows from the descriptor: an edit with a double gets the float
    // edit, one with an int the integer edit.
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CGenFloatEdit, page.defs[0].pSubclass));
    EXPECT_EQ(DLGSUB_FLOATEDIT, page.defs[0].iSubclassKind);
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CGenIntEdit, page.defs[1].pSubclass));
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CBCGPButton, page.defs[2].pSubclass));
    EXPECT_EQ(DLGSUB_COMBO, page.defs[5].iSubclassKind);
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CBCGPListBox, page.defs[6].pSubclass));
    EXPECT_EQ(1, page.defs[6].iPage);
    // The permanent map shows that the object is really attached to the control's window and not
    // merely created.
    EXPECT_EQ(CWnd::FromHandlePermanent(GetDlgItem(h, IDC_WIDTH)), page.defs[0].pSubclass);

    // The keys: a negative bound lets the minus in; a minimum of 1 does not.
    SetFocus(GetDlgItem(h, IDC_COUNT));
    SetDlgItemTextA(h, IDC_COUNT, "");
    // The minus passes because of the bound -10; the x is dropped.
    afx::test::Type("-4x");
    EXPECT_EQ("-4", Text(IDC_COUNT));
    SetFocus(GetDlgItem(h, IDC_WIDTH));
    SetDlgItemTextA(h, IDC_WIDTH, "");
    // With a minimum of 1 the minus is dropped, and the rest still arrives.
    afx::test::Type("-2.5");
    EXPECT_EQ("2.5", Text(IDC_WIDTH));

    CDataExchange dx(&dlg, FALSE);
    // A second binding has to leave the objects alone, as a window can have only one permanent
    // object.
    DDX_DlgItemDefs(&dx, page.defs, 1); // already bound: nothing changes
    EXPECT_EQ(CWnd::FromHandlePermanent(GetDlgItem(h, IDC_WIDTH)), page.defs[0].pSubclass);

    EXPECT_EQ(page.defs[10].pSubclass, GetDlgItemButton(h, IDC_OK_BUTTON));
    EXPECT_FALSE(GetDlgItemButton(h, IDC_OK_BUTTON)->m_bDrawFocus);
    // Asking for a button at an edit's id gives null and not an object of the wrong class.
    EXPECT_EQ(nullptr, GetDlgItemButton(h, IDC_WIDTH));

    DestroyDlgItemControls(page.defs, 2); // the pages from 2 on: none
    EXPECT_NE(nullptr, page.defs[0].pSubclass);
    DestroyDlgItemControls(page.defs, 1);
    EXPECT_EQ(nullptr, page.defs[0].pSubclass);
    EXPECT_EQ(DLGSUB_NONE, page.defs[0].iSubclassKind);
    // Only the objects go; the control and its text stay on the screen.
    EXPECT_EQ("2.5", Text(IDC_WIDTH)); // the window stays with its state
}

TEST_F(Toolkit, ItemDataIsSearchedFromAStartWrappingRoundOnce)
{
    HWND list = GetDlgItem(h, IDC_LAYERS);
    // The entries carry 10, 20 and 30 at positions 0 to 2. The rows try a start beyond the end, a
    // start after the match so that the search must wrap, a start of -1, and a value that is not
    // there, which gives -1.
    struct Case
    {
        int start;
        DWORD_PTR value;
        int found;
    } const cases[] = {{5, 10, 0}, {1, 10, 0}, {2, 20, 1}, {-1, 30, 2}, {0, 99, -1}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.found, FindListItemByData(list, c.start, c.value)) << c.start << " " << c.value;
        // The same table for the combo: both searches have to follow the same rules.
        EXPECT_EQ(c.found, FindComboItemByData(GetDlgItem(h, IDC_KIND), c.start, c.value));
    }
    // Text of at most 199 characters.
    SetDlgItemTextA(h, IDC_NAME, std::string(300, 'x').c_str());
    // The text is cut off and not refused.
    EXPECT_EQ(199, GetDlgItemCString(h, IDC_NAME).GetLength());
}

TEST_F(Toolkit, TheApplicationDataPropertyAndItsAbsence)
{
    krlib::MessageBoxRecorder boxes;
    int data = 7;
    EXPECT_TRUE(SetAppDataProp(h, &data));
    EXPECT_EQ(&data, GetAppDataProp(h));
    // Removing hands back the pointer, so the owner can still reach its data.
    EXPECT_EQ(&data, RemoveAppDataProp(h));
    EXPECT_EQ(nullptr, GetAppDataProp(h));
    // Just one box in the whole test: the successful calls before it stayed silent, and the last
    // one reported the missing property.
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Unable to load Window prop(APPDATA)", boxes.Boxes()[0].caption);
    // The window's class and its title; #32770 is the class name Windows gives to dialogs.
    EXPECT_EQ("#32770:Test", boxes.Boxes()[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_ICONEXCLAMATION), boxes.Boxes()[0].type);
}

TEST(EditClass, FiltersTheKeysOfTheFocusedFieldsValueType)
{
    // The class has to exist before CreateWindowExA can use its name.
    ASSERT_EQ(1, RegisterEditClass(nullptr));
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(uitest::Dialog(120, 40, {})));
    HWND edit = CreateWindowExA(0, "MV-EDIT-CLASS", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 5, 5, 100, 20,
                                dlg.m_hWnd, reinterpret_cast<HMENU>(1), nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    char cls[32];
    GetClassNameA(edit, cls, sizeof cls);
    EXPECT_STREQ("MV-EDIT-CLASS", cls);
    dlg.ShowWindow(SW_SHOW);
    SetFocus(edit);
    // The value type decides which keys pass. In "1a2.5e-3" only the a is dropped; for an int
    // "-1.5x7" loses both the point and the x and becomes -157.
    struct Case
    {
        int type;
        UINT flags;
        const char* typed;
        const char* shown;
    } const cases[] = {
        {DLGVAL_DOUBLE, 0, "1a2.5e-3", "12.5e-3"},
        {DLGVAL_INT, 0, "-1.5x7", "-157"},
        {DLGVAL_DOUBLE, DLGITEM_UNIT, "5'6\"", "56"}, // lengths in metres: no feet and inches
        {DLGVAL_CHARS, 0, "any text", "any text"},
    };
    for (const Case& c : cases)
    {
        structDlgItemDef def{};
        def.iValueType = c.type;
        def.iFlags = c.flags;
        def.uDimension = 0x100000;
        // The class itself does not know what it edits; the filter goes by the descriptor set
        // here, so this has to come before the typing.
        SetCurrentEditDescriptor(&def, nullptr);
        // Emptied for each row, or the text of the row before would still be there.
        SetWindowTextA(edit, "");
        afx::test::Type(c.typed);
        char text[32];
        GetWindowTextA(edit, text, sizeof text);
        EXPECT_STREQ(c.shown, text) << c.typed;
    }
    // Backspace is a character message too and has to pass the filter.
    afx::test::Type("\b");
    char text[32];
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ("any tex", text);
    SetCurrentEditDescriptor(nullptr, nullptr);
    // The window goes first: Windows does not unregister a class while a window of it exists.
    dlg.DestroyWindow();
    UnregisterEditClass(nullptr);
}

namespace
{
// What the callbacks were called with, in order, and a switch that makes the command callback stop
// a command.
struct CallbackLog
{
    std::vector<std::string> calls;
    bool stopCommands = false;
};
// The callbacks have no captures, so they reach the test's log through this pointer.
CallbackLog* g_log = nullptr;
} // namespace

TEST(Win32Dialog, HandsItsEventsToTheCallbacks)
{
    CallbackLog log;
    g_log = &log;
    // The loader is replaced for the whole program, so the earlier one is kept and put back at the
    // end.
    auto previous = afx::SetDialogTemplateLoader(
        [](HINSTANCE module, LPCSTR name, win32::DialogTemplate& out)
        {
            // The name is a number packed in a pointer, so it is compared as a pointer and not as
            // text. Other templates go on to the normal loader.
            if (name != MAKEINTRESOURCEA(4711))
                return win32::LoadDialogTemplate(module, name, out);
            out = uitest::Dialog(100, 50,
                                 {uitest::Item(WC_BUTTON, IDOK, "OK", uitest::kDefPush, 20, 20, 50, 14)});
            return true;
        });
    auto init = [](HWND) { g_log->calls.push_back("init"); };
    auto command = [](HWND, int id, HWND, UINT, int* goOn)
    {
        g_log->calls.push_back("command " + std::to_string(id));
        // Setting goOn to 0 tells the dialog to leave the command alone, so that IDOK does not
        // close it.
        if (g_log->stopCommands)
            *goOn = 0;
    };
    auto destroy = [](HWND) { g_log->calls.push_back("destroy"); };
    CMvWin32Dialog dlg(4711, nullptr, init, command, nullptr, destroy);
    afx::test::WhenModal(
        [](HWND dialog)
        {
            g_log->stopCommands = true;
            SendMessageA(dialog, WM_COMMAND, IDOK, 0); // handled by the callback: the dialog stays
            EXPECT_TRUE(IsWindow(dialog));
            g_log->stopCommands = false;
            // The same command again, now let through, so the dialog closes with IDOK.
            SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        });
    EXPECT_EQ(IDOK, dlg.DoModal());
    // IDOK is 1. Both commands reached the callback, the stopped one as well, and destroy comes
    // last, after the dialog was closed.
    EXPECT_EQ((std::vector<std::string>{"init", "command 1", "command 1", "destroy"}), log.calls);
    afx::SetDialogTemplateLoader(previous);
    // The log is a local of this test, so the pointer must not outlive it.
    g_log = nullptr;
}

// Control descriptors: copying between variables and controls, checking typed values, the page routines.
#include <krfrmlib/dlgitems.h>
#include <krfrmlib/mvtabel.h>
#include <krfrmlib/numberlists.h>
#include <krfrmlib/units.h>

#include "texts.h"
#include "wholevalue.h"

#include <krlib/krlib.h>
#include <mvmfc/MvEdit.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace
{
// Arrays of descriptors, closed by an entry with iId -1, tie variables to dialog controls.
// DataToDlgItem and DlgItemToData move one value, with DlgItemValueToText and DlgItemValueFromText
// as the conversion by value type between them. The page routines walk the array for writing,
// reading and range checks. Focus and command notifications run the same checks for a single
// control. Shared flags and the current page sit in a structDlgContext, found through the
// top-level window. SubclassDlgItemControls gives controls their wrapper objects, and
// DestroyDlgItemControls takes them away again.
constexpr int kTextSize = 1500;
// The result of the latest focus check. Notifications that check nothing return it, so a refused
// value keeps counting as refused until a later check passes.
int g_lastCheck = 1;
// Set while a focus check runs, because its message box and SetFocus can cause further focus
// notifications.
bool g_checking = false;

bool HasUnit(const structDlgItemDef* def)
{
    return (def->iFlags & DLGITEM_UNIT) == DLGITEM_UNIT;
}

bool IsReal(const structDlgItemDef* def)
{
    return def->iValueType == DLGVAL_DOUBLE || def->iValueType == DLGVAL_FLOAT;
}

// A zero dScale means no scaling, which also keeps the division in DlgItemValueFromText away from
// zero. With dScale 100 the variable 0.25 shows as 25, and a typed 25 is stored as 0.25.
double Scale(const structDlgItemDef* def)
{
    return def->dScale != 0.0 ? def->dScale : 1.0;
}

// A type other than DLGVAL_DOUBLE is read as a float, so callers must make sure the descriptor is
// real first.
double RealValue(const structDlgItemDef* def)
{
    if (!def->pVar)
        return 0.0;
    return def->iValueType == DLGVAL_DOUBLE ? *static_cast<const double*>(def->pVar)
                                            : *static_cast<const float*>(def->pVar);
}

void SetRealValue(structDlgItemDef* def, double value)
{
    if (!def->pVar)
        return;
    if (def->iValueType == DLGVAL_DOUBLE)
        *static_cast<double*>(def->pVar) = value;
    else if (def->iValueType == DLGVAL_FLOAT)
        *static_cast<float*>(def->pVar) = static_cast<float>(value);
}

// A decimal number in the C locale (a "," is the point); false when the text holds none.
bool ReadReal(const char* text, double& value)
{
    std::string copy = text ? text : "";
    DecimalToPoint(copy.data());
    double v = 0;
    char extra = 0;
    // One match is enough, so "12,5 mm" reads as 12.5. The text "inf" or "nan" does match %lf,
    // hence the extra test for a finite number.
    if (std::sscanf(copy.c_str(), "%lf%c", &v, &extra) < 1 || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

// Takes the leading whole number, so "12,7" gives 12. Without digits in front the value keeps what
// it had.
bool ReadWhole(const char* text, int& value)
{
    std::string copy = text ? text : "";
    DecimalToPoint(copy.data());
    return std::sscanf(copy.c_str(), "%d", &value) == 1;
}

// The size counts the terminating zero, so longer text is cut at size - 1 characters.
CString WindowText(HWND control, int size = kTextSize)
{
    std::string buffer(static_cast<size_t>(size), '\0');
    GetWindowTextA(control, buffer.data(), size);
    return CString(buffer.c_str());
}

CString ListText(HWND control, UINT lenMessage, UINT textMessage, int index)
{
    // The text message takes no buffer size, so the length has to be asked first. A negative
    // answer means an index that does not exist and gives an empty text.
    const LRESULT n = SendMessageA(control, lenMessage, static_cast<WPARAM>(index), 0);
    if (n < 0)
        return CString();
    std::string buffer(static_cast<size_t>(n) + 1, '\0');
    SendMessageA(control, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    return CString(buffer.c_str());
}

bool IsClass(HWND control, const char* name)
{
    char cls[64] = {};
    GetClassNameA(control, cls, sizeof cls);
    return CString(cls).CompareNoCase(name) == 0;
}

// The names array runs parallel to the descriptors, so index must be the descriptor's own
// position.
const char* NameOf(const structDlgItemDef* def, const structDlgItemName* names, int index)
{
    if ((def->iFlags & DLGITEM_OWNNAME) == DLGITEM_OWNNAME || !names)
        return def->szName;
    return names[index].szName;
}

// The limit as text: with a unit in the user's unit, else in the descriptor's format.
CString LimitText(const structDlgItemDef* def, float limit, double factor)
{
    char buffer[64];
    // The unit formatter gets the limit as stored, and factor plays no part in this branch.
    if (HasUnit(def))
        FormatValueWithUnit(buffer, sizeof buffer, limit, &g_Eenheden, def->uDimension, TRUE);
    else if (IsReal(def))
        FormatLocal(buffer, sizeof buffer, def->pszFormat ? def->pszFormat : "%g", limit / factor);
    else
        std::snprintf(buffer, sizeof buffer, def->pszFormat ? def->pszFormat : "%d", static_cast<int>(limit));
    return buffer;
}

structDlgItemDef* Defs(HWND page)
{
    structDlgContext* ctx = GetDialogContext(page);
    return ctx ? ctx->pItems : nullptr;
}
} // namespace

// ---- descriptors ----

structDlgItemDef* FindDlgItemDef(int id, structDlgItemDef* defs)
{
    const int i = FindDlgItemIndex(id, defs);
    return i >= 0 ? &defs[i] : nullptr;
}

// The first descriptor with the id wins. Because -1 closes the array, looking for -1 finds
// nothing, and a null array gives -1 as well.
int FindDlgItemIndex(int id, const structDlgItemDef* defs)
{
    for (int i = 0; defs && defs[i].iId != -1; ++i)
        if (defs[i].iId == id)
            return i;
    return -1;
}

char* DlgItemValueToText(const structDlgItemDef* def, char* buffer, int size, BOOL trim)
{
    if (!buffer || size <= 0)
        return buffer;
    // Emptied before the type is looked at, so a missing variable or an unknown type yields an
    // empty text.
    buffer[0] = 0;
    if (!def || !def->pVar)
        return buffer;
    switch (def->iValueType)
    {
    case DLGVAL_DOUBLE:
    case DLGVAL_FLOAT:
        if (HasUnit(def))
            FormatValueWithUnit(buffer, size, RealValue(def), &g_Eenheden, def->uDimension, trim);
        else
        {
            FormatLocal(buffer, size, def->pszFormat ? def->pszFormat : "%g", RealValue(def) * Scale(def));
            if (trim)
                TrimNumber(buffer, static_cast<int>(std::strlen(buffer)), TRUE, FALSE);
        }
        break;
    case DLGVAL_SHORT:
    case DLGVAL_INT:
        std::snprintf(buffer, static_cast<size_t>(size), def->pszFormat ? def->pszFormat : "%d",
                      WholeValue(def));
        break;
    case DLGVAL_CHARS:
    {
        const auto* text = static_cast<const char*>(def->pVar);
        // The array need not end in a zero, so the search stops after iExtra bytes, and a negative
        // iExtra counts as 0. The other bound leaves room for the zero in the caller's buffer.
        const size_t n = std::min(strnlen(text, static_cast<size_t>(std::max(def->iExtra, 0))),
                                  static_cast<size_t>(size - 1));
        std::memcpy(buffer, text, n);
        buffer[n] = 0;
        break;
    }
    case DLGVAL_CSTRING:
        std::snprintf(buffer, static_cast<size_t>(size), "%s",
                      static_cast<LPCTSTR>(*static_cast<const CString*>(def->pVar)));
        break;
    default:
        break;
    }
    return buffer;
}

void DlgItemValueFromText(const char* text, structDlgItemDef* def)
{
    if (!def || !def->pVar)
        return;
    text = text ? text : "";
    switch (def->iValueType)
    {
    case DLGVAL_DOUBLE:
    case DLGVAL_FLOAT:
        // With a unit the parser's result is stored as it comes. Without one, text that holds no
        // number leaves the variable unchanged.
        if (HasUnit(def))
            SetRealValue(def, ParseValueWithUnit(text, &g_Eenheden, def->uDimension));
        else if (double value = 0; ReadReal(text, value))
            SetRealValue(def, value / Scale(def));
        break;
    case DLGVAL_SHORT:
    case DLGVAL_INT:
        // Unreadable text leaves the variable as it was.
        if (int value = 0; ReadWhole(text, value))
            SetWholeValue(def, value);
        break;
    case DLGVAL_CHARS:
        if (def->iExtra > 0)
        {
            // The array holds iExtra bytes with its terminating zero.
            auto* target = static_cast<char*>(def->pVar);
            const size_t n = std::min(std::strlen(text), static_cast<size_t>(def->iExtra - 1));
            std::memcpy(target, text, n);
            target[n] = 0;
        }
        break;
    case DLGVAL_CSTRING:
        *static_cast<CString*>(def->pVar) = text;
        break;
    default:
        break;
    }
}

void DataToDlgItem(HWND control, structDlgItemDef* def)
{
    if (!control || !def)
        return;
    char text[kTextSize];
    DlgItemValueToText(def, text, sizeof text, TRUE);
    // Types that are not whole give 0 here, so a check box on such a variable shows as cleared.
    const int v = IsWhole(def) ? WholeValue(def) : 0;
    switch (def->iKind)
    {
    case DLGITEM_GROUP:
        // For group boxes and check boxes iExtra is a bit mask: with iExtra 4 the value 6 shows
        // checked and the value 3 does not.
        SendMessageA(control, BM_SETCHECK, (v & def->iExtra) ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    case DLGITEM_TEXT:
    case DLGITEM_EDIT:
        SetWindowTextA(control, text);
        break;
    case DLGITEM_LIST:
        // For whole values iExtra is the value of the first row. With iExtra 1 the value 3 selects
        // row 2, and the value 0 gives -1, which clears the selection.
        if (IsWhole(def))
            SendMessageA(control, LB_SETCURSEL, static_cast<WPARAM>(v - def->iExtra), 0);
        else
            SendMessageA(
                control, LB_SETCURSEL,
                static_cast<WPARAM>(SendMessageA(control, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                 reinterpret_cast<LPARAM>(text))),
                0);
        break;
    case DLGITEM_EDITCOMBO:
        // The selection has to come before the text: when the value is not in the list, selecting
        // -1 empties the edit field, and the text set afterwards still shows the value.
        SendMessageA(control, CB_SETCURSEL,
                     static_cast<WPARAM>(SendMessageA(control, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                      reinterpret_cast<LPARAM>(text))),
                     0);
        SetWindowTextA(control, text);
        break;
    case DLGITEM_CHECK:
        SendMessageA(control, BM_SETCHECK, (v & def->iExtra) ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    case DLGITEM_RADIO:
        // Here iExtra is the one value this button stands for, compared as a whole and not as a
        // mask.
        SendMessageA(control, BM_SETCHECK, v == def->iExtra ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    case DLGITEM_COMBO:
        if (IsWhole(def))
            SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(v - def->iExtra), 0);
        else
            SendMessageA(
                control, CB_SETCURSEL,
                static_cast<WPARAM>(SendMessageA(control, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                 reinterpret_cast<LPARAM>(text))),
                0);
        break;
    case DLGITEM_LISTDATA:
        // A value that no row carries gives -1 and clears the selection, where the combo below
        // falls back on its first row.
        SendMessageA(control, LB_SETCURSEL,
                     static_cast<WPARAM>(FindListItemByData(control, 0, static_cast<DWORD_PTR>(v))), 0);
        break;
    case DLGITEM_COMBODATA:
    {
        const int found = FindComboItemByData(control, 0, static_cast<DWORD_PTR>(v));
        // Without a match the first row is shown. This touches the control alone, and the variable
        // keeps its value until the control is read back.
        SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(std::max(found, 0)), 0);
        break;
    }
    default:
        break;
    }
}

void DlgItemToData(HWND control, structDlgItemDef* def)
{
    if (!control || !def)
        return;
    // While bIgnoreChanges is set, reading does nothing and the variables keep their values.
    if (structDlgContext* ctx = GetDialogContext(control); ctx && ctx->bIgnoreChanges)
        return;
    const int v = IsWhole(def) ? WholeValue(def) : 0;
    switch (def->iKind)
    {
    case DLGITEM_GROUP:
    case DLGITEM_CHECK:
        // Only the bits of iExtra change, so several boxes can share one variable. With iExtra 4,
        // checking turns 3 into 7 and clearing turns 7 back into 3.
        if (SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
            SetWholeValue(def, v | def->iExtra);
        else
            SetWholeValue(def, v & ~def->iExtra);
        break;
    case DLGITEM_EDIT:
        DlgItemValueFromText(WindowText(control), def);
        break;
    case DLGITEM_LIST:
    {
        const int sel = static_cast<int>(SendMessageA(control, LB_GETCURSEL, 0, 0));
        // Without a selected row the variable keeps its value.
        if (sel < 0)
            break;
        // The reverse of DataToDlgItem: row 2 with iExtra 1 stores 3.
        if (IsWhole(def))
            SetWholeValue(def, sel + def->iExtra);
        else
            DlgItemValueFromText(ListText(control, LB_GETTEXTLEN, LB_GETTEXT, sel), def);
        break;
    }
    case DLGITEM_EDITCOMBO:
    {
        const int sel = static_cast<int>(SendMessageA(control, CB_GETCURSEL, 0, 0));
        // During CBN_SELCHANGE the edit field still holds the previous text, so the selected row
        // is read from the list. Text typed by the user has no selected row and comes from the
        // window.
        DlgItemValueFromText(
            sel >= 0 ? ListText(control, CB_GETLBTEXTLEN, CB_GETLBTEXT, sel) : WindowText(control), def);
        break;
    }
    case DLGITEM_RADIO:
        // An unchecked button stores nothing, because another button on the same variable may be
        // the checked one.
        if (SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
            SetWholeValue(def, def->iExtra);
        break;
    case DLGITEM_COMBO:
    {
        const int sel = static_cast<int>(SendMessageA(control, CB_GETCURSEL, 0, 0));
        if (sel < 0)
            break;
        if (IsWhole(def))
            SetWholeValue(def, sel + def->iExtra);
        else
            DlgItemValueFromText(ListText(control, CB_GETLBTEXTLEN, CB_GETLBTEXT, sel), def);
        break;
    }
    case DLGITEM_LISTDATA:
    case DLGITEM_COMBODATA:
    {
        const bool list = def->iKind == DLGITEM_LISTDATA;
        const int sel = static_cast<int>(SendMessageA(control, list ? LB_GETCURSEL : CB_GETCURSEL, 0, 0));
        // The stored value is the row's item data, not its position, so the order of the rows does
        // not matter.
        if (sel >= 0 && IsWhole(def))
            SetWholeValue(def, static_cast<int>(SendMessageA(control, list ? LB_GETITEMDATA : CB_GETITEMDATA,
                                                             static_cast<WPARAM>(sel), 0)));
        break;
    }
    default:
        break;
    }
}

// ---- checking ----

BOOL CheckFloatRange(double value, const structDlgItemDef* def)
{
    // A maximum that does not lie above the minimum means there is no range, such as when both are
    // 0.
    if (!(def->fMax > def->fMin))
        return TRUE;
    // The limits are floats, so the value is rounded the same way. A typed 0.1 is slightly below
    // 0.1f as a double and would otherwise fail a minimum of 0.1.
    const float f = static_cast<float>(value);
    return def->fMin <= f && f <= def->fMax;
}

BOOL CheckIntRange(int value, const structDlgItemDef* def)
{
    if (!(def->fMax > def->fMin))
        return TRUE;
    // Both limits belong to the range, so with 1 and 10 the values 1 and 10 pass.
    return !(value < static_cast<int>(def->fMin) || static_cast<int>(def->fMax) < value);
}

void SetEditText(HWND control, const char* text, BOOL modified)
{
    SetWindowTextA(control, text ? text : "");
    // Setting the text resets the modified flag of an edit, so the caller's state has to be put
    // back after it.
    SendMessageA(control, EM_SETMODIFY, modified, 0);
}

void ShowRangeError(const char* name, const char* minimum, const char* maximum, HWND control, BOOL modified)
{
    const CString text = krfrmui::FormatText(krfrmui::EditClassText(1), name, minimum, maximum);
    if (AreEditMessagesOn())
        MvMessageBoxRegular(GetParent(control), text.Left(kTextSize - 1), krfrmui::EditClassText(0), 0);
    // The message box runs its own message loop, during which the control may disappear.
    if (IsWindow(control))
        SendMessageA(control, EM_SETMODIFY, modified, 0);
}

// Checks the text without storing it in the variable, and rewrites an accepted number in the
// descriptor's format. Returns 1 when the value is acceptable and 0 after a range error. The
// modified flag is read up front because both outcomes put it back.
int ValidateEditValue(HWND control, const structDlgItemDef* def, const char* text, int, const char* name,
                      BOOL trim)
{
    if (!def)
        return 1;
    const BOOL modified = static_cast<BOOL>(SendMessageA(control, EM_GETMODIFY, 0, 0));
    char buffer[kTextSize];
    if (IsReal(def))
    {
        // Starts from the present value, so text without a readable number, in a field without a
        // unit, is replaced by the old value.
        double value = IsReal(def) && def->pVar ? RealValue(def) : 0.0;
        // A copy with the same unit, scale and format but a local double as its variable. The
        // conversion routines can then be used without touching the real data.
        structDlgItemDef scratch = *def;
        scratch.iValueType = DLGVAL_DOUBLE;
        scratch.pVar = &value;
        DlgItemValueFromText(text, &scratch);
        const double factor = HasUnit(def) ? GetUnitFactor(&g_Eenheden, def->uDimension) : 1.0;
        // CheckFloatRange accepts everything when there is no range, so infinite and undefined
        // values need their own test.
        if (!CheckFloatRange(value, def) || !std::isfinite(value))
        {
            ShowRangeError(name, LimitText(def, def->fMin, factor), LimitText(def, def->fMax, factor),
                           control, modified);
            return 0;
        }
        DlgItemValueToText(&scratch, buffer, sizeof buffer, trim);
        SetEditText(control, buffer, modified);
        return 1;
    }
    // The kinds from DLGITEM_COMBO up to DLGITEM_SPIN are left out by their numeric order, so a
    // new kind placed between them is left out too.
    if (IsWhole(def) && (def->iKind < DLGITEM_COMBO || def->iKind > DLGITEM_SPIN))
    {
        // Text without a number counts as 0 here: a range from 1 to 10 refuses it, and without a
        // range the field shows 0.
        int value = 0;
        ReadWhole(text, value);
        if (!CheckIntRange(value, def))
        {
            ShowRangeError(name, LimitText(def, def->fMin, 1.0), LimitText(def, def->fMax, 1.0), control,
                           modified);
            return 0;
        }
        std::snprintf(buffer, sizeof buffer, def->pszFormat ? def->pszFormat : "%d", value);
        SetEditText(control, buffer, modified);
    }
    return 1;
}

// Stops at the first refused value, so at most one range message appears per call. Controls that
// are disabled or missing are passed over.
int ValidateDlgItems(HWND dialog, structDlgItemDef* defs, const structDlgItemName* names, BOOL focus,
                     BOOL trim)
{
    for (int i = 0; defs && defs[i].iId != -1; ++i)
    {
        structDlgItemDef* def = &defs[i];
        if (def->iId <= 0 || (def->iKind != DLGITEM_EDIT && def->iKind != DLGITEM_EDITCOMBO))
            continue;
        HWND control = GetDlgItem(dialog, def->iId);
        if (!control || !IsWindowEnabled(control))
            continue;
        if (!ValidateEditValue(control, def, WindowText(control), kTextSize, NameOf(def, names, i), trim))
        {
            if (focus)
            {
                SetFocus(control);
                // Both forms select the whole text. An edit takes the start and end as separate
                // arguments, while a combo takes them packed in one, with 0xFFFF as the end.
                SendMessageA(control, def->iKind == DLGITEM_EDIT ? EM_SETSEL : CB_SETEDITSEL, 0,
                             def->iKind == DLGITEM_EDIT ? -1 : MAKELONG(0, 0xFFFF));
            }
            return 0;
        }
    }
    return 1;
}

// ---- pages ----

void WriteDlgItems(HWND page, structDlgItemDef* defs)
{
    structDlgContext* ctx = GetDialogContext(page);
    // Setting the text of an edit sends its change notification at once, and bWriting marks that
    // moment as a write by the program.
    if (ctx)
        ctx->bWriting = 1;
    for (int i = 0; defs && defs[i].iId != -1; ++i)
    {
        structDlgItemDef* def = &defs[i];
        HWND control = def->iId > 0 ? GetDlgItem(page, def->iId) : nullptr;
        if (!control)
            continue;
        // For a character array one position goes to the terminating zero, so iExtra 16 allows 15
        // typed characters. For other value types iExtra is the limit itself.
        if (def->iKind == DLGITEM_EDIT && def->iExtra > 0)
            SendMessageA(control, EM_LIMITTEXT,
                         static_cast<WPARAM>(def->iValueType == DLGVAL_CHARS ? def->iExtra - 1 : def->iExtra),
                         0);
        DataToDlgItem(control, def);
    }
    if (ctx)
        ctx->bWriting = 0;
}

void ReadDlgItems(HWND page, structDlgItemDef* defs)
{
    for (int i = 0; defs && defs[i].iId != -1; ++i)
    {
        HWND control = defs[i].iId > 0 ? GetDlgItem(page, defs[i].iId) : nullptr;
        // Disabled controls are not read, so their variables keep the value they had.
        if (control && IsWindowEnabled(control))
            DlgItemToData(control, &defs[i]);
    }
    // The result is not used. The variables are filled by now, and this pass tidies the shown
    // numbers and reports a range error without moving the focus.
    ValidateDlgItems(page, defs, nullptr, FALSE, TRUE);
}

int ReadDlgItemsChecked(HWND page, structDlgItemDef* defs, int (*validate)(HWND), BOOL focus)
{
    // Committing a table cell or showing a message can lead back into this function. The inner
    // call then returns the last known result and does not start a second round.
    static bool running = false;
    structDlgContext* ctx = GetDialogContext(page);
    // With bSkipCheck set nothing is read either, and the page counts as valid.
    if (ctx && ctx->bSkipCheck)
        return 1;
    if (running)
        return ctx ? ctx->bValid : 1;
    running = true;
    // A cell still being edited has to reach its data before the page is checked. The commit takes
    // no table, so one call is enough once the page is known to have a table.
    if (ctx && ctx->pPages && ctx->iPage >= 0 && ctx->iPage < ctx->nPages)
        for (structMvTabel* table : ctx->pPages[ctx->iPage].pTables)
            if (table)
            {
                MvTabel_CommitPendingEdit();
                break;
            }
    for (int i = 0; defs && defs[i].iId != -1; ++i)
    {
        HWND control = defs[i].iId > 0 ? GetDlgItem(page, defs[i].iId) : nullptr;
        if (control && IsWindowEnabled(control))
            DlgItemToData(control, &defs[i]);
    }
    // The page's own check comes after the reading, so it can look at the new values. The range
    // checks follow only when it passes.
    const int valid =
        (!validate || validate(page)) && ValidateDlgItems(page, defs, nullptr, focus, TRUE) ? 1 : 0;
    if (ctx)
        ctx->bValid = valid;
    running = false;
    return valid;
}

// In iEnable 0 means leave the control as it is, 1 enables it and other values disable it.
void EnableDlgItemDefs(HWND page, const structDlgItemDef* defs)
{
    for (int i = 0; defs && defs[i].iId != -1; ++i)
        if (HWND control = defs[i].iId > 0 ? GetDlgItem(page, defs[i].iId) : nullptr;
            control && defs[i].iEnable)
            EnableWindow(control, defs[i].iEnable == 1);
}

void SetDlgItemEnableState(HWND page, int id, structDlgItemDef* defs, int state)
{
    structDlgItemDef* def = FindDlgItemDef(id, defs);
    if (!def)
        return;
    // The state is kept in the descriptor too, so a later EnableDlgItemDefs applies it again.
    // State 0 is stored but leaves the window as it is.
    def->iEnable = state;
    if (HWND control = GetDlgItem(page, id); control && state)
        EnableWindow(control, state == 1);
}

int ValidateOnFocusChange(HWND dialog, int id, HWND control, UINT code, structDlgItemDef* defs)
{
    if (code == EN_SETFOCUS)
    {
        SelectCurrentEditDescriptor(id, defs, nullptr);
        return g_lastCheck;
    }
    if (code != EN_KILLFOCUS && code != CBN_KILLFOCUS)
        return g_lastCheck;
    structDlgItemDef* def = FindDlgItemDef(id, defs);
    // Kinds numbered below DLGITEM_EDIT have no typed text to check, so this too depends on the
    // order of the kind numbers.
    if (!def || def->iKind < DLGITEM_EDIT || g_checking || !control)
        return g_lastCheck;
    // Must be set before the check, since an error message and the return of the focus make other
    // controls report a lost focus.
    g_checking = true;
    const int result = ValidateEditValue(control, def, WindowText(control), kTextSize, def->szName, TRUE);
    // Brings the user back to the refused value with its text selected, provided the control
    // survived the message.
    if (!result && IsWindow(control))
    {
        SetFocus(control);
        SendMessageA(control, EM_SETSEL, 0, -1);
    }
    (void)dialog;
    g_lastCheck = result;
    g_checking = false;
    return result;
}

int OnDlgItemCommand(HWND dialog, int id, HWND control, UINT code, structDlgItemDef* defs)
{
    const int result = ValidateOnFocusChange(dialog, id, control, code, defs);
    if (structDlgContext* ctx = GetDialogContext(dialog))
        ctx->bValid = result;
    // Values are stored only while the last check passed. After a refused edit, a click on another
    // control is not stored until a check succeeds. CBN_SELCHANGE has the same number as
    // LBN_SELCHANGE, so list boxes are covered too.
    if (result == 1 &&
        (code == BN_CLICKED || code == CBN_SELCHANGE || code == CBN_KILLFOCUS || code == EN_KILLFOCUS))
        if (structDlgItemDef* def = FindDlgItemDef(id, defs); def && control)
            DlgItemToData(control, def);
    return result;
}

void SubclassDlgItemControls(HWND dialog, structDlgItemDef* defs, int page)
{
    for (int i = 0; defs && defs[i].iId != -1; ++i)
    {
        structDlgItemDef* def = &defs[i];
        HWND control = def->iId > 0 ? GetDlgItem(dialog, def->iId) : nullptr;
        // A descriptor that already has a wrapper is passed over, so calling this again for the
        // same array does not wrap a control twice.
        if (!control || def->pSubclass)
            continue;
        std::unique_ptr<CWnd> object;
        int kind = DLGSUB_NONE;
        if (IsClass(control, WC_LISTBOX))
        {
            object = std::make_unique<CBCGPListBox>();
            kind = DLGSUB_LIST;
        }
        else if (IsClass(control, WC_COMBOBOX))
        {
            object = std::make_unique<CBCGPComboBox>();
            kind = def->iKind == DLGITEM_LINECOMBO ? DLGSUB_LINECOMBO : DLGSUB_COMBO;
        }
        else if (def->iKind == DLGITEM_GROUP)
        {
            object = std::make_unique<CBCGPButton>();
            kind = DLGSUB_GROUP;
        }
        else if (def->iKind == DLGITEM_TREE)
            continue; // the window layer has no tree control for the kit's tree
        else if (def->iKind == DLGITEM_SPIN)
        {
            // The message packs two 16-bit numbers, the maximum in the low word and the minimum in
            // the high word, so the limits must fit in a short.
            SendMessageA(control, UDM_SETRANGE, 0,
                         MAKELONG(static_cast<short>(def->fMax), static_cast<short>(def->fMin)));
            continue;
        }
        else if (IsClass(control, WC_BUTTON))
        {
            object = std::make_unique<CBCGPButton>();
            kind = DLGSUB_BUTTON;
        }
        else if (IsClass(control, WC_EDIT) && (IsWhole(def) || IsReal(def)))
        {
            // A minus sign is allowed when the minimum is below 0, or when both limits are 0 and
            // there is thus no range. A range from 0 to 100 does not allow it.
            const BYTE negative = def->fMin < 0 || (def->fMin == 0 && def->fMax == 0);
            if (IsWhole(def))
            {
                auto edit = std::make_unique<CGenIntEdit>();
                edit->SetAllowNegative(negative);
                object = std::move(edit);
                kind = DLGSUB_INTEDIT;
            }
            else
            {
                auto edit = std::make_unique<CGenFloatEdit>();
                edit->SetAllowNegative(negative);
                object = std::move(edit);
                kind = DLGSUB_FLOATEDIT;
            }
        }
        // When attaching fails, the unique_ptr deletes the object and the descriptor stays without
        // a wrapper.
        if (!object || !object->SubclassWindow(control))
            continue;
        // From here the descriptor owns the object, and DestroyDlgItemControls deletes it. The
        // page number decides which calls will include it.
        def->pSubclass = object.release();
        def->iSubclassKind = kind;
        def->iPage = page;
    }
}

// The wrappers are attached already, so DDX_Control does not subclass them a second time. Only
// wrappers made for the given page take part.
void DDX_DlgItemDefs(CDataExchange* dx, structDlgItemDef* defs, int page)
{
    for (int i = 0; dx && defs && defs[i].iId != -1; ++i)
        if (defs[i].pSubclass && defs[i].iPage == page)
            DDX_Control(dx, defs[i].iId, *defs[i].pSubclass);
}

// Releases the wrappers of firstPage and higher pages, while those of lower pages stay. The
// pointer is cleared, so a second call does nothing and the control can be wrapped anew.
void DestroyDlgItemControls(structDlgItemDef* defs, int firstPage)
{
    for (int i = 0; defs && defs[i].iId != -1; ++i)
    {
        structDlgItemDef* def = &defs[i];
        if (!def->pSubclass || def->iPage < firstPage)
            continue;
        if (HWND control = def->pSubclass->m_hWnd)
        {
            // The focus moves away while the wrapper is still attached, so the wrapper still
            // receives the loss of focus.
            if (GetFocus() == control)
                SetFocus(GetParent(control));
            // Detaching comes before the delete, because the CWnd destructor destroys a window
            // that is still attached.
            def->pSubclass->UnsubclassWindow();
        }
        delete def->pSubclass;
        def->pSubclass = nullptr;
        def->iSubclassKind = DLGSUB_NONE;
    }
}

// Climbs from a control or page to the first window that is not a child and reads its user data.
// That window must hold a structDlgContext pointer or zero there, since the value is cast
// unchecked.
structDlgContext* GetDialogContext(HWND window)
{
    HWND top = window;
    while (top && (GetWindowLongA(top, GWL_STYLE) & WS_CHILD) && GetParent(top))
        top = GetParent(top);
    return top ? reinterpret_cast<structDlgContext*>(GetWindowLongPtrA(top, GWLP_USERDATA)) : nullptr;
}

int GetCurrentTabIndex(HWND window)
{
    structDlgContext* ctx = GetDialogContext(window);
    if (!ctx)
        return -1;
    // The tab window goes first when it has tabs, with the plain tab control as the fallback.
    // Without either the result is -1.
    if (ctx->pTabWnd && ctx->pTabWnd->GetTabsNum() > 0)
        return ctx->pTabWnd->GetActiveTab();
    return ctx->hTab ? static_cast<int>(SendMessageA(ctx->hTab, TCM_GETCURSEL, 0, 0)) : -1;
}

void SetDlgIgnoreChanges(HWND window, BOOL ignore)
{
    if (structDlgContext* ctx = GetDialogContext(window))
        ctx->bIgnoreChanges = ignore;
}

void RefreshDlgPage(HWND page)
{
    structDlgContext* ctx = GetDialogContext(page);
    if (!ctx)
        return;
    ctx->bRefreshing = 1;
    // The controls are filled first, then the tables, and the page's own routine runs last, so it
    // can adjust what the others have put on screen.
    WriteDlgItems(page, ctx->pItems);
    if (ctx->pPages && ctx->iPage >= 0 && ctx->iPage < ctx->nPages)
    {
        const structDlgPage& p = ctx->pPages[ctx->iPage];
        for (structMvTabel* table : p.pTables)
            if (table && table->pRows)
                MvTabel_Refresh(table, table->pRows->nCurrent, MvTabel_GetCurrentColumn(table), FALSE);
        if (p.pfnRefresh)
            p.pfnRefresh(page);
    }
    ctx->bRefreshing = 0;
    ctx->bWriting = 0;
}

int ReadPageDlgItems(HWND page, BOOL focus)
{
    structDlgContext* ctx = GetDialogContext(page);
    if (!ctx)
        return 1;
    // An iPage outside the page array means there is no page check, and the descriptors are then
    // checked on their own.
    int (*validate)(HWND) = ctx->pPages && ctx->iPage >= 0 && ctx->iPage < ctx->nPages
                                ? ctx->pPages[ctx->iPage].pfnValidate
                                : nullptr;
    return ReadDlgItemsChecked(page, ctx->pItems, validate, focus);
}

void EnablePageDlgItem(HWND page, int id, int state)
{
    SetDlgItemEnableState(page, id, Defs(page), state);
}

int OnPageDlgItemCommand(HWND page, int id, HWND control, UINT code)
{
    structDlgContext* ctx = GetDialogContext(page);
    // The 2 tells the caller that no descriptors handled the command, apart from 0 for refused and
    // 1 for accepted.
    if (!ctx || ctx->iPage < 0 || !ctx->pItems)
        return 2;
    return OnDlgItemCommand(page, id, control, code, ctx->pItems);
}

// ---- small services ----

namespace
{
int FindByData(HWND control, int start, DWORD_PTR value, UINT countMessage, UINT dataMessage)
{
    const int count = static_cast<int>(SendMessageA(control, countMessage, 0, 0));
    if (count <= 0)
        return -1;
    if (start < 0 || start >= count)
        start = 0;
    for (int n = 0; n < count; ++n)
    {
        // Starts at start and wraps round, so with 5 rows and start 3 the order is 3, 4, 0, 1, 2.
        // A start outside the list counts as 0.
        const int i = (start + n) % count;
        if (static_cast<DWORD_PTR>(SendMessageA(control, dataMessage, static_cast<WPARAM>(i), 0)) == value)
            return i;
    }
    return -1;
}
} // namespace

int FindComboItemByData(HWND combo, int start, DWORD_PTR value)
{
    return FindByData(combo, start, value, CB_GETCOUNT, CB_GETITEMDATA);
}

int FindListItemByData(HWND list, int start, DWORD_PTR value)
{
    return FindByData(list, start, value, LB_GETCOUNT, LB_GETITEMDATA);
}

CString GetDlgItemCString(HWND dialog, int id)
{
    // Holds 199 characters and the zero, and longer text is cut. A control that does not exist
    // leaves the buffer empty.
    char text[200] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

void EnableDlgItem(HWND dialog, int id, BOOL enable)
{
    if (HWND control = GetDlgItem(dialog, id))
        EnableWindow(control, enable);
}

CBCGPButton* GetDlgItemButton(HWND dialog, int id)
{
    // Finds only buttons that already have a lasting wrapper, such as those from
    // SubclassDlgItemControls. Other controls give null.
    auto* button = DYNAMIC_DOWNCAST(CBCGPButton, CWnd::FromHandlePermanent(GetDlgItem(dialog, id)));
    if (button)
        button->m_bDrawFocus = FALSE;
    return button;
}

// The window keeps just the pointer, so the data must outlive the property, and RemoveAppDataProp
// has to run before the window is gone.
BOOL SetAppDataProp(HWND window, void* data)
{
    return SetPropA(window, "APPDATA", data);
}

void* GetAppDataProp(HWND window)
{
    // A stored null cannot be told from a missing property, and both lead to the message with the
    // window's class and text.
    if (void* data = GetPropA(window, "APPDATA"))
        return data;
    char cls[100] = {};
    CString text = GetClassNameA(window, cls, sizeof cls) > 0 ? CString(cls) + ":" : CString("???:");
    text += WindowText(window, 200);
    MvMessageBoxRegular(window, text, "Unable to load Window prop(APPDATA)", MB_ICONEXCLAMATION);
    return nullptr;
}

// Returns the pointer that was stored, so the caller can still release the data behind it.
void* RemoveAppDataProp(HWND window)
{
    return RemovePropA(window, "APPDATA");
}

// Dialog data exchange and validation.
#include "classes.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <limits>
#include <cstdio>
#include <cstdlib>

namespace
{
void Message(const CString& text)
{
    AfxMessageBox(text, MB_ICONEXCLAMATION);
}

// The whole text: a long one is never cut to a shorter number.
CString Trimmed(HWND control)
{
    CString t;
    int n = GetWindowTextLengthA(control);
    if (n > 0)
    {
        GetWindowTextA(control, t.GetBuffer(n + 1), n + 1);
        t.ReleaseBuffer();
    }
    t.Trim();
    return t;
}

// A whole number with nothing but blanks around it.
bool ParseLong(const CString& text, long long& value, bool allowSign)
{
    if (text.IsEmpty())
        return false;
    const char* p = text;
    if (!allowSign && *p == '-')
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(p, &end, 10);
    return end && *end == 0 && errno == 0;
}

// A finite number ("inf" and "nan" are none) within the range of the field's type.
bool ParseDouble(const CString& text, double& value, double largest)
{
    if (text.IsEmpty())
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtod(text, &end);
    return end && *end == 0 && errno == 0 && std::isfinite(value) && std::fabs(value) <= largest;
}

template <class T>
void IntExchange(CDataExchange* dx, int id, T& value, long long lo, long long hi, bool isSigned)
{
    HWND control = dx->PrepareEditCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
    {
        long long v = 0;
        if (!ParseLong(Trimmed(control), v, isSigned) || v < lo || v > hi)
        {
            Message("Please enter an integer.");
            dx->Fail();
        }
        value = static_cast<T>(v);
    }
    else
    {
        CString text;
        if (isSigned)
            text.Format("%lld", static_cast<long long>(value));
        else
            text.Format("%llu", static_cast<unsigned long long>(value));
        SetWindowTextA(control, text);
    }
}

template <class T>
void FloatExchange(CDataExchange* dx, int id, T& value, int digits)
{
    HWND control = dx->PrepareEditCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
    {
        double v = 0;
        if (!ParseDouble(Trimmed(control), v, std::numeric_limits<T>::max()))
        {
            Message("Please enter a number.");
            dx->Fail();
        }
        value = static_cast<T>(v);
    }
    else
    {
        CString text;
        text.Format("%.*g", digits, static_cast<double>(value));
        SetWindowTextA(control, text);
    }
}

// The buttons of a radio group starting at a control.
std::vector<HWND> RadioGroup(HWND first)
{
    std::vector<HWND> group;
    for (HWND h = first; h; h = GetWindow(h, GW_HWNDNEXT))
    {
        if (h != first && (GetWindowLongA(h, GWL_STYLE) & WS_GROUP))
            break;
        auto* b = afx::StateAs<afx::ButtonState>(h);
        if (b && b->IsRadio())
            group.push_back(h);
    }
    return group;
}
} // namespace

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog)
{
}

HWND CDataExchange::PrepareCtrl(int id)
{
    HWND h = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, id) : nullptr;
    if (!h)
        AfxTrace("Data exchange: the dialog has no control %d\n", id);
    m_idLastControl = h;
    m_bEditLastControl = FALSE;
    return h;
}

HWND CDataExchange::PrepareEditCtrl(int id)
{
    HWND h = PrepareCtrl(id);
    m_bEditLastControl = TRUE;
    return h;
}

void CDataExchange::Fail()
{
    if (m_idLastControl && IsWindow(m_idLastControl))
    {
        ::SetFocus(m_idLastControl);
        if (m_bEditLastControl)
            SendMessageA(m_idLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    if (control.m_hWnd)
        return;
    HWND h = dx->PrepareCtrl(id);
    if (h)
        control.SubclassWindow(h);
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    HWND control = dx->PrepareEditCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
    {
        int n = GetWindowTextLengthA(control);
        char* p = value.GetBuffer(n + 1);
        GetWindowTextA(control, p, n + 1);
        value.ReleaseBuffer();
    }
    else
        SetWindowTextA(control, value);
}

void DDX_Text(CDataExchange* dx, int id, LPTSTR value, int maxLength)
{
    HWND control = dx->PrepareEditCtrl(id);
    if (!control || !value || maxLength <= 0)
        return;
    if (dx->m_bSaveAndValidate)
        GetWindowTextA(control, value, maxLength);
    else
        SetWindowTextA(control, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    IntExchange(dx, id, value, INT32_MIN, INT32_MAX, true);
}

void DDX_Text(CDataExchange* dx, int id, UINT& value)
{
    IntExchange(dx, id, value, 0, UINT32_MAX, false);
}

void DDX_Text(CDataExchange* dx, int id, short& value)
{
    IntExchange(dx, id, value, INT16_MIN, INT16_MAX, true);
}

void DDX_Text(CDataExchange* dx, int id, BYTE& value)
{
    IntExchange(dx, id, value, 0, 255, false);
}

void DDX_Text(CDataExchange* dx, int id, double& value)
{
    FloatExchange(dx, id, value, DBL_DIG);
}

void DDX_Text(CDataExchange* dx, int id, float& value)
{
    FloatExchange(dx, id, value, FLT_DIG);
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    HWND control = dx->PrepareCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(SendMessageA(control, BM_GETCHECK, 0, 0));
    else
        SendMessageA(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    HWND first = dx->PrepareCtrl(id);
    if (!first)
        return;
    std::vector<HWND> group = RadioGroup(first);
    if (dx->m_bSaveAndValidate)
    {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (SendMessageA(group[i], BM_GETCHECK, 0, 0) == BST_CHECKED)
            {
                value = static_cast<int>(i);
                break;
            }
    }
    else
        for (size_t i = 0; i < group.size(); ++i)
            SendMessageA(group[i], BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED,
                         0);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    HWND control = dx->PrepareCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
        index = static_cast<int>(SendMessageA(control, CB_GETCURSEL, 0, 0));
    else
        SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value)
{
    HWND control = dx->PrepareCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
    {
        int n = GetWindowTextLengthA(control);
        char* p = value.GetBuffer(n + 1);
        GetWindowTextA(control, p, n + 1);
        value.ReleaseBuffer();
    }
    else
    {
        // The first line that begins with the text; an editable box shows the text as it is.
        if (SendMessageA(control, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                         reinterpret_cast<LPARAM>(value.GetString())) == CB_ERR)
            SetWindowTextA(control, value);
        else if ((GetWindowLongA(control, GWL_STYLE) & 3u) != CBS_DROPDOWNLIST)
            SetWindowTextA(control, value);
    }
}

void DDX_CBStringExact(CDataExchange* dx, int id, CString& value)
{
    HWND control = dx->PrepareCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
    {
        DDX_CBString(dx, id, value);
        return;
    }
    LRESULT i = SendMessageA(control, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                             reinterpret_cast<LPARAM>(value.GetString()));
    if (i == CB_ERR)
        SetWindowTextA(control, value);
    else
        SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index)
{
    HWND control = dx->PrepareCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
        index = static_cast<int>(SendMessageA(control, LB_GETCURSEL, 0, 0));
    else
        SendMessageA(control, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_LBString(CDataExchange* dx, int id, CString& value)
{
    HWND control = dx->PrepareCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
    {
        LRESULT i = SendMessageA(control, LB_GETCURSEL, 0, 0);
        if (i == LB_ERR)
        {
            value.Empty();
            return;
        }
        int n = static_cast<int>(SendMessageA(control, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0));
        char* p = value.GetBuffer(n + 1);
        SendMessageA(control, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(p));
        value.ReleaseBuffer();
    }
    else
        SendMessageA(control, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(value.GetString()));
}

namespace
{
void FailRange(CDataExchange* dx, const char* format, const CString& lo, const CString& hi)
{
    CString text;
    text.Format(format, lo.GetString(), hi.GetString());
    Message(text);
    dx->Fail();
}
} // namespace

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue)
{
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    CString lo, hi;
    lo.Format("%d", minValue);
    hi.Format("%d", maxValue);
    FailRange(dx, "Please enter an integer between %s and %s.", lo, hi);
}

void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue)
{
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    CString lo, hi;
    lo.Format("%u", minValue);
    hi.Format("%u", maxValue);
    FailRange(dx, "Please enter an integer between %s and %s.", lo, hi);
}

void DDV_MinMaxShort(CDataExchange* dx, short value, short minValue, short maxValue)
{
    DDV_MinMaxInt(dx, value, minValue, maxValue);
}

void DDV_MinMaxByte(CDataExchange* dx, BYTE value, BYTE minValue, BYTE maxValue)
{
    DDV_MinMaxUInt(dx, value, minValue, maxValue);
}

void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minValue, double maxValue)
{
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    CString lo, hi;
    lo.Format("%.*g", DBL_DIG, minValue);
    hi.Format("%.*g", DBL_DIG, maxValue);
    FailRange(dx, "Please enter a number between %s and %s.", lo, hi);
}

void DDV_MinMaxFloat(CDataExchange* dx, const float& value, float minValue, float maxValue)
{
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    CString lo, hi;
    lo.Format("%.*g", FLT_DIG, static_cast<double>(minValue));
    hi.Format("%.*g", FLT_DIG, static_cast<double>(maxValue));
    FailRange(dx, "Please enter a number between %s and %s.", lo, hi);
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars)
{
    if (!dx->m_bSaveAndValidate || value.GetLength() <= maxChars)
    {
        if (!dx->m_bSaveAndValidate && dx->m_idLastControl)
            SendMessageA(dx->m_idLastControl, EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
        return;
    }
    CString text;
    text.Format("Please enter no more than %d characters.", maxChars);
    Message(text);
    dx->Fail();
}

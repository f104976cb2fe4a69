// The numeric edit controls.
#include <mvmfc/MvEdit.h>

#include "uiutil.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <krlib/krlib.h>
#include <mvmfc/MvSerialize.h>
#include <win32/codepage.h>

namespace
{
using mvmfc::OnlyBlanks;
using mvmfc::ReadDouble;

// Ctrl+A and Ctrl+C: select the whole text and copy it, as in every field of the desktop.
constexpr UINT kSelectAll = 1;
constexpr UINT kCopy = 3;

void Refuse()
{
    MessageBeep(MB_ICONASTERISK);
}

// The control's text and the part of it that is selected.
void TextAndSelection(const CEdit& edit, CString& text, CString& selected, int& start)
{
    edit.GetWindowText(text);
    int end = 0;
    edit.GetSel(start, end);
    selected = end > start ? text.Mid(start, end - start) : CString();
}

bool IsE(UINT ch)
{
    return ch == 'e' || ch == 'E';
}

// A whole number that an int holds, with nothing but blanks around it.
bool ReadInt(const CString& text, int& value)
{
    const char* p = text.GetString();
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(p, &end, 10);
    if (end == p || errno != 0 || !OnlyBlanks(end) || v < INT_MIN || v > INT_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

// An assignment of a value edit: the previous value takes the value, the value the new one, and the
// window, when there is one, shows it.
template <class Edit, class Value>
Edit& AssignValue(Edit& edit, Value& value, Value& previous, Value newValue)
{
    previous = value;
    value = newValue;
    if (edit.m_hWnd)
        edit.UpdateText();
    return edit;
}

// A value edit's text written anew, its selection kept and the caret in view.
void ShowValueText(CEdit& edit, const CString& text)
{
    int start = 0, end = 0;
    edit.GetSel(start, end);
    edit.SetWindowText(text);
    edit.SetSel(start, end);
    edit.SendMessage(EM_SCROLLCARET);
}

template <class Edit>
void ExchangeValue(CDataExchange* dx, int id, Edit& control)
{
    DDX_Control(dx, id, control);
    if (dx->m_bSaveAndValidate)
        control.UpdateValueFromText();
    control.UpdateText();
}
} // namespace

// ---- filter edits ----

IMPLEMENT_DYNAMIC(CGenIntEdit, CBCGPEdit)
BEGIN_MESSAGE_MAP(CGenIntEdit, CBCGPEdit)
ON_WM_CHAR()
END_MESSAGE_MAP()

void CGenIntEdit::OnChar(UINT ch, UINT repeat, UINT flags)
{
    CString text, selected;
    int start = 0;
    TextAndSelection(*this, text, selected, start);
    const CHAR c = static_cast<CHAR>(ch);
    bool accept;
    if (ch <= 0xFF && IsCharAlphaNumericA(c))
        accept = !IsCharAlphaA(c);
    else if (ch == 8 || ch == 9 || ch == kSelectAll || ch == kCopy)
        accept = true;
    else if (ch == '-')
        accept = m_bAllowNegative && (text.Find('-') < 0 || selected.Find('-') >= 0);
    else
        accept = false;
    if (accept)
        CBCGPEdit::OnChar(ch, repeat, flags);
    else
        Refuse();
}

IMPLEMENT_DYNAMIC(CGenFloatEdit, CBCGPEdit)
BEGIN_MESSAGE_MAP(CGenFloatEdit, CBCGPEdit)
ON_WM_CHAR()
END_MESSAGE_MAP()

void CGenFloatEdit::OnChar(UINT ch, UINT repeat, UINT flags)
{
    CString text, selected;
    int start = 0;
    TextAndSelection(*this, text, selected, start);
    const CHAR c = static_cast<CHAR>(ch);
    bool accept = true;
    if (ch <= 0xFF && IsCharAlphaNumericA(c) && !IsE(ch))
        accept = !IsCharAlphaA(c);
    else if (ch == 8 || ch == 9 || ch == kSelectAll || ch == kCopy)
        accept = true;
    else if (ch == '.' || ch == ',')
        accept = text.Find(static_cast<char>(ch)) < 0 || selected.Find(static_cast<char>(ch)) >= 0;
    else if (ch == '-')
    {
        const int n = text.GetLength();
        if (!(n >= 2 && IsE(static_cast<unsigned char>(text[n - 1]))))
            accept = m_bAllowNegative && (text.Find('-') < 0 || selected.Find('-') >= 0);
    }
    else if (IsE(ch))
        accept = !(text.IsEmpty() || start == 0 || text == "-" || text.FindOneOf("eE") >= 0);
    else
        accept = false;
    if (accept)
        CBCGPEdit::OnChar(ch, repeat, flags);
    else
        Refuse();
}

// ---- CMvIntEdit ----

IMPLEMENT_DYNAMIC(CMvIntEdit, CGenIntEdit)
BEGIN_MESSAGE_MAP(CMvIntEdit, CGenIntEdit)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CMvIntEdit& CMvIntEdit::operator=(const int& value)
{
    // Typed text is not read first: reading it checks the range, and an assignment never shows the
    // range's message.
    return AssignValue(*this, m_nValue, m_nPrevValue, value);
}

int CMvIntEdit::GetValue()
{
    UpdateValueFromText();
    return m_nValue;
}

bool CMvIntEdit::operator!=(const int& value)
{
    return GetValue() != value;
}

bool CMvIntEdit::operator<(const int& value)
{
    return GetValue() < value;
}

bool CMvIntEdit::operator>(const int& value)
{
    return GetValue() > value;
}

void CMvIntEdit::SetRange(const int& minimum, const int& maximum, const CString& format)
{
    m_bRangeCheck = 1;
    m_nMin = minimum;
    m_nMax = maximum;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    // The message often comes from a text list: it is filled only when it takes at most the two bounds.
    if (krlib::FormatFits(format.GetString(), "dd"))
        m_strRangeMessage.Format(format.GetString(), minimum, maximum);
    else
        m_strRangeMessage = format;
#pragma GCC diagnostic pop
    if (minimum < 0 || maximum < 0)
        m_bAllowNegative = 1;
}

void CMvIntEdit::UpdateValueFromText()
{
    if (!m_hWnd || !GetModify())
        return;
    CString text;
    GetWindowText(text);
    int value = 0;
    if (ReadInt(text, value))
        m_nValue = value;
    CheckRange();
}

namespace
{
unsigned g_rangeRefusals = 0;
} // namespace

unsigned CMvIntEdit::GetRangeRefusals()
{
    return g_rangeRefusals;
}

void CMvIntEdit::CheckRange()
{
    if (!m_bRangeCheck || !GetModify())
        return;
    if (m_nMin <= m_nValue && m_nValue <= m_nMax)
        return;
    ++g_rangeRefusals;
    MvMessageBoxRegular(m_strRangeMessage, mvmfc::RctLine("IDTXT_MVMFC_EDIT", 0), MB_ICONEXCLAMATION);
    m_nValue = m_nPrevValue;
    SetModify(FALSE);
}

void CMvIntEdit::UpdateText()
{
    CString text;
    text.Format("%d", m_nValue);
    ShowValueText(*this, text);
}

void CMvIntEdit::PreSubclassWindow()
{
    if (m_hWnd)
        UpdateText();
    CGenIntEdit::PreSubclassWindow();
}

void CMvIntEdit::OnSetFocus(CWnd* oldWnd)
{
    CGenIntEdit::OnSetFocus(oldWnd);
    SetSel(0, -1);
    SendMessage(EM_SCROLLCARET);
    m_nPrevValue = m_nValue;
}

void CMvIntEdit::OnKillFocus(CWnd* newWnd)
{
    UpdateValueFromText();
    CGenIntEdit::OnKillFocus(newWnd);
    UpdateText();
}

// ---- CMvFloatEdit ----

IMPLEMENT_DYNAMIC(CMvFloatEdit, CGenFloatEdit)
BEGIN_MESSAGE_MAP(CMvFloatEdit, CGenFloatEdit)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CMvFloatEdit& CMvFloatEdit::operator=(const int& value)
{
    return *this = static_cast<double>(value);
}

CMvFloatEdit& CMvFloatEdit::operator=(const double& value)
{
    // Typed text is taken over first, so it becomes the previous value.
    UpdateValueFromText();
    return AssignValue(*this, m_dValue, m_dPrevValue, value);
}

double CMvFloatEdit::GetValue()
{
    UpdateValueFromText();
    return m_dValue;
}

bool CMvFloatEdit::operator!=(const double& value)
{
    return GetValue() != value;
}

bool CMvFloatEdit::operator>=(const double& value)
{
    return GetValue() >= value;
}

bool CMvFloatEdit::operator<(const int& value)
{
    return GetValue() < static_cast<double>(value);
}

bool CMvFloatEdit::operator>(const int& value)
{
    return GetValue() > static_cast<double>(value);
}

void CMvFloatEdit::SetDecimals(int decimals)
{
    m_nDecimals = decimals > 6 ? 6 : decimals;
}

CString CMvFloatEdit::FormatValue() const
{
    CString text;
    text.Format("%.*f", m_nDecimals, m_dValue);
    return text;
}

double CMvFloatEdit::ParseText(const CString& text)
{
    m_dPrevValue = m_dValue;
    // Code page 1252 has no lead bytes, so every comma byte is a comma.
    CString copy = text;
    copy.Replace(',', '.');
    double value = 0.0;
    if (ReadDouble(copy, value))
        m_dValue = value;
    return m_dValue;
}

void CMvFloatEdit::UpdateValueFromText()
{
    if (!m_hWnd || !GetModify())
        return;
    CString text;
    GetWindowText(text);
    m_dValue = ParseText(text);
}

void CMvFloatEdit::UpdateText()
{
    ShowValueText(*this, FormatValue());
}

void CMvFloatEdit::PreSubclassWindow()
{
    if (m_hWnd)
        UpdateText();
    CGenFloatEdit::PreSubclassWindow();
}

void CMvFloatEdit::OnSetFocus(CWnd* oldWnd)
{
    CGenFloatEdit::OnSetFocus(oldWnd);
    if (GetStyle() & ES_READONLY)
        return;
    UpdateText();
    m_dPrevValue = m_dValue;
    SetSel(0, -1);
    SendMessage(EM_SCROLLCARET);
}

void CMvFloatEdit::OnKillFocus(CWnd* newWnd)
{
    CGenFloatEdit::OnKillFocus(newWnd);
    if (GetModify())
    {
        UpdateValueFromText();
        UpdateText();
    }
    else
    {
        SetSel(-1, -1);
        SendMessage(EM_SCROLLCARET);
    }
}

// ---- CMvIntSpinEdit ----

IMPLEMENT_DYNAMIC(CMvIntSpinEdit, CBCGPSpinButtonCtrl)
BEGIN_MESSAGE_MAP(CMvIntSpinEdit, CBCGPSpinButtonCtrl)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

int CMvIntSpinEdit::GetPos32()
{
    if (!m_hWnd)
        return m_nPos;
    BOOL error = FALSE;
    int pos = static_cast<int>(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)));
    if (!error)
        m_nPos = pos;
    return m_nPos;
}

void CMvIntSpinEdit::SetPos32(int pos)
{
    m_nPrevPos = GetPos32();
    m_nPos = pos;
    if (m_hWnd)
        SendMessage(UDM_SETPOS32, 0, pos);
}

BOOL CMvIntSpinEdit::SetRange32(int pos, int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    if (m_hWnd)
        SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper);
    SetPos32(pos);
    return TRUE;
}

void CMvIntSpinEdit::OnLButtonDown(UINT flags, CPoint point)
{
    CBCGPSpinButtonCtrl::OnLButtonDown(flags, point);
    if (HWND buddy = reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY)))
        ::SendMessage(buddy, EM_SETMODIFY, TRUE, 0);
}

// ---- data exchange and archives ----

void DDX_IntEdit(CDataExchange* dx, int id, CMvIntEdit& control)
{
    ExchangeValue(dx, id, control);
}

void DDX_FloatEdit(CDataExchange* dx, int id, CMvFloatEdit& control)
{
    ExchangeValue(dx, id, control);
}

CArchive& operator<<(CArchive& ar, CMvIntEdit& control)
{
    return ar << control.ValueField();
}

CArchive& operator>>(CArchive& ar, CMvIntEdit& control)
{
    return ar >> control.ValueField();
}

CArchive& operator<<(CArchive& ar, CMvFloatEdit& control)
{
    return ar << control.ValueField();
}

CArchive& operator>>(CArchive& ar, CMvFloatEdit& control)
{
    return ar >> control.ValueField();
}

namespace
{
template <class Edit>
void Serialize(CArchive& ar, Edit& control)
{
    if (ar.IsStoring())
        ar << control;
    else
        ar >> control;
}

template <class Edit, class Value>
void Serialize(CArchive& ar, Edit& control, bool present, Value defaultValue)
{
    if (ar.IsStoring() || present)
        Serialize(ar, control);
    else
        control = defaultValue;
}
} // namespace

void MV_Serialize(CArchive& ar, const CString&, CMvIntEdit& control)
{
    Serialize(ar, control);
}

void MV_Serialize(CArchive& ar, BOOL, CMvIntEdit& control)
{
    Serialize(ar, control);
}

void MV_Serialize(CArchive& ar, const CString&, CMvIntEdit& control, bool present, int defaultValue)
{
    Serialize(ar, control, present, defaultValue);
}

void MV_Serialize(CArchive& ar, const CString&, CMvFloatEdit& control)
{
    Serialize(ar, control);
}

void MV_Serialize(CArchive& ar, BOOL, CMvFloatEdit& control)
{
    Serialize(ar, control);
}

void MV_Serialize(CArchive& ar, const CString&, CMvFloatEdit& control, bool present, double defaultValue)
{
    Serialize(ar, control, present, defaultValue);
}

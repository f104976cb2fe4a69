// The numeric edit controls of the pages and dialogs. CGenIntEdit and CGenFloatEdit refuse, key by key,
// every character that cannot belong to an integer or a decimal number (with a beep). CMvIntEdit and
// CMvFloatEdit keep the number itself: the value is the truth and the window text a view of it, written in
// a fixed format, read back when the field is left, when the data exchange saves or when the program reads
// or assigns the value; they work and keep their value without a window. CMvIntSpinEdit is a spin button
// whose buddy is such an integer edit.
#pragma once

#include <climits>
#include <kit/kitcontrols.h>
#include <mfc/afxarc.h>

class CGenIntEdit : public CBCGPEdit
{
    DECLARE_DYNAMIC(CGenIntEdit)
public:
    CGenIntEdit() = default;
    void SetAllowNegative(const BYTE& allow) { m_bAllowNegative = allow; }

protected:
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()

    BYTE m_bAllowNegative = 0;
};

class CGenFloatEdit : public CBCGPEdit
{
    DECLARE_DYNAMIC(CGenFloatEdit)
public:
    CGenFloatEdit() = default;
    void SetAllowNegative(const BYTE& allow) { m_bAllowNegative = allow; }

protected:
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()

    BYTE m_bAllowNegative = 0;
};

class CMvIntEdit : public CGenIntEdit
{
    DECLARE_DYNAMIC(CMvIntEdit)
public:
    CMvIntEdit() = default;

    CMvIntEdit& operator=(const int& value);
    void SetValue(const int& value) { *this = value; }
    operator int() { return GetValue(); }
    int GetValue();
    double GetValueAsDouble() { return GetValue(); }
    bool operator!=(const int& value);
    bool operator<(const int& value);
    bool operator>(const int& value);
    // The value differs from the one before the last assignment or focus (the text is not read).
    BOOL IsChanged() const { return m_nValue != m_nPrevValue; }

    // Range check with its message, a printf format of the minimum and the maximum; a negative bound lets
    // the minus key in.
    void SetRange(const int& minimum, const int& maximum, const CString& format);
    void ClearRange() { m_bRangeCheck = 0; }
    // How many values outside their range the integer edits of the process have refused.
    static unsigned GetRangeRefusals();

    // Reads the typed text (only while it is modified) and checks the range.
    void UpdateValueFromText();
    // Writes the value into the window's text, keeping the selection.
    void UpdateText();
    void CheckRange();

    // The stored value as it is (the archive operators and the page's serialisation).
    int& ValueField() { return m_nValue; }
    int GetPrevValue() const { return m_nPrevValue; }

protected:
    void PreSubclassWindow() override;
    afx_msg void OnSetFocus(CWnd* oldWnd);
    afx_msg void OnKillFocus(CWnd* newWnd);
    DECLARE_MESSAGE_MAP()

    int m_nValue = 0;
    int m_nPrevValue = 0;
    BYTE m_bRangeCheck = 0;
    int m_nMin = INT_MIN;
    int m_nMax = INT_MAX;
    CString m_strRangeMessage;
};

class CMvFloatEdit : public CGenFloatEdit
{
    DECLARE_DYNAMIC(CMvFloatEdit)
public:
    CMvFloatEdit() = default;

    CMvFloatEdit& operator=(const int& value);
    CMvFloatEdit& operator=(const double& value);
    void SetValue(const double& value) { *this = value; }
    operator double() { return GetValue(); }
    double GetValue();
    bool operator!=(const double& value);
    bool operator>=(const double& value);
    bool operator<(const int& value);
    bool operator>(const int& value);
    BOOL IsChanged() const { return m_dValue != m_dPrevValue; }

    // Digits behind the point in the text, at most 6.
    void SetDecimals(int decimals);
    int GetDecimals() const { return m_nDecimals; }
    // "%.*f" of the decimals and the value (always a period).
    CString FormatValue() const;
    // Reads a number from the text (a comma counts as the point); the value is unchanged when the text
    // is not one finite number.
    double ParseText(const CString& text);
    void UpdateValueFromText();
    void UpdateText();

    double& ValueField() { return m_dValue; }
    double GetPrevValue() const { return m_dPrevValue; }

protected:
    void PreSubclassWindow() override;
    afx_msg void OnSetFocus(CWnd* oldWnd);
    afx_msg void OnKillFocus(CWnd* newWnd);
    DECLARE_MESSAGE_MAP()

    double m_dValue = 0.0;
    double m_dPrevValue = 0.0;
    int m_nDecimals = 2;
};

class CMvIntSpinEdit : public CBCGPSpinButtonCtrl
{
    DECLARE_DYNAMIC(CMvIntSpinEdit)
public:
    CMvIntSpinEdit() = default;

    // The control's position (the stored one without a window, or after an error of the control).
    int GetPos32();
    int GetPrevPos() const { return m_nPrevPos; }
    void SetPos32(int pos);
    BOOL SetRange32(int pos, int lower, int upper);

protected:
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

    int m_nPrevPos = 0;
    int m_nPos = 0;
    int m_nLower = 0;
    int m_nUpper = 0;
};

// Binds the control and exchanges its value; never fails the exchange.
void DDX_IntEdit(CDataExchange* dx, int id, CMvIntEdit& control);
void DDX_FloatEdit(CDataExchange* dx, int id, CMvFloatEdit& control);

// The value as 4 (integer) or 8 (double) little-endian bytes; the text is neither read nor written.
CArchive& operator<<(CArchive& ar, CMvIntEdit& control);
CArchive& operator>>(CArchive& ar, CMvIntEdit& control);
CArchive& operator<<(CArchive& ar, CMvFloatEdit& control);
CArchive& operator>>(CArchive& ar, CMvFloatEdit& control);

// The project-file forms: by the archive's direction; with present false a load assigns the default.
void MV_Serialize(CArchive& ar, const CString& key, CMvIntEdit& control);
void MV_Serialize(CArchive& ar, BOOL storing, CMvIntEdit& control);
void MV_Serialize(CArchive& ar, const CString& key, CMvIntEdit& control, bool present, int defaultValue);
void MV_Serialize(CArchive& ar, const CString& key, CMvFloatEdit& control);
void MV_Serialize(CArchive& ar, BOOL storing, CMvFloatEdit& control);
void MV_Serialize(CArchive& ar, const CString& key, CMvFloatEdit& control, bool present, double defaultValue);

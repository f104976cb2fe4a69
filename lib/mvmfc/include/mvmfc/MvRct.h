// CMvRct: one named text list ("MV-TEKST" resource) of the text library as a table of lines. The list is
// split at the separator (empty lines give no line), a numbered list is addressed by line number, the
// field pictures of report lines ("~" lines) become printf conversions, and with a norm code the
// "{norm}" lines keep the variant of that norm. A line that holds what no format of the lists may is
// refused and read as an empty line (krlib::RefusesLine). Without a text library the program's own lists
// serve.
#pragma once

#include <map>
#include <memory>
#include <mfc/afx.h>

struct MvRctOptions
{
    CString separator = "\n";
    bool numbered = false;
    short* normCode = nullptr;  // not owned
    HINSTANCE module = nullptr; // none: the current text library
};

class CMvRct
{
public:
    static MvRctOptions* NewDefaultOptions();

    // Both take ownership of the options record.
    explicit CMvRct(const CString& name, MvRctOptions* options = NewDefaultOptions());
    CMvRct(const CString& name, short normCode, MvRctOptions* options = NewDefaultOptions());
    virtual ~CMvRct();
    CMvRct(const CMvRct&) = delete;
    CMvRct& operator=(const CMvRct&) = delete;

    // A copy of line n (index, or line number for a numbered list, where an unknown number gives the
    // first line); CInvalidArgException outside the table.
    CString GetText(int n) const;
    int GetCount() const;

    // Converts the field picture at text ("%" first) into its printf conversion; returns the picture's
    // length, 0 when the text is no picture.
    static int ConvertPicture(const char* text, char* format, int size);

private:
    void Init(const CString& name, MvRctOptions* options);
    void Load();
    void ApplyNorm(short normCode);

    std::unique_ptr<MvRctOptions> m_options;
    std::map<int, int> m_numberIndex;
    bool m_numbered = false;
    int m_resourceId = 0;
    CStringArray m_lines;
    CString m_name;
    CString m_type = "MV-TEKST";
    CString m_separator;
    bool m_ownModule = false;
    HINSTANCE m_module = nullptr;
};

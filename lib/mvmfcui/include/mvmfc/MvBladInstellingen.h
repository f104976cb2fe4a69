// The sheet settings asked just before printing: the sheet prefix and the first sheet number.
#pragma once

#include <kit/bcgcbpro.h>

class CMvBladInstellingen : public CBCGPDialog
{
public:
    explicit CMvBladInstellingen(CWnd* parent = nullptr);

    int m_iEersteBlad = 0;   // first sheet number, 1 to 99999
    CString m_strBladPrefix; // at most 19 characters

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
};

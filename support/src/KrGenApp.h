// The library's application object and its message box.
#pragma once

#include <kit/bcgcbpro.h>

class CKrGenApp : public CBCGPWinApp
{
public:
    CKrGenApp() = default;
    BOOL InitInstance() override;
    int ExitInstance() override;
};

// The library's one application object.
CKrGenApp& KrGenApp();

class CMvBcgMessageBox : public CBCGPMessageBox
{
public:
    explicit CMvBcgMessageBox(const MSGBOXPARAMS* params) : CBCGPMessageBox(params) {}

protected:
    BOOL OnInitDialog() override;
};

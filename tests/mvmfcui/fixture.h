// The English text library as the current text library and resource module of the whole test program (the
// lists, templates and the check-mark images come from it), and small helpers.
#pragma once

#include <templates.h>

#include <gtest/gtest.h>
#include <krlib/krlib.h>
#include <krlib/texts.h>
#include <mfc/afxtesting.h>

namespace uitest
{
class TextLibraryEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        module = LoadLibraryA("krvlbte.dll");
        ASSERT_NE(module, nullptr) << "the English text library is built beside the tests";
        KRLIB_SetTxtLib(module);
        AfxSetResourceHandle(module);
    }
    HMODULE module = nullptr;
};

inline CString TextOf(const CWnd& w)
{
    CString text;
    w.GetWindowText(text);
    return text;
}
} // namespace uitest

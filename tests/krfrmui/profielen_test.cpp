// The standard-materials dialog through its controls: its defaults, the stored choices, what OK writes
// and what a failed write keeps; its layout and pictures.
#include "fixture.h"

#include <folders_fixture.h>
#include <krfrmlib/standaardmaterialen.h>
#include <krfrmlib/utilbet.h>
#include <krlib/msgbox.h>
#include <krlib/settings.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace test = afx::test;

namespace
{
// The combos in the dialog's order with the standard setting each stands for.
struct Combo
{
    int id;
    INT type, subType;
};
constexpr Combo COMBOS[6] = {{13938, 2, 0},  {13939, 1, 0},  {13943, 16, 0},
                             {13940, 12, 1}, {13941, 12, 2}, {13942, 3, 0}};

CString Selected(HWND dialog, int id)
{
    HWND combo = GetDlgItem(dialog, id);
    const int i = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
    if (i < 0)
        return "";
    char text[64]{};
    SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    return text;
}

void Select(HWND dialog, int id, const char* text)
{
    SendMessageA(GetDlgItem(dialog, id), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(text));
}

std::string Stored(INT type, INT subType)
{
    char name[16] = "?";
    KRFRMLIB_GetStandaardMateriaal(type, subType, name);
    return name;
}

void CheckAndShoot(HWND dialog, const char* name)
{
    for (const test::LayoutProblem& p : test::CheckLayout(dialog))
        ADD_FAILURE() << name << ": control " << p.id1 << " and " << p.id2 << ": " << p.what.GetString();
    for (double scale : {1.0, 2.0})
    {
        const std::string file = std::string("screenshot_") + name + (scale > 1 ? "_200" : "") + ".png";
        EXPECT_TRUE(test::SavePng(dialog, file.c_str(), scale)) << file;
    }
}

// A fresh user whose concrete norm is the Eurocode (the materials listed are the norm's).
class StandaardMaterialen : public FreshUser
{
protected:
    void SetUp() override
    {
        FreshUser::SetUp();
        m_oud = KRLIB_GetNormFnPointer(2)->sNorm;
        KRLIB_GetNormFnPointer(2)->sNorm = 4;
        KRFRMLIB_FreeMaterialenLijst();
    }
    void TearDown() override
    {
        KRLIB_GetNormFnPointer(2)->sNorm = m_oud;
        KRFRMLIB_FreeMaterialenLijst();
        FreshUser::TearDown();
    }
    SHORT m_oud = 0;
};
} // namespace

TEST_F(StandaardMaterialen, WithoutAFileEachComboShowsTheDefaultOfItsKind)
{
    ASSERT_FALSE(KRFRMLIB_IsStandaardMateriaalBestand());
    const char* expected[6] = {"C25/30", "S235", "S235", "S235", "C25/30", ""}; // no timber qualities
    test::WhenModal(
        [&](HWND d)
        {
            for (int i = 0; i < 6; ++i)
                EXPECT_STREQ(expected[i], Selected(d, COMBOS[i].id)) << COMBOS[i].id;
            EXPECT_EQ(16, SendMessageA(GetDlgItem(d, 13938), CB_GETCOUNT, 0, 0));
            CheckAndShoot(d, "standard_materials");
            SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
        });
    EXPECT_EQ(1, KRFRMLIB_ToonStandaardMaterialen());
    EXPECT_FALSE(KRFRMLIB_IsStandaardMateriaalBestand()) << "Cancel writes nothing";
}

TEST_F(StandaardMaterialen, StoredChoicesAreShownAndOkWritesAllSix)
{
    KRFRMLIB_SetStandaardMateriaal(2, 0, "C30/37");
    KRFRMLIB_SetStandaardMateriaal(12, 1, "S355");
    KRFRMLIB_SetStandaardMateriaal(12, 2, "C99/999"); // no longer in the list: the default stays
    ASSERT_TRUE(MV_SettingFlushIniOrXmlFile(MV_GetStandaardMateriaalXml()));
    krlib::ResetSettingsStore();
    test::WhenModal(
        [&](HWND d)
        {
            EXPECT_STREQ("C30/37", Selected(d, 13938));
            EXPECT_STREQ("S355", Selected(d, 13940));
            EXPECT_STREQ("C25/30", Selected(d, 13941));
            Select(d, 13939, "S460");
            Select(d, 13943, "S275");
            SendMessageA(d, WM_COMMAND, IDOK, 0);
        });
    CStandaardMaterialenDlg dlg;
    EXPECT_EQ(IDOK, dlg.DoModal());
    krlib::ResetSettingsStore(); // as the next program reads them
    const char* stored[6] = {"C30/37", "S460", "S275", "S355", "C25/30", ""};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(stored[i], Stored(COMBOS[i].type, COMBOS[i].subType)) << COMBOS[i].id;
}

TEST_F(StandaardMaterialen, AFailedWriteIsReportedAndKeepsWhatWasThere)
{
    // a folder in the file's place: the new file cannot take its place
    const std::filesystem::path file = win32::NativePath(MV_GetStandaardMateriaalXml());
    std::filesystem::create_directories(file / "kept");
    krlib::MessageBoxRecorder boxes;
    bool stillOpen = false;
    test::WhenModal(
        [&](HWND d)
        {
            Select(d, 13938, "C45/55");
            SendMessageA(d, WM_COMMAND, IDOK, 0);
            stillOpen = IsWindowVisible(d) != FALSE;
            SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
        });
    CStandaardMaterialenDlg dlg;
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_TRUE(stillOpen) << "the user can try again or cancel";
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("cannot be written")) << boxes.Boxes()[0].text;
    EXPECT_TRUE(std::filesystem::is_directory(file / "kept"));
}

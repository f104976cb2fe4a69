// Message boxes from text lists: caption and format of a list, the default answers when no box is shown,
// and boxes answered by the recorder.
#include <gtest/gtest.h>
#include <krlib/krlib.h>
#include <krlib/msgbox.h>
#include <krlib/texts.h>
#include <mvmfc/MvMsgBox.h>
#include <win32/win32.h>

#include <cstdlib>
#include <deque>
#include <string>

namespace
{
// Lists of the program's own module, removed again with the object.
class OwnLists
{
public:
    void Add(const char* name, std::string text)
    {
        m_data.push_back(std::move(text));
        win32::RegisterResource(nullptr, "MV-TEKST", name, m_data.back().c_str(),
                                static_cast<DWORD>(m_data.back().size() + 1));
    }
    ~OwnLists() { win32::UnregisterResources(nullptr); }

private:
    std::deque<std::string> m_data;
};

class Boxes : public ::testing::Test
{
protected:
    void TearDown() override
    {
        KRLIB_SetQuestionsAllowed(TRUE);
        ForceMessageBoxOnOff(0);
    }
    OwnLists lists;
    krlib::MessageBoxRecorder recorder;
};
} // namespace

TEST(MessageBoxDefaults, AnswerOfEachButtonGroup)
{
    const std::pair<UINT, int> cases[] = {{MB_OK, IDOK},
                                          {MB_OKCANCEL, IDOK},
                                          {MB_ABORTRETRYIGNORE, IDIGNORE},
                                          {MB_YESNOCANCEL, IDYES},
                                          {MB_YESNO, IDYES},
                                          {MB_RETRYCANCEL, IDCANCEL},
                                          {6, IDCONTINUE},
                                          {7, IDOK},
                                          {15, IDOK},
                                          {36, IDYES},
                                          {48, IDOK},
                                          {0x100 | 5, IDCANCEL}};
    for (auto [type, answer] : cases)
        EXPECT_EQ(GetDefaultMessageBoxAnswer(type), answer) << "type " << type;
}

TEST_F(Boxes, CaptionIsTheFirstNonEmptyLineAndTheRestIsTheFormat)
{
    lists.Add("TWO_LINES", "\n\nQuestion\nFirst %s.\n\nSecond %d.\n");
    lists.Add("CAPTION_ONLY", "Caption\n");
    lists.Add("NO_FEED", "Caption");
    char* caption = nullptr;
    char* format = SplitResTekstCaption(nullptr, "TWO_LINES", &caption);
    ASSERT_NE(format, nullptr);
    EXPECT_STREQ(caption, "Question");
    EXPECT_STREQ(format, "First %s.\n\nSecond %d.\n");
    EXPECT_GE(format, caption) << "the format lies in the caller's copy";
    free(caption);
    for (const char* name : {"CAPTION_ONLY", "NO_FEED", "MISSING_LIST"})
    {
        EXPECT_EQ(SplitResTekstCaption(nullptr, name, &caption), nullptr) << name;
        EXPECT_EQ(caption, nullptr);
    }
}

TEST_F(Boxes, KeyedMessageIsFormattedShownAndAnswered)
{
    lists.Add("ASK", "Question\nSave %s with %d pages?\n");
    recorder.Answer(IDNO);
    EXPECT_EQ(ResTekstMessageBox(nullptr, nullptr, "ASK", MB_YESNO | MB_ICONQUESTION, "beam.vlb", 3), IDNO);
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_EQ(recorder.Boxes()[0].caption, "Question");
    EXPECT_EQ(recorder.Boxes()[0].text, "Save beam.vlb with 3 pages?\n");
    EXPECT_EQ(recorder.Boxes()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));

    // A list without message part, or none at all: no box, IDOK (a yes/no question reads as no).
    lists.Add("CAPTION_ONLY", "Caption\n");
    EXPECT_EQ(ResTekstMessageBox(nullptr, nullptr, "CAPTION_ONLY", MB_YESNO), IDOK);
    EXPECT_EQ(ResTekstMessageBox(nullptr, nullptr, "MISSING_LIST", MB_YESNO), IDOK);
    EXPECT_EQ(recorder.Boxes().size(), 1u);

    // A message longer than the buffer is cut at 1023 characters.
    lists.Add("LONG", "Long\n%s\n");
    std::string text(3000, 'x');
    ResTekstMessageBox(nullptr, nullptr, "LONG", MB_OK, text.c_str());
    EXPECT_EQ(recorder.Boxes().back().text.size(), 1023u);
}

TEST_F(Boxes, DamagedFormatIsShownUnfilledRatherThanReadPastItsArguments)
{
    const std::pair<const char*, const char*> damaged[] = {
        {"MORE", "Question\nSave %s to %s %s %s %s %s %s %s?\n"},
        {"OTHER", "Question\nSave %d pages?\n"},
        {"WRITES", "Question\nSave %s%n?\n"},
    };
    for (auto [name, text] : damaged)
        lists.Add(name, text);
    for (auto [name, text] : damaged)
    {
        ResTekstMessageBox(nullptr, nullptr, name, MB_OK, "beam.vlb");
        ASSERT_FALSE(recorder.Boxes().empty());
        EXPECT_EQ(recorder.Boxes().back().text, std::string(text).substr(9)) << name;
        EXPECT_EQ(recorder.Boxes().back().caption, "Question");
    }
    // An integer of another size than the format's: "%ld" of an int -1 would read eight bytes (4294967295).
    lists.Add("WIDER", "Question\nCode %ld: %s\n");
    ResTekstMessageBox(nullptr, nullptr, "WIDER", MB_OK, -1, "no room");
    EXPECT_EQ(recorder.Boxes().back().text, "Code %ld: %s\n");
    // A list that fits is still filled.
    lists.Add("FITS", "Question\nCode %ld: %s\n");
    ResTekstMessageBox(nullptr, nullptr, "FITS", MB_OK, -12L, "no room");
    EXPECT_EQ(recorder.Boxes().back().text, "Code -12: no room\n");
}

TEST_F(Boxes, WithoutQuestionsTheDefaultAnswerStandsUnlessBoxesAreForcedOn)
{
    lists.Add("ASK", "Question\nGo on?\n");
    KRLIB_SetQuestionsAllowed(FALSE);
    EXPECT_EQ(ResTekstMessageBox(nullptr, nullptr, "ASK", MB_YESNO), IDYES);
    EXPECT_EQ(ResTekstMessageBox(nullptr, nullptr, "ASK", MB_ABORTRETRYIGNORE), IDIGNORE);
    EXPECT_EQ(AppMessageBox(nullptr, "Save?", nullptr, MB_YESNOCANCEL), IDYES);
    EXPECT_TRUE(recorder.Boxes().empty());

    ForceMessageBoxOnOff(1);
    recorder.Answer(IDNO);
    EXPECT_EQ(ResTekstMessageBox(nullptr, nullptr, "ASK", MB_YESNO), IDNO);
    EXPECT_EQ(recorder.Boxes().size(), 1u);
}

TEST_F(Boxes, AppMessageBoxTakesTheProductNameForAMissingCaption)
{
    recorder.Answer(IDCANCEL);
    EXPECT_EQ(AppMessageBox(nullptr, "Save changes?", nullptr, MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(AppMessageBox(nullptr, "Done.", "Ready", MB_OK), IDOK);
    ASSERT_EQ(recorder.Boxes().size(), 2u);
    EXPECT_EQ(recorder.Boxes()[0].caption, KRLIB_GetProductName());
    EXPECT_EQ(recorder.Boxes()[1].caption, "Ready");
}

// The checks of the project file that are no field's range (those are ranges_test.cpp): each refuses its
// file with its message, and the project that was open before stays as it was.
#include "environment.h"
#include "fixture_writer.h"

#include <cmath>
#include <functional>
#include <krlib/msgbox.h>
#include <limits>

using namespace doctest;

namespace
{
const char* const kReadError = "Error while reading projectfile";
const char* const kMarkerError = "Error while reading project file. This file seems not compatible with the "
                                 "current version of the program.";
const char* const kVersionError =
    "Unknown version number when opening the project file.\nThis file cannot be read.";

// A project that differs from a new one, to see that it survives a refused file.
std::string OpenProject(CVelbarnDoc& doc)
{
    fixture::Project p;
    p.project = "Keep me";
    EXPECT_EQ("", LoadError(doc, fixture::Writer().Write(p)));
    return Store(doc);
}
} // namespace

TEST(FileChecks, EachCheckRefusesItsFileAndKeepsTheOpenProject)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* check;
        std::function<void(fixture::Project&)> damage;
        const char* message; // null: any refusal
    };
    const Case cases[] = {
        {"version 518", [](fixture::Project& p) { p.version = 518; }, kVersionError},
        {"version 255", [](fixture::Project& p) { p.version = 255; }, kVersionError},
        {"end-of-record marker", [](fixture::Project& p) { p.eor = "<eoR>"; }, kMarkerError},
        // Numbers of the cover records that are no number.
        {"cover record strength not a number", [nan](fixture::Project& p) { p.minDoubles[0][8] = nan; },
         kReadError},
        {"combination count past the end", [](fixture::Project& p) { p.combinatieAantal[1] = 0x7FFFFFFF; },
         nullptr},
    };
    krlib::MessageBoxRecorder boxes;
    CVelbarnDoc doc;
    const std::string before = OpenProject(doc);
    for (const Case& c : cases)
    {
        fixture::Project p;
        c.damage(p);
        const std::string error = LoadError(doc, fixture::Writer().Write(p));
        if (c.message != nullptr)
            EXPECT_EQ(c.message, error) << c.check;
        else
            EXPECT_NE("", error) << c.check;
        EXPECT_STREQ("Keep me", doc.algemeen.project) << c.check;
        EXPECT_EQ(-1, FirstDifference(before, Store(doc))) << c.check;
    }
}

TEST(FileChecks, AnUnknownVersionIsTheReasonTheRefusalGivesAndHasNoBoxOfItsOwn)
{
    // In the language of the text library; 263..511 were never written and are no version 262. It was told
    // in a box of its own as well, before the opening's report of a failure to read.
    for (int version : {9999, 255, 263, 511})
    {
        SCOPED_TRACE(version);
        krlib::MessageBoxRecorder boxes;
        fixture::Project p;
        p.version = version;
        CVelbarnDoc doc;
        EXPECT_EQ(kVersionError, LoadError(doc, fixture::Writer().Write(p)));
        EXPECT_EQ(0u, boxes.Boxes().size());
    }
}

TEST(FileChecks, TheAcceptedLimitsLoad)
{
    fixture::Project p;
    p.betonKwaliteit = 4.0;
    p.grootsteKorrel = 100.0;
    p.sort = 5;
    p.milieuKlasse[0] = 1000;
    p.milieuKlasse[1] = 1017;
    p.typeSpanRekBeton = 0;
    p.typeSpanRekStaal = 0;
    CVelbarnDoc doc;
    ASSERT_EQ("", LoadError(doc, fixture::Writer().Write(p)));
    EXPECT_EQ(3, doc.instellingBerekening.typeSpanRekBeton) << "0 means not set; a Eurocode project gets 3";
    EXPECT_EQ(2, doc.instellingBerekening.typeSpanRekStaal);
    p.betonKwaliteit = 200.0;
    ASSERT_EQ("", LoadError(doc, fixture::Writer().Write(p)));
}

// The resource compiler's checks: sources it must refuse, and the comparison of a translated list
// with the list it replaces.
#include <gtest/gtest.h>
#include <krrc.h>
#include <map>

namespace
{
// Compiles "main.krc" over in-memory files; returns the joined error messages ("" when it compiled).
std::string Compile(std::map<std::string, std::string> files, krrc::Compiler** keep = nullptr)
{
    static std::unique_ptr<krrc::Compiler> last;
    last = std::make_unique<krrc::Compiler>(
        [files](const std::string& path) -> std::optional<std::string>
        {
            auto it = files.find(path);
            if (it == files.end())
                return std::nullopt;
            return it->second;
        });
    last->CompileScript("main.krc");
    if (keep != nullptr)
        *keep = last.get();
    std::string errors;
    for (const krrc::Diagnostic& d : last->Errors())
        errors += d.file + ":" + std::to_string(d.line) + ": " + d.message + "\n";
    return errors;
}

const char* kManifest = "GREETING list program\nASK block program\nREPORT template program\n";
const char* kEnglish = "@list GREETING\nHello %s\nYou have %d files\n"
                       "@list ASK\nQuestion\nSave %s?\n\nThe file has %d changes.\n"
                       "@list REPORT\n~Width %DDD.D mm\n{norm}|EC-NL:~%AAAA %FF.FF|ELSE:~%aaaa %DD.DD\n";
const char* kScript = "manifest manifest.txt\ntextlists en.txt\ntextlists nl.txt override\n";
} // namespace

TEST(Compiler, TranslationWithTheSameConversionsReplacesTheList)
{
    krrc::Compiler* c = nullptr;
    std::string nl = "@list GREETING\nDag %s\nU hebt %d bestanden\n"
                     "@list ASK\nVraag\nBewaar %s?\nHet bestand heeft %d wijzigingen.\n"
                     "@list REPORT\n~Breedte %DDDDD mm\n{norm}|EC-NL:~%AA %F.F|ELSE:~%aa %DDDD\n";
    EXPECT_EQ(
        Compile({{"main.krc", kScript}, {"manifest.txt", kManifest}, {"en.txt", kEnglish}, {"nl.txt", nl}},
                &c),
        "");
    EXPECT_EQ(c->Lists().at("GREETING").lines[0], "Dag %s");
    EXPECT_FALSE(c->Blob().empty());
}

TEST(Compiler, RefusesTranslationsWhoseConversionsDiffer)
{
    struct Case
    {
        const char* nl;
        const char* error;
    };
    const Case cases[] = {
        {"@list GREETING\nDag %d\nU hebt %d bestanden\n",
         "list GREETING line 0: printf conversions 'd' differ from 's'"},
        {"@list GREETING\nDag %s\nU hebt %s bestanden\n", "line 1: printf conversions 's' differ from 'd'"},
        {"@list GREETING\nDag %s\n", "list GREETING has 1 lines"},
        {"@list ASK\nVraag\nBewaar?\nHet bestand heeft %d wijzigingen.\n",
         "message ASK: printf conversions 'd' differ"},
        {"@list REPORT\n~Breedte %AAAA mm\n{norm}|EC-NL:~%AAAA %FF.FF|ELSE:~%aaaa %DD.DD\n",
         "list REPORT line 0: printf conversions 's' differ from 'f'"},
        {"@list REPORT\n~Breedte %DDD.D mm\n{norm}|EC-NL:~%AAAA %II|ELSE:~%aaaa %DD.DD\n", "line 1"},
        {"@list NOTHING\nx\n", "list NOTHING replaces no list"},
    };
    for (const Case& c : cases)
    {
        std::string errors = Compile(
            {{"main.krc", kScript}, {"manifest.txt", kManifest}, {"en.txt", kEnglish}, {"nl.txt", c.nl}});
        EXPECT_NE(errors.find(c.error), std::string::npos) << c.nl << "\ngave: " << errors;
    }
}

TEST(Compiler, RefusesMissingAndUnknownListsAndUnmappableCharacters)
{
    std::map<std::string, std::string> files = {
        {"main.krc", kScript},
        {"manifest.txt", std::string(kManifest) + "EXTRA list outside\n"},
        {"en.txt", std::string(kEnglish) + "@list STRAY\nx\n"},
        {"nl.txt", "@list GREETING\nDag %s \u2192 hier\nU hebt %d\n"}};
    std::string errors = Compile(files);
    EXPECT_NE(errors.find("missing list EXTRA"), std::string::npos) << errors;
    EXPECT_NE(errors.find("list STRAY is not in the manifest"), std::string::npos) << errors;
    EXPECT_NE(errors.find("nl.txt:2: character '\u2192' has no code page 1252 form"), std::string::npos)
        << errors;

    EXPECT_NE(Compile({{"main.krc", "strings\n  1 \"Gr\u00fc\u00df \u4e2d\"\nend\n"}})
                  .find("has no code page 1252"),
              std::string::npos);
    EXPECT_NE(Compile({{"main.krc", "textlists en.txt\n"}, {"en.txt", "@list A\nline with a blank \n"}})
                  .find("trailing blank"),
              std::string::npos);
}

TEST(Compiler, ListLinesKeepMarkedBlanksReturnsAndEmptyLines)
{
    krrc::Compiler* c = nullptr;
    ASSERT_EQ(Compile({{"main.krc", "textlists en.txt\n"},
                       {"en.txt",
                        "@# comment\n@list A\n\u2423\nfirst\u23CEsecond\n\n@@at\ncaf\u00e9 \u20ac\u2423\n\n\n"
                        "@list B\n"}},
                      &c),
              "");
    EXPECT_EQ(c->Lists().at("A").lines,
              (std::vector<std::string>{" ", "first\rsecond", "", "@at", "caf\xE9 \x80 "}));
    EXPECT_TRUE(c->Lists().at("B").lines.empty());
}

TEST(Compiler, ListsTakeTheManifestsOrderWhicheverFilesHoldThem)
{
    // The module is the same whether the lists stand in one file or in several, in any order; without a
    // manifest they keep the order they are written in.
    const std::string manifest = "A list program\nB block program\nC list outside\n";
    krrc::Compiler* c = nullptr;
    ASSERT_EQ(Compile({{"main.krc", "manifest m.txt\ntextlists one.txt\n"},
                       {"m.txt", manifest},
                       {"one.txt", "@list A\nfirst\n@list B\nsecond\n@list C\nthird\n"}},
                      &c),
              "");
    const std::string whole = c->Blob();
    EXPECT_LT(whole.find("first\n"), whole.find("second\n"));
    EXPECT_LT(whole.find("second\n"), whole.find("third\n"));

    const std::map<std::string, std::string> split = {{"m.txt", manifest},
                                                      {"two.txt", "@list C\nthird\n"},
                                                      {"three.txt", "@list B\nsecond\n@list A\nfirst\n"}};
    auto with = [&](const char* script)
    {
        std::map<std::string, std::string> files = split;
        files["main.krc"] = script;
        return files;
    };
    ASSERT_EQ(Compile(with("manifest m.txt\ntextlists two.txt\ntextlists three.txt\n"), &c), "");
    EXPECT_EQ(c->Blob(), whole);

    ASSERT_EQ(Compile(with("textlists two.txt\ntextlists three.txt\n"), &c), "");
    const std::string written = c->Blob();
    EXPECT_LT(written.find("third\n"), written.find("second\n"));
    EXPECT_LT(written.find("second\n"), written.find("first\n"));
}

TEST(Compiler, RefusesBadDialogsAndDuplicates)
{
    struct Case
    {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"dialog 5 0 0 100 50 \"D\"\n  edit 10 \"\" 1 1 20 12\n  check 10 \"x\" 1 20 20 10\nend\n",
         "control id 10 is used twice in dialog 5"},
        {"dialog 5 0 0 100 50 \"D\"\n  edit 10 \"\" 90 1 20 12\nend\n", "control 10 lies outside the dialog"},
        {"dialog 5 0 0 100 50 \"D\"\n  slider 10 \"\" 1 1 20 12\nend\n", "expected: <kind>"},
        {"dialog 5 0 0 100 50 \"D\"\n  edit 10 \"\" 1 1 20 12 sideways\nend\n", "unknown control flag"},
        {"strings\n  7 \"a\"\n  7 \"b\"\nend\n", "string 7 is defined twice"},
        {"menu 1\n  popup \"&F\"\n    item \"&N\" 0\n  end\nend\n", "menu command id out of range"},
        {"accelerators 1\n  Ctrl+Banana 5\nend\n", "unknown key"},
        {"rawtext SVGLIST 1 \"a\"\nrawtext svglist 1 \"b\"\n", "defined twice"},
        {"frobnicate\n", "unknown statement"},
    };
    for (const Case& c : cases)
    {
        std::string errors = Compile({{"main.krc", c.script}});
        EXPECT_NE(errors.find(c.error), std::string::npos) << c.script << "\ngave: " << errors;
    }
}

TEST(Compiler, NumbersAndTextsTheirFieldsCannotHoldAreErrorsAtTheirLine)
{
    struct Case
    {
        std::string script;
        const char* error;
    };
    const Case cases[] = {
        {"language 99999999999999999999999\n", "main.krc:1: language"},
        {"strings\n  99999999999 \"a\"\nend\n", "main.krc:2: string 99999999999"},
        {"strings\n  1 \"" + std::string(65536, 'a') + "\"\nend\n", "main.krc:2: text longer than 65535"},
        {"rawtext 99999999999 1 \"a\"\n", "main.krc:1: resource id out of range"},
        {"menu 70000\n  item \"&N\" 5\nend\n", "main.krc:1: resource id out of range"},
        {"menu 1\n  item \"&N\" 99999999999999999999999\nend\n", "main.krc:2: menu command id out of range"},
        {"dialog 5 0 0 100 50 \"D\"\n  font \"Arial\" 99999999999\nend\n", "main.krc:2: font size"},
        {"dialog 5 0 0 100 50 \"D\"\n  edit 99999999999 \"\" 1 1 20 12\nend\n", "main.krc:2: control id"},
        {"accelerators 1\n  Ctrl+N 70000\nend\n", "main.krc:2: command id 70000"},
        {"toolbar 1 16 15\n  1 99999999999999999999999\nend\n", "main.krc:2: expected command ids"},
        {"toolbar 1 16 99999999999\n  1\nend\n", "main.krc:1: expected: toolbar"},
        {"version\n  fileversion 1 2 3 70000\nend\n", "main.krc:2: expected four numbers"},
        {"version\n  productversion 1 2 x 4\nend\n", "main.krc:2: expected four numbers"},
        {"version\n  fileflags zz\nend\n", "main.krc:2: file flags"},
        {"version\n  translation 0x409 0x4E4E4\nend\n", "main.krc:2: expected: translation"},
        {"bitmap b\n  color x #GGGGGGGG\n  row \"x\"\nend\n", "main.krc:2: expected: color"},
        {"bitmap b\n  color x #1234567G\n  row \"x\"\nend\n", "main.krc:2: expected: color"},
    };
    for (const Case& c : cases)
    {
        std::string errors = Compile({{"main.krc", c.script}});
        EXPECT_NE(errors.find(c.error), std::string::npos) << c.script.substr(0, 80) << "\ngave: " << errors;
    }
}

TEST(Compiler, ScriptLinesSplitIntoWordsAndQuotedTexts)
{
    // A comment line, blanks, tabs and a carriage return between words, and the escapes of a quoted text
    // (any other escaped character stands for itself).
    krrc::Compiler* c = nullptr;
    EXPECT_EQ(Compile({{"main.krc",
                        "# rawtext SVGLIST 2 \"x\"\n\trawtext  SVGLIST 1 \"a\\\"b\\\\c\\nd\\te\\qf\"\r\n"}},
                      &c),
              "");
    const std::string blob = c->Blob();
    ASSERT_GT(blob.size(), 12u);
    EXPECT_EQ(1, blob[8]) << "one resource: the comment's statement did not run";
    EXPECT_NE(blob.find("a\"b\\c\nd\teqf"), std::string::npos);

    // A line with a bad quoted text is left out whole: its statement does not run.
    struct Case
    {
        const char* script;
        const char* errors;
    };
    const Case cases[] = {
        {"rawtext SVGLIST 1 \"open\n", "main.krc:1: unterminated text\n"},
        {"# fine\nrawtext SVGLIST 1 \"\xE2\x86\x92\"\n",
         "main.krc:2: character '\xE2\x86\x92' has no code page 1252 form\n"},
        {"frobnicate \"a\nrawtext SVGLIST 1 \"b\"\n", "main.krc:1: unterminated text\n"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Compile({{"main.krc", k.script}}), k.errors) << k.script;
}

TEST(Compiler, RawDataOnlyWhereTheProgramCanReadIt)
{
    // A bitmap as the program reads it: 40-byte header, width, height, planes, 32 bits a pixel, the pixels.
    auto dib = [](std::uint32_t width, std::uint32_t height, std::uint16_t bits, size_t pixelBytes)
    {
        std::string b;
        for (std::uint32_t v : {40u, width, height, 1u | std::uint32_t{bits} << 16, 0u, 0u, 0u, 0u, 0u, 0u})
            for (int i = 0; i < 4; ++i)
                b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return b + std::string(pixelBytes, '\x7F');
    };
    struct Case
    {
        std::string script;
        std::string raw;
        const char* errors;
    };
    const Case cases[] = {
        {"file 2 B raw.dib\n", dib(2, 1, 32, 8), ""},
        {"file SVG 1 raw.dib\nrawtext SVGLIST 1 \"a\"\n", "<svg/>", ""},
        {"file 16 1 raw.dib\n", "",
         "main.krc:1: resource type #16 is written by its own statement, not as raw data\n"},
        {"rawtext 5 7 \"x\"\n", "",
         "main.krc:1: resource type #5 is written by its own statement, not as raw data\n"},
        {"file 2 B raw.dib\n", dib(2, 1, 24, 6),
         "main.krc:1: bitmap B is not of 32 bits a pixel and 1 to 4096 pixels each way\n"},
        {"file 2 B raw.dib\n", dib(2, 1, 32, 9),
         "main.krc:1: bitmap B is not of 32 bits a pixel and 1 to 4096 pixels each way\n"},
        {"file 2 B raw.dib\n", dib(4097, 1, 32, 4097 * 4),
         "main.krc:1: bitmap B is not of 32 bits a pixel and 1 to 4096 pixels each way\n"},
        {"file 2 B raw.dib\n", "BM",
         "main.krc:1: bitmap B is not of 32 bits a pixel and 1 to 4096 pixels each way\n"},
        {"bitmap B\n  color x #FF000000\n  row \"\"\nend\n", "",
         "main.krc:1: bitmap B is not of 32 bits a pixel and 1 to 4096 pixels each way\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Compile({{"main.krc", c.script}, {"raw.dib", c.raw}}), c.errors) << c.script;
}

TEST(Compiler, RefusesAFormatThatIsNotCsWithItsListAndLine)
{
    struct Case
    {
        const char* lists;
        const char* error;
    };
    const Case cases[] = {
        {"@list A\nfine %s\nBad %hhhd %s\n",
         "en.txt:3: list A: '%hhhd' is no printf conversion of C that the program fills"},
        {"@list A\n%Lzd\n", "en.txt:2: list A: '%Lzd' is no"},
        {"@list A\n%zzp\n", "list A: '%zzp' is no"},
        {"@list A\n%hhlp\n", "list A: '%hhlp' is no"},
        {"@list A\n%s%n\n", "list A: '%n' is no"},
        {"@list A\n%ls\n", "list A: '%ls' is no"},
        {"@list A\n%Lf\n", "list A: '%Lf' is no"},
        {"@list A\n%2$s\n", "list A: '%2$s' is no"},
        {"@list A\n%1001d\n", "list A: '%1001d' is no"},
        {"@list A\n%DDD.DD\n", "list A: '%D' is no"}, // a field picture outside a report line
        {"@list A\n{norm}|EC-NL:~%DDD|ELSE:%hhhd\n", "list A: '%hhhd' is no"},
        {"@list A\nDone %s, 100%\n", "en.txt:2: list A: a '%' that begins no conversion"},
        {"@list A\n~%FFF.FF %\n", "list A: a '%' that begins no conversion"},
    };
    for (const Case& c : cases)
    {
        std::string errors = Compile({{"main.krc", "textlists en.txt\n"}, {"en.txt", c.lists}});
        EXPECT_NE(errors.find(c.error), std::string::npos) << c.lists << "\ngave: " << errors;
    }
    // A translation is held to the same rule.
    std::string errors = Compile({{"main.krc", "textlists en.txt\ntextlists nl.txt override\n"},
                                  {"en.txt", "@list A\nSave %s?\n"},
                                  {"nl.txt", "@list A\nBewaar %hhs?\n"}});
    EXPECT_NE(errors.find("nl.txt:2: list A: '%hhs' is no"), std::string::npos) << errors;

    // What C defines, and a "%" in a line that is no format, pass.
    EXPECT_EQ(Compile({{"main.krc", "textlists en.txt\n"},
                       {"en.txt",
                        "@list A\nShape %1 already exists.\n100%% sure of %s\n~%FFF.FF %AAAA %d\n"
                        "{norm}|EC-NL:~%DDD.DD|ELSE:~%DD.D\n%-8.3e %+05d %#x %c %hhu %lld %zu %p %*.*f\n"}}),
              "");
}

TEST(ConversionSignature, PrintfConversionsAndFieldPictures)
{
    struct Case
    {
        const char* text;
        const char* signature;
    };
    const Case cases[] = {
        {"%s has %d items, %5.2lf%%", "sdf"},
        {"%-10s|%03ld|%c|%p|%e|%x", "slcpfd"}, // a long is no int
        {"100%% sure, %1 placeholder", ""},
        {"100% sure", "s"}, // "% s" is a conversion
        {"%AAAA", "f"},     // not a layout line: printf's %A
        {"~%AAAA %aaa %III %DDD.D %FF.FF %EEEEEEEEEE %GGG %BB %CC %SS", "ssdffffsss"},
        {"~%A.A and %.A", "sf"}, // %.A is no picture, but printf reads it
        {"~%.DD %d", "fd"},
        {"%-*.*s and %*c", "ddsdc"}, // "*" widths and precisions are arguments too
        {"{norm}|EC-NL:~MR = %DDDD.DD|ELSE:~MR = %DDDD.DD", "f|f|"},
        {"{norm}|EC-NL:Cracking moment (%s)|ELSE:Cracking moment", "s||"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(krrc::ConversionSignature(c.text), c.signature) << c.text;
}

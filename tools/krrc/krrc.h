// krrc: the resource compiler. It reads a resource script (UTF-8) with the text lists, dialogs, menus,
// accelerators, toolbars, strings, images and version block of one module and writes the compiled
// blob of <win32/resformat.h> in code page 1252. The script language is described in text/README.md.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace krrc
{
struct Diagnostic
{
    std::string file;
    int line = 0;
    std::string message;
};

// One text list as the module will hold it: its lines in 1252, without line feeds.
struct TextList
{
    std::string name;
    std::vector<std::string> lines;
    std::string file; // where it was written
    int line = 0;
};

// What the manifest says of a list: its kind decides how two languages are compared.
enum class ListKind
{
    List,     // one entry per line; entries are compared line by line
    Block,    // a message block: caption line, then one text; compared as a whole
    Template, // a report template (line by line, pictures of "~" lines compared as formats)
    Check     // a check block
};

struct ManifestEntry
{
    ListKind kind = ListKind::List;
    bool program = false; // read by the program's own code (else only by the outside libraries)
};

// Reads a file by path; nullopt when it cannot be read.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

class Compiler
{
public:
    explicit Compiler(FileReader reader);

    // Compiles the script; false when any error was found (Errors() tells which).
    bool CompileScript(const std::string& path);
    // Adds the script's text, as if read from path (tests).
    bool CompileText(const std::string& path, const std::string& text);

    const std::vector<Diagnostic>& Errors() const { return m_errors; }
    // The compiled blob (valid after a successful compile).
    std::string Blob() const;
    // Every file read, for the build's dependency list.
    const std::vector<std::string>& Dependencies() const { return m_dependencies; }
    const std::map<std::string, TextList>& Lists() const { return m_lists; }

private:
    struct Resource
    {
        std::string type; // "#<n>" or upper-case name
        std::string name;
        std::uint16_t language = 0;
        std::string data;
    };
    struct Tokens;

    void Error(const std::string& file, int line, const std::string& message);
    bool Run(const std::string& path, const std::string& text);
    // The script's lines as words, quoted texts in 1252; a line with an error is left out.
    Tokens Tokenize(const std::string& path, const std::string& text);
    void AddLine(Tokens& t, int number, const std::string& raw);
    // A quoted text from its opening quote at raw[i], its escapes read; i ends after the closing quote.
    std::optional<std::string> QuotedText(const std::string& path, int number, const std::string& raw,
                                          size_t& i);
    // The statement at the current line, which it passes.
    void Statement(const std::string& path, Tokens& t);
    // The text lists read, each a resource of type MV-TEKST, in the manifest's order (without a manifest,
    // in the order of their definitions).
    void AddTextLists();
    void AddResource(const std::string& file, int line, std::string type, std::string name, std::string data);
    // Data of rawtext and file statements: refused for the kinds that have statements of their own.
    void AddRawResource(const std::string& file, int line, std::string type, std::string name,
                        std::string data);
    void ReadLists(const std::string& file, bool override);
    void ReadManifest(const std::string& file);
    void CheckManifest();
    void CompareLists(const TextList& base, const TextList& translated, ListKind kind);
    std::string Resolve(const std::string& from, const std::string& path) const;
    std::optional<std::string> Read(const std::string& path);

    void Strings(Tokens& t);
    void Dialog(Tokens& t);
    void Menu(Tokens& t);
    void Accelerators(Tokens& t);
    void Toolbar(Tokens& t);
    void Version(Tokens& t);
    void Bitmap(Tokens& t);

    FileReader m_reader;
    std::vector<Diagnostic> m_errors;
    std::vector<std::string> m_dependencies;
    std::vector<Resource> m_resources;
    std::map<std::pair<std::string, std::string>, size_t> m_resourceIndex;
    std::map<std::string, TextList> m_lists;
    std::vector<std::string> m_listOrder;
    std::map<std::string, ManifestEntry> m_manifest;
    std::vector<std::string> m_manifestOrder;
    bool m_haveManifest = false;
    std::map<int, std::string> m_strings;
    std::uint16_t m_language = 1033;
};

// Strict conversion of UTF-8 to code page 1252; false (and the offending character in bad) when a
// character has no 1252 form or the text is not UTF-8.
bool Utf8To1252(const std::string& utf8, std::string& out, std::string& bad);

// The arguments of a text's printf conversions as classes: 'd' integer (a "*" width or precision too),
// 'f' floating, 's' text, 'c' character, 'p' pointer. Field pictures of a layout line (one that begins with
// "~") count as the conversions they become; "{norm}" lines are taken variant by variant.
std::string ConversionSignature(const std::string& text);

// Writes data as the whole of the file at path: into a temporary file beside it that replaces the file
// only when every byte is on disk. False (and the file as it was) when anything fails.
bool WriteFileReplacing(const std::string& path, const std::string& data);
} // namespace krrc

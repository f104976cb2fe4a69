// The settings files: values read and written by section and key, the XML and INI forms, redirections.
#include "internal.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <krlib/krlib.h>
#include <krlib/settings.h>
#include <krlib/texts.h>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <vector>
#include <win32/codepage.h>
#include <win32/env.h>
#include <win32/errors.h>
#include <win32/paths.h>
#include <win32/registry.h>
#include <win32/settingsdoc.h>

namespace
{
using win32::SettingsDocument;

// What a file looked like on disk when it was read or written, so that a change made by someone else
// (another process, a copy over it) is read again before the next use.
struct Stamp
{
    bool exists = false;
    std::filesystem::file_time_type time{};
    std::uintmax_t size = 0;
    // All three fields count: a file rewritten within one tick of the file clock still differs
    // when its size does.
    bool operator==(const Stamp&) const = default;
};

// A missing file yields the default stamp, so two looks at a missing file compare equal, while a
// file that appears or vanishes between them counts as changed.
Stamp StampOf(const std::string& insidePath)
{
    Stamp st;
    std::error_code ec;
    std::string native = win32::NativePath(insidePath);
    st.time = std::filesystem::last_write_time(native, ec);
    st.exists = !ec;
    if (st.exists)
        st.size = std::filesystem::file_size(native, ec);
    return st;
}

struct Store
{
    // The documents sit behind unique_ptr, so a pointer from Document stays valid while the map
    // grows. It ends when MV_SettingEndXML or ResetSettingsStore drops the entry.
    std::map<std::string, std::unique_ptr<SettingsDocument>> files; // by path (Key)
    // Runs alongside files under the same keys; an entry is set after each load or save and goes
    // when its document is closed.
    std::map<std::string, Stamp> stamps;
    MvSymbolicPathHandler handler = nullptr;
    std::string programXml;
    // Each entry ends in a backslash, which AreSettingsKept relies on for its prefix comparison.
    std::vector<std::string> notKept; // folders whose settings cannot be written (keys)
    std::set<std::string> unreadTold; // files the user was told could not be read now (keys)
};

Store& TheStore()
{
    // Built on first call, so code that runs during static initialisation can already use the
    // store.
    static Store store;
    return store;
}

// A settings file's path as one text: "\\" for "/", the drive letter in upper case, the names with their
// case (two names that differ in case are two files).
std::string Key(const std::string& path)
{
    std::string k = path;
    for (char& c : k)
        if (c == '/')
            c = '\\';
    // For example "c:/data/a.ini" becomes "C:\data\a.ini". The cast to unsigned char keeps a
    // character above 127 from turning into a negative number.
    if (k.size() >= 2 && k[1] == ':')
        k[0] = static_cast<char>(win32::AnsiToUpper(static_cast<unsigned char>(k[0])));
    return k;
}

bool HasFolder(const std::string& path)
{
    // A colon counts as well, so "C:a.ini" is not treated as a bare name.
    return path.find_first_of("\\/:") != std::string::npos;
}

std::string FileName(const std::string& path)
{
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

SettingsDocument::Format FormatOf(const std::string& path)
{
    // Only the last four characters decide, whatever their case: "A.XML" is XML, and a name with
    // another extension or none is INI. The length test comes first because substr would otherwise
    // get a start beyond the text.
    return path.size() >= 4 && win32::AnsiCompareNoCase(path.substr(path.size() - 4), ".xml") == 0
               ? SettingsDocument::Format::Xml
               : SettingsDocument::Format::Ini;
}

// Tells the user of a settings file or folder that cannot serve: the line of the text list
// "IDTXT_INSTELLINGEN_FOUT" (else the English words given), the fields (paths as DisplayPath shows them)
// in the places of its "%s" in turn (a text of the list with other fields is shown as it is).
void TellSettingsProblem(int line, const char* english, std::initializer_list<std::string> fields)
{
    char caption[64] = {}, format[512] = {};
    GetResTekst(KRLIB_GetTxtLib(), "IDTXT_INSTELLINGEN_FOUT", 0, caption, sizeof caption);
    GetResTekst(KRLIB_GetTxtLib(), "IDTXT_INSTELLINGEN_FOUT", line, format, sizeof format);
    // The fields are put in by text replacement and not by printf, so a list text with stray
    // percent signs or too many fields cannot read arguments that are not there.
    std::string text = *format != '\0' ? format : english;
    size_t at = 0;
    for (const std::string& shown : fields)
    {
        if ((at = text.find("%s", at)) == std::string::npos)
            break;
        text.replace(at, 2, shown);
        // The search goes on behind the inserted text, so a path that itself contains "%s" is not
        // filled with the next field.
        at += shown.size();
    }
    MvMessageBoxRegular(nullptr, text.c_str(), *caption != '\0' ? caption : "Warning", MB_ICONEXCLAMATION);
}

// A settings file that could not be read is moved aside, so that the next start does not find it again,
// and the user is told once; the run goes on with the defaults.
void KeepDamaged(SettingsDocument& doc)
{
    const std::string file = doc.Path();
    const std::string kept = doc.KeepAside();
    KRFRMLIB_DebugPrint("Settings file '%s' cannot be read; kept as '%s', its values are the defaults\n",
                        file.c_str(), kept.c_str());
    // An empty name means that no copy was kept, so the user gets the line that does not mention
    // one.
    if (kept.empty())
        TellSettingsProblem(2,
                            "The settings file '%s' cannot be read. The program goes on with its default "
                            "settings.",
                            {win32::DisplayPath(file)});
    else
        TellSettingsProblem(1,
                            "The settings file '%s' cannot be read; it is kept as '%s'. The program goes on "
                            "with its default settings.",
                            {win32::DisplayPath(file), win32::DisplayPath(kept)});
}

// A settings file that cannot be opened or read now is no damaged one: it is left as it is and never
// written over (its document refuses to be saved); the user is told once why, and the run goes on with
// the defaults.
void TellUnread(const SettingsDocument& doc)
{
    KRFRMLIB_DebugPrint("Settings file '%s' cannot be opened now (%s); left as it is\n", doc.Path().c_str(),
                        std::strerror(doc.ReadError()));
    // The insert fails when the key is already in the set, which limits the message to once per
    // file until ResetSettingsStore. The debug line above is printed on every attempt.
    if (!TheStore().unreadTold.insert(Key(doc.Path())).second)
        return;
    TellSettingsProblem(5,
                        "The settings file '%s' cannot be opened (%s). The program goes on with its default "
                        "settings and leaves the file as it is.",
                        {win32::DisplayPath(doc.Path()), std::strerror(doc.ReadError())});
}

// A document that could not be read as it was loaded: moved aside when it is damaged, else told.
void NotRead(SettingsDocument& doc)
{
    if (doc.ReadError() != 0)
        TellUnread(doc);
    else
        KeepDamaged(doc);
}

// The document of a file, read on first use. A bare file name finds a file of that name that is open.
SettingsDocument* Document(LPCSTR file, bool open = true)
{
    if (file == nullptr || *file == '\0')
        return nullptr;
    Store& s = TheStore();
    std::string path(file);
    if (!HasFolder(path))
    {
        // The name must match with its case. When files of the same name are open from several
        // folders, the first in key order is taken; when none is open, the name goes on as a path
        // of its own.
        for (auto& [key, doc] : s.files)
            if (FileName(doc->Path()) == path)
                return doc.get();
    }
    std::string key = Key(path);
    auto it = s.files.find(key);
    if (it != s.files.end())
    {
        // Read again when the file changed on disk and nothing of ours is waiting to be written.
        SettingsDocument* doc = it->second.get();
        // A document with unsaved changes is not read again, since loading would throw those
        // changes away.
        if (!doc->IsDirty() && !(StampOf(doc->Path()) == s.stamps[key]))
        {
            // Loading into the same object keeps pointers that callers already hold on this
            // document valid.
            if (!doc->Load(doc->Path(), FormatOf(doc->Path())))
                NotRead(*doc);
            // Taken after NotRead, which may have moved the file aside. An older stamp would
            // differ from the disk and cause another load at the next use.
            s.stamps[key] = StampOf(doc->Path());
        }
        return doc;
    }
    // Closing and flushing pass false here, so they do not load a file merely to find that nothing
    // has to be done.
    if (!open)
        return nullptr;
    auto doc = std::make_unique<SettingsDocument>();
    if (!doc->Load(path, FormatOf(path)))
        NotRead(*doc);
    SettingsDocument* raw = doc.get();
    // The document is stored even when loading failed, so later calls work on this one in memory
    // and do not repeat the first load.
    s.files[key] = std::move(doc);
    s.stamps[key] = StampOf(path);
    return raw;
}

bool SaveDocument(SettingsDocument& doc)
{
    // Settings the user was told will not be kept stay in memory, and so do those of a file that could not
    // be read.
    if (!doc.Save())
        return doc.ReadError() != 0 || !krlib::AreSettingsKept(doc.Path());
    // Without a new stamp our own write would look like someone else's change, and the next
    // Document call would read the file again.
    TheStore().stamps[Key(doc.Path())] = StampOf(doc.Path());
    return true;
}

bool Read(LPCSTR section, LPCSTR key, LPCSTR file, std::string& value)
{
    SettingsDocument* doc = Document(file);
    return doc != nullptr && section != nullptr && key != nullptr && doc->Get(section, key, value);
}

// Changes the document in memory only; the disk is reached through SaveDocument, when the file is
// flushed or ended.
bool Write(LPCSTR section, LPCSTR key, const std::string& value, LPCSTR file)
{
    SettingsDocument* doc = Document(file);
    if (doc == nullptr || section == nullptr || key == nullptr)
        return false;
    doc->Set(section, key, value);
    return true;
}

// Leading number of a text as strtol/strtod read it; false when the text holds none, or one that the
// type does not hold (a damaged value never wraps round to another number).
bool ToInt(const std::string& text, int& value, long lowest = INT_MIN, long highest = INT_MAX)
{
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number fail.
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    // Text after the number is accepted: "12 px" gives 12, while "px" moves end nowhere and fails.
    // The limits are checked besides ERANGE because long is wider than int on some platforms.
    if (end == text.c_str() || errno == ERANGE || v < lowest || v > highest)
        return false;
    // Written only on success. Callers that fill value with a default beforehand rely on it being
    // untouched by a bad text.
    value = static_cast<int>(v);
    return true;
}

bool ToShort(const std::string& text, SHORT& value)
{
    int v = 0;
    // The limits go in before the cast: "40000" is refused, where a plain cast would give -25536.
    if (!ToInt(text, v, SHRT_MIN, SHRT_MAX))
        return false;
    value = static_cast<SHORT>(v);
    return true;
}

bool ToDouble(const std::string& text, double& value)
{
    // Accept a decimal comma as well: files edited by hand on a Dutch desktop hold them.
    std::string t = text;
    // Commas are changed only when there is no point: "1,5" becomes 1.5, but "1,234.5" stays as it
    // is and reading stops at its comma, giving 1 in the C locale.
    if (t.find('.') == std::string::npos)
        for (char& c : t)
            if (c == ',')
                c = '.';
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // strtod also accepts "inf" and "nan" and returns infinity for a number that is too large;
    // none of these may reach a caller as a setting.
    if (end == t.c_str() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

std::string DoubleText(double v)
{
    char buffer[40];
    // Fifteen significant digits keep the text short, 0.1 being written as "0.1". Sign, digits,
    // point and exponent fit the buffer easily.
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    // getline gives no last part after a closing separator: "1;2;" yields two parts and an empty
    // text none, but "1;;2" yields three with an empty one in the middle.
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

// The number of parts must be exact. On a bad part the earlier values have already been written,
// so callers pass a scratch array and use it only when the result is true.
bool ToInts(const std::string& text, char separator, int* values, size_t count)
{
    std::vector<std::string> parts = Split(text, separator);
    if (parts.size() != count)
        return false;
    for (size_t i = 0; i < count; ++i)
        if (!ToInt(parts[i], values[i]))
            return false;
    return true;
}

void CopyText(const std::string& text, LPSTR buffer, size_t size)
{
    // The test for size 0 also keeps size - 1 below from wrapping round to a huge length.
    if (buffer == nullptr || size == 0)
        return;
    // A longer text is cut to leave room for the closing zero: size 4 and "abcdef" give "abc".
    size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

// ---- registry redirection ----
struct RedirectKey
{
    std::string file;
    std::string section;
};
struct Redirection
{
    std::string file;
    std::string keyPath;
    int volgNr;
};
std::vector<Redirection>& Redirections()
{
    static std::vector<Redirection> list;
    return list;
}
std::map<std::string, int>& SequenceNumbers()
{
    static std::map<std::string, int> numbers;
    return numbers;
}
// Owns the objects whose addresses are handed out as HKEY values. A handle found here is ours;
// other handles belong to the real registry.
std::map<RedirectKey*, std::unique_ptr<RedirectKey>>& RedirectKeys()
{
    static std::map<RedirectKey*, std::unique_ptr<RedirectKey>> keys;
    return keys;
}
RedirectKey* Redirected(HKEY key)
{
    // The handle is only compared as an address and not followed, so a real registry key can be
    // passed in as well.
    auto it = RedirectKeys().find(reinterpret_cast<RedirectKey*>(key));
    return it == RedirectKeys().end() ? nullptr : it->second.get();
}
} // namespace

// ---- files ----

BOOL MV_SettingStartXML(LPCSTR pakketDir, LPCSTR file)
{
    if (file == nullptr || *file == '\0')
        return FALSE;
    std::string path(file);
    // The folder is added only to a bare name: "C:\pkt" and "a.xml" give "C:\pkt\a.xml", while a
    // file given with a folder is used as it stands.
    if (!HasFolder(path) && pakketDir != nullptr && *pakketDir != '\0')
    {
        path = pakketDir;
        if (path.back() != '\\' && path.back() != '/')
            path += '\\';
        path += file;
    }
    SettingsDocument* doc = Document(path.c_str());
    return doc != nullptr && !doc->IsDamaged();
}

BOOL MV_SettingEndXML(LPCSTR file, BOOL save)
{
    SettingsDocument* doc = Document(file, false);
    // A file that is not open has nothing to write, so ending it counts as success.
    if (doc == nullptr)
        return TRUE;
    BOOL ok = TRUE;
    // With save false, or without changes, nothing is written and the document is simply dropped,
    // unsaved changes included.
    if (save && doc->IsDirty() && !SaveDocument(*doc))
    {
        // Its caller does not say it (a flush hands the failure to its caller, who does): a file that
        // cannot be written now (its folder or itself write-protected, a full disk) is told once, and its
        // folder's settings are then kept in memory.
        KRFRMLIB_DebugPrint("Settings file '%s' cannot be written\n", doc->Path().c_str());
        // After this the folder counts as not kept, so SaveDocument reports success for its files
        // and a later call can close the document that stays open now.
        krlib::SettingsFileNotKept(doc->Path());
        ok = FALSE;
    }
    if (ok)
    {
        // The key is worked out before the erase, which destroys doc. It comes from the document's
        // own path because file may be a bare name.
        std::string key = Key(doc->Path());
        TheStore().files.erase(key);
        TheStore().stamps.erase(key);
    }
    return ok;
}

BOOL MV_SettingFlushIniOrXmlFile(LPCSTR file)
{
    SettingsDocument* doc = Document(file, false);
    // A failed write is only returned here, with no message to the user and no marking of the
    // folder.
    return doc == nullptr || SaveDocument(*doc) ? TRUE : FALSE;
}

BOOL MV_SettingStart(LPCSTR file)
{
    return MV_SettingStartXML("", file);
}

BOOL MV_SettingEnd(LPCSTR file)
{
    return MV_SettingEndXML(file, TRUE);
}

int MV_SettingGetFileType(LPCSTR file)
{
    if (file == nullptr)
        return 0;
    return FormatOf(file) == SettingsDocument::Format::Xml ? MV_SETTING_FILE_XML : MV_SETTING_FILE_INI;
}

BOOL MV_SettingIsFileReadable(LPCSTR file)
{
    SettingsDocument* doc = Document(file);
    return doc != nullptr && !doc->IsDamaged() && doc->ReadError() == 0;
}

BOOL MV_SettingRequireSection(LPCSTR file, LPCSTR section)
{
    SettingsDocument* doc = Document(file);
    if (doc == nullptr || section == nullptr || *section == '\0')
        return FALSE;
    if (doc->HasSection(section))
        return TRUE;
    // Only a file that was read is known to lack it.
    if (doc->Exists() && !doc->IsDamaged() && doc->ReadError() == 0)
    {
        // The file could be read but lacks a section its caller cannot do without, so it is
        // treated like a damaged one: moved aside, with the user told.
        KeepDamaged(*doc);
        // Moving the file changed what is on disk; the new stamp keeps the next use from taking
        // that for an outside change.
        TheStore().stamps[Key(doc->Path())] = StampOf(doc->Path());
    }
    return FALSE;
}

// ---- typed access ----

BOOL MV_SettingGetString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                         LPCSTR file, int)
{
    std::string value;
    bool found = Read(section, key, file, value);
    if (!found)
        value = defaultValue ? defaultValue : "";
    CopyText(value, buffer, size);
    // The handler works on the caller's buffer in place and is given its size. It runs for values
    // found in the file, not for defaults.
    if (found && buffer != nullptr && size > 0 && TheStore().handler != nullptr)
        TheStore().handler(key, buffer, static_cast<int>(size));
    return found ? TRUE : FALSE;
}

int MV_SettingGetInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR file)
{
    std::string text;
    int v = defaultValue;
    if (Read(section, key, file, text) && ToInt(text, v))
        return v;
    return defaultValue;
}

double MV_SettingGetDouble(LPCSTR section, LPCSTR key, double defaultValue, LPCSTR file)
{
    std::string text;
    double v = defaultValue;
    if (Read(section, key, file, text) && ToDouble(text, v))
        return v;
    return defaultValue;
}

RECT MV_SettingGetRect(LPCSTR section, LPCSTR key, RECT defaultValue, LPCSTR file)
{
    std::string text;
    int v[4];
    // Stored as left, top, right, bottom. The array is read only after ToInts has filled all four
    // places; "1,2,3" gives the default.
    if (Read(section, key, file, text) && ToInts(text, ',', v, 4))
        return RECT{v[0], v[1], v[2], v[3]};
    return defaultValue;
}

WINDOWPLACEMENT MV_SettingGetWndPlacement(LPCSTR section, LPCSTR key, const WINDOWPLACEMENT& defaultValue,
                                          LPCSTR file)
{
    std::string text;
    int v[10];
    // The ten numbers must stay in the order MV_SettingSetWndPlacement writes them: flags, show
    // command, minimised point, maximised point, normal rectangle.
    if (!Read(section, key, file, text) || !ToInts(text, ',', v, 10))
        return defaultValue;
    WINDOWPLACEMENT wp{};
    // Windows requires length to hold the structure's size before a placement is applied; it is
    // not part of the stored text.
    wp.length = sizeof wp;
    wp.flags = static_cast<UINT>(v[0]);
    wp.showCmd = static_cast<UINT>(v[1]);
    wp.ptMinPosition = {v[2], v[3]};
    wp.ptMaxPosition = {v[4], v[5]};
    wp.rcNormalPosition = {v[6], v[7], v[8], v[9]};
    return wp;
}

BOOL MV_SettingSetString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file)
{
    // A null value is stored as an empty text; the key is not removed.
    return Write(section, key, value ? value : "", file) ? TRUE : FALSE;
}

BOOL MV_SettingSetInt(LPCSTR section, LPCSTR key, int value, LPCSTR file)
{
    return Write(section, key, std::to_string(value), file) ? TRUE : FALSE;
}

BOOL MV_SettingSetDouble(LPCSTR section, LPCSTR key, double value, LPCSTR file)
{
    return Write(section, key, DoubleText(value), file) ? TRUE : FALSE;
}

BOOL MV_SettingSetRect(LPCSTR section, LPCSTR key, int left, int top, int right, int bottom, LPCSTR file)
{
    // Four numbers of at most 11 characters with three commas take 47, so the text is not cut.
    char text[64];
    std::snprintf(text, sizeof text, "%d,%d,%d,%d", left, top, right, bottom);
    return Write(section, key, text, file) ? TRUE : FALSE;
}

BOOL MV_SettingSetWndPlacement(LPCSTR section, LPCSTR key, const WINDOWPLACEMENT& wp, LPCSTR file)
{
    char text[160];
    std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", wp.flags, wp.showCmd,
                  wp.ptMinPosition.x, wp.ptMinPosition.y, wp.ptMaxPosition.x, wp.ptMaxPosition.y,
                  wp.rcNormalPosition.left, wp.rcNormalPosition.top, wp.rcNormalPosition.right,
                  wp.rcNormalPosition.bottom);
    return Write(section, key, text, file) ? TRUE : FALSE;
}

BOOL MV_SettingDeleteKey(LPCSTR section, LPCSTR key, LPCSTR file)
{
    SettingsDocument* doc = Document(file);
    return doc != nullptr && section != nullptr && key != nullptr && doc->Remove(section, key) ? TRUE : FALSE;
}

// ---- one-call forms ----

int MV_SettingPrivStr(int mode, LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                      LPCSTR file)
{
    // In mode 1 buffer is the text to store; in other modes it receives the value.
    if (mode == 1)
        return MV_SettingSetString(section, key, buffer, file);
    // A negative size becomes 0, which leaves the buffer alone; cast directly it would turn into a
    // very large length.
    return MV_SettingGetString(section, key, defaultValue, buffer, size < 0 ? 0 : static_cast<DWORD>(size),
                               file, 0);
}

int MV_SettingPrivInt(int mode, LPCSTR section, LPCSTR key, int defaultValue, int* value, LPCSTR file)
{
    if (value == nullptr)
        return FALSE;
    if (mode == 1)
        return MV_SettingSetInt(section, key, *value, file);
    *value = MV_SettingGetInt(section, key, defaultValue, file);
    return TRUE;
}

int MV_SettingPrivShort(int mode, LPCSTR section, LPCSTR key, SHORT defaultValue, SHORT* value, LPCSTR file)
{
    if (value == nullptr)
        return FALSE;
    if (mode == 1)
        return MV_SettingSetInt(section, key, *value, file);
    std::string text;
    *value = defaultValue;
    // Parsed with ToShort and not through MV_SettingGetInt: 70000 in the file gives the default,
    // where an int cut down to a SHORT would give 4464.
    if (Read(section, key, file, text))
        ToShort(text, *value);
    return TRUE;
}

int MV_SettingPrivRl(int mode, LPCSTR section, LPCSTR key, float defaultValue, float* value, LPCSTR file)
{
    if (value == nullptr)
        return FALSE;
    if (mode == 1)
        return MV_SettingSetDouble(section, key, *value, file);
    *value = static_cast<float>(MV_SettingGetDouble(section, key, defaultValue, file));
    return TRUE;
}

double MV_SettingPrivDbl(LPCSTR section, LPCSTR key, double defaultValue, LPCSTR file, int mode)
{
    // This form has no value pointer: in mode 1 defaultValue is the number to store, and it is
    // returned whether or not the write succeeded.
    if (mode == 1)
    {
        MV_SettingSetDouble(section, key, defaultValue, file);
        return defaultValue;
    }
    return MV_SettingGetDouble(section, key, defaultValue, file);
}

namespace
{
template <class T, class Parse, class Print>
int PrivArray(int mode, LPCSTR section, LPCSTR key, T defaultValue, T* values, int count, LPCSTR file,
              Parse parse, Print print)
{
    if (values == nullptr || count <= 0)
        return FALSE;
    if (mode == 1)
    {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += (i ? ";" : "") + print(values[i]);
        return Write(section, key, text, file) ? TRUE : FALSE;
    }
    std::string text;
    std::vector<std::string> parts;
    if (Read(section, key, file, text))
        parts = Split(text, ';');
    for (int i = 0; i < count; ++i)
    {
        // The default goes in first because the parsers leave it alone on a bad text. With count
        // 4, "5;;x" gives 5 and three defaults; parts beyond count are ignored.
        values[i] = defaultValue;
        if (static_cast<size_t>(i) < parts.size())
            parse(parts[static_cast<size_t>(i)], values[i]);
    }
    return TRUE;
}
} // namespace

int MV_SettingPrivIntArr(int mode, LPCSTR section, LPCSTR key, int defaultValue, int* values, int count,
                         LPCSTR file)
{
    return PrivArray(
        mode, section, key, defaultValue, values, count, file,
        [](const std::string& t, int& v) { ToInt(t, v); }, [](int v) { return std::to_string(v); });
}

int MV_SettingPrivShortArr(int mode, LPCSTR section, LPCSTR key, SHORT defaultValue, SHORT* values, int count,
                           LPCSTR file)
{
    return PrivArray(
        mode, section, key, defaultValue, values, count, file,
        [](const std::string& t, SHORT& v) { ToShort(t, v); }, [](SHORT v) { return std::to_string(v); });
}

int MV_SettingPrivRlArr(int mode, LPCSTR section, LPCSTR key, float defaultValue, float* values, int count,
                        LPCSTR file)
{
    return PrivArray(
        mode, section, key, defaultValue, values, count, file,
        [](const std::string& t, float& v)
        {
            double d = v;
            if (ToDouble(t, d))
                v = static_cast<float>(d);
        },
        [](float v) { return DoubleText(v); });
}

// ---- the program settings file ----

LPCSTR GetProgramXmlFile()
{
    // The pointer is into the stored text, so it must not be kept across
    // ReSetProgramXmlFileLocation or ResetSettingsStore.
    return TheStore().programXml.c_str();
}

void ReSetProgramXmlFileLocation(LPCSTR file)
{
    // Only the path changes: a document open under the old path stays open with its unsaved
    // changes, and the new file is read on first use.
    TheStore().programXml = file ? file : "";
}

BOOL FlushProgramXmlFile()
{
    return MV_SettingFlushIniOrXmlFile(GetProgramXmlFile());
}

int MV_SettingInt(int mode, LPCSTR section, LPCSTR key, int* value)
{
    // When reading, the caller's current number serves as the default, so it must be set
    // beforehand.
    return MV_SettingPrivInt(mode, section, key, value ? *value : 0, value, GetProgramXmlFile());
}

int MV_SettingDouble(int mode, LPCSTR section, LPCSTR key, double* value)
{
    if (value == nullptr)
        return FALSE;
    if (mode == 1)
        return MV_SettingSetDouble(section, key, *value, GetProgramXmlFile());
    *value = MV_SettingGetDouble(section, key, *value, GetProgramXmlFile());
    return TRUE;
}

int MV_SettingCString(int mode, LPCSTR section, LPCSTR key, char* value, int size)
{
    if (value == nullptr || size <= 0)
        return FALSE;
    if (mode == 1)
        return MV_SettingSetString(section, key, value, GetProgramXmlFile());
    // The text already in value is the default for a read, so it must end in a zero before the
    // call.
    std::string current(value);
    return MV_SettingGetString(section, key, current.c_str(), value, static_cast<DWORD>(size),
                               GetProgramXmlFile(), 0);
}

void MV_SettingSetSymbolicPathHandler(MvSymbolicPathHandler handler)
{
    TheStore().handler = handler;
}

// ---- registry keys ----

int MV_SettingGetFileNameVolgNr(LPCSTR file, int)
{
    // A file without a number gets an entry of 0 by this lookup.
    return file == nullptr ? 0 : SequenceNumbers()[Key(file)];
}

BOOL MV_SettingStartRegKey(LPCSTR file, LPCSTR keyPath, int volgNr)
{
    if (file == nullptr || *file == '\0' || keyPath == nullptr)
        return FALSE;
    SequenceNumbers()[Key(file)] = volgNr;
    // The same key path may be redirected more than once; the newest entry wins when a key is
    // created or opened.
    Redirections().push_back({file, keyPath, volgNr});
    return TRUE;
}

BOOL MV_SettingEndRegKey(LPCSTR file, HKEY)
{
    if (file == nullptr || *file == '\0')
        return FALSE;
    auto& list = Redirections();
    // Searched from the end, so the latest start for this file is undone first and an earlier one
    // takes effect again.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (Key(it->file) == Key(file))
        {
            // The base of a reverse iterator lies one element further on, so stepping once more
            // before taking it gives the element found. The erase makes the iterators invalid,
            // hence the return right after it.
            list.erase(std::next(it).base());
            return TRUE;
        }
    return FALSE;
}

LONG MV_Setting_RegCreateKeyEx(HKEY root, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options,
                               DWORD access, void* security, HKEY* result, LPDWORD disposition)
{
    if (result == nullptr)
        return ERROR_INVALID_PARAMETER;
    std::string path(subKey ? subKey : "");
    auto& list = Redirections();
    // The whole subKey is compared, without regard to case, and root plays no part. A path that
    // only begins with a redirected one goes to the real registry.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (win32::AnsiCompareNoCase(it->keyPath, path) == 0)
        {
            SettingsDocument* doc = Document(it->file.c_str());
            if (doc == nullptr)
                return ERROR_FILE_NOT_FOUND;
            // Creating the key does not add the section, so the answer stays "new" until something
            // is put in it.
            bool existed = doc->HasSection(path);
            auto key = std::make_unique<RedirectKey>();
            key->file = it->file;
            key->section = path;
            *result = reinterpret_cast<HKEY>(key.get());
            // The address is passed as the map key while std::move merely hands over a reference;
            // ownership moves inside emplace, after key.get() has been evaluated.
            RedirectKeys().emplace(key.get(), std::move(key));
            if (disposition != nullptr)
                *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
            return ERROR_SUCCESS;
        }
    return RegCreateKeyExA(root, subKey, reserved, keyClass, options, access, security, result, disposition);
}

LONG MV_Setting_RegOpenKeyEx(HKEY root, LPCSTR subKey, DWORD options, DWORD access, HKEY* result)
{
    std::string path(subKey ? subKey : "");
    // This loop only finds out whether the path is redirected; the call it forwards to searches
    // again and picks the newest entry.
    for (const Redirection& r : Redirections())
        if (win32::AnsiCompareNoCase(r.keyPath, path) == 0)
            return MV_Setting_RegCreateKeyEx(root, subKey, 0, nullptr, options, access, nullptr, result,
                                             nullptr);
    return RegOpenKeyExA(root, subKey, options, access, result);
}

LONG MV_Setting_RegQueryValueEx(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                                LPDWORD size)
{
    RedirectKey* r = Redirected(key);
    if (r == nullptr)
        return RegQueryValueExA(key, name, reserved, type, data, size);
    SettingsDocument* doc = Document(r->file.c_str());
    std::string text;
    DWORD t = REG_SZ;
    if (doc == nullptr || !doc->Get(r->section, name ? name : "", text, &t))
        return ERROR_FILE_NOT_FOUND;
    // The registry counts the closing zero of a text, so "abc" reports 4 bytes.
    std::string bytes = text + '\0';
    if (t == REG_DWORD)
    {
        // A damaged number (none, or one a DWORD cannot hold) is refused, never wrapped round.
        char* end = nullptr;
        errno = 0;
        unsigned long long v = std::strtoull(text.c_str(), &end, 10);
        // strtoull would also take blanks, a sign or trailing text, turning "-1" into a huge
        // number; the digit test refuses these, and 4294967296 fails the upper limit.
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || errno == ERANGE ||
            v > 0xFFFFFFFFull)
            return ERROR_INVALID_DATA;
        auto d = static_cast<DWORD>(v);
        bytes.assign(reinterpret_cast<const char*>(&d), 4);
    }
    if (type != nullptr)
        *type = t;
    // Without a size the call can only ask for existence and type; wanting data as well is an
    // error.
    if (size == nullptr)
        return data == nullptr ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
    // A buffer that is too small gets no data, only the size needed. Without a buffer the call
    // succeeds and reports that size.
    if (data != nullptr && *size < bytes.size())
    {
        *size = static_cast<DWORD>(bytes.size());
        return ERROR_MORE_DATA;
    }
    if (data != nullptr)
        std::memcpy(data, bytes.data(), bytes.size());
    *size = static_cast<DWORD>(bytes.size());
    return ERROR_SUCCESS;
}

LONG MV_Setting_RegSetValueEx(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size)
{
    RedirectKey* r = Redirected(key);
    if (r == nullptr)
        return RegSetValueExA(key, name, reserved, type, data, size);
    SettingsDocument* doc = Document(r->file.c_str());
    if (doc == nullptr || (data == nullptr && size > 0))
        return ERROR_INVALID_PARAMETER;
    // Values are kept as text: four bytes holding 258 become "258". A string ends at its first
    // zero or at size, so it need not be terminated.
    std::string text;
    if (type == REG_DWORD && size >= 4)
    {
        DWORD v = 0;
        std::memcpy(&v, data, 4);
        text = std::to_string(v);
    }
    else if (type == REG_SZ || type == REG_EXPAND_SZ)
        text.assign(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
    else
        return ERROR_NOT_SUPPORTED;
    // The type is stored with the text, so MV_Setting_RegQueryValueEx can return a number as a
    // DWORD again.
    doc->Set(r->section, name ? name : "", text, type);
    return ERROR_SUCCESS;
}

LONG MV_Setting_RegCloseKey(HKEY key)
{
    if (Redirected(key) != nullptr)
    {
        // Frees the object behind the handle, which must not be used afterwards. The settings
        // document stays open, and changes still wait for a flush or end.
        RedirectKeys().erase(reinterpret_cast<RedirectKey*>(key));
        return ERROR_SUCCESS;
    }
    return RegCloseKey(key);
}

BOOL MV_SettingCopyFile(LPCSTR from, LPCSTR to)
{
    SettingsDocument* source = Document(from);
    SettingsDocument* target = Document(to);
    // Both names can lead to the same document, for instance through a bare name, and copying it
    // onto itself is refused.
    if (source == nullptr || target == nullptr || source == target || source->IsDamaged() ||
        source->ReadError() != 0)
        return FALSE;
    for (const std::string& section : source->Sections())
    {
        // Added on its own so that a section without keys is copied too. The copy merges: keys
        // found only in the target remain, and nothing is written to disk here.
        target->AddSection(section);
        for (const std::string& key : source->Keys(section))
        {
            std::string value;
            DWORD type = REG_SZ;
            if (source->Get(section, key, value, &type))
                target->Set(section, key, value, type);
        }
    }
    return TRUE;
}

namespace krlib
{
namespace
{
// Marks the folder's settings as not kept; true when the user is yet to be told (the first of a run).
bool MarkNotKept(const std::string& folder)
{
    Store& s = TheStore();
    std::string key = Key(folder);
    // The closing backslash limits the mark to whole folder names: "C:\Set\" covers
    // "C:\Set\sub\b.ini" but not "C:\Settings\a.ini".
    if (!key.empty() && key.back() != '\\')
        key += '\\';
    // Refuses an empty folder or a lone backslash, which would cover far too much, and a folder
    // already covered by an earlier mark.
    if (key.size() < 2 || !AreSettingsKept(key))
        return false;
    // Read before the push, which makes the list non-empty. A second folder is still marked, but
    // without another message.
    const bool told = !s.notKept.empty();
    s.notKept.push_back(key);
    return !told;
}
} // namespace

void SettingsNotKept(const std::string& folder)
{
    if (MarkNotKept(folder))
        TellSettingsProblem(
            3,
            "The settings folder '%s' cannot be written. The program goes on with its default "
            "settings and does not keep them.",
            {win32::DisplayPath(folder)});
}

void SettingsFileNotKept(const std::string& file)
{
    // The folder is cut off with its separator. For a bare name find_last_of gives npos, and
    // adding 1 makes 0, so the folder is empty and nothing is marked.
    if (MarkNotKept(file.substr(0, file.find_last_of("\\/") + 1)))
        TellSettingsProblem(4,
                            "The settings file '%s' cannot be written. The program goes on and does not keep "
                            "changes of its settings.",
                            {win32::DisplayPath(file)});
}

bool AreSettingsKept(const std::string& file)
{
    const std::string key = Key(file);
    for (const std::string& folder : TheStore().notKept)
        if (key.compare(0, folder.size(), folder) == 0)
            return false;
    return true;
}

void ResetSettingsStore()
{
    // Unsaved changes are dropped, and document pointers and redirected keys handed out earlier
    // become invalid. The symbolic path handler stays set.
    Store& s = TheStore();
    s.files.clear();
    s.stamps.clear();
    s.programXml.clear();
    s.notKept.clear();
    s.unreadTold.clear();
    Redirections().clear();
    SequenceNumbers().clear();
    RedirectKeys().clear();
}

bool SettingsFileIsOpen(const std::string& path)
{
    // Compares the full key, without the search by bare name that Document does, and neither opens
    // nor rereads the file.
    return TheStore().files.count(Key(path)) != 0;
}
} // namespace krlib

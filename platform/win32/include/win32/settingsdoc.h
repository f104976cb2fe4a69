// A settings file of named sections with named values: the store behind the registry and the general
// library's settings files. Names compare ignoring case; texts are code page 1252 inside and UTF-8 in
// the file.
//
// XML files: <MvSettings><Section Name="..."><Key Name="..." [Type="dword"]>value</Key>...</Section>
// </MvSettings>; elements and attributes the store does not know are kept as they are.
// INI files: "[section]" lines and "key=value" lines; comment and other lines are kept.
//
// Writing goes to a temporary file beside the target, renamed over it, so a failed write never leaves a
// half file; a file that was read and is not a settings file (damaged) is kept as "<name>.damaged"
// before it is replaced, or moved there at once (KeepAside). A file that cannot be opened or read now is
// left as it is: never moved aside, never written over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <win32/types.h>

#define REG_NONE 0u
#define REG_SZ 1u
#define REG_EXPAND_SZ 2u
#define REG_BINARY 3u
#define REG_DWORD 4u
#define REG_MULTI_SZ 7u
#define REG_QWORD 11u

namespace win32
{
// Bounds of what a settings file can be: larger or deeper files are damaged.
inline constexpr std::uintmax_t kMaxSettingsFileSize = 16u << 20;
inline constexpr size_t kMaxSettingsDepth = 32;

class SettingsDocument
{
public:
    enum class Format
    {
        Xml,
        Ini
    };

    SettingsDocument();
    ~SettingsDocument();
    SettingsDocument(SettingsDocument&&) noexcept;
    SettingsDocument& operator=(SettingsDocument&&) noexcept;

    // Reads the file (inside path). A missing file gives an empty document and true; a file that is not
    // a settings file gives an empty, damaged document and false: cut, empty (XML), of another root
    // element, larger than kMaxSettingsFileSize, nested deeper than kMaxSettingsDepth elements, or no
    // regular file (a folder, a link that leads nowhere, a pipe, a device). A file that is there but
    // cannot be opened or read now (no descriptor left, no permission, an error of the disk) gives an
    // empty document, not damaged, with ReadError set, and false.
    bool Load(const std::string& insidePath, Format format);
    // Moves the file of a read document aside ("<name>.damaged", "<name>.damaged2" ...: the first name that
    // no file has, never replacing one) and makes the document an empty one of that path; the inside name it
    // was kept under, or empty when it could not be moved or was not read (ReadError).
    std::string KeepAside();
    // An empty document that will be written to the path.
    void Reset(const std::string& insidePath, Format format);

    const std::string& Path() const;
    Format GetFormat() const;
    bool Exists() const;    // the file was there when loaded (or has been written since)
    bool IsDamaged() const; // the file was read and is no settings file
    // Why the file that is there could not be opened or read (errno), else 0. Such a document is never
    // written over its file: Save fails with that reason.
    int ReadError() const;
    bool IsDirty() const; // changed since loaded or saved

    bool Get(std::string_view section, std::string_view key, std::string& value, DWORD* type = nullptr) const;
    void Set(std::string_view section, std::string_view key, std::string_view value, DWORD type = REG_SZ);
    bool Remove(std::string_view section, std::string_view key);
    // Adds an empty section when there is none of that name.
    void AddSection(std::string_view section);
    bool RemoveSection(std::string_view section);
    bool HasSection(std::string_view section) const;
    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view section) const;

    // Writes the document when it is dirty (force: also when not). False, with the last error set, when
    // the file cannot be written or could not be read (ReadError); the document stays dirty then.
    bool Save(bool force = false);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};
} // namespace win32

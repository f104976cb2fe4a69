// SettingsDocument: a settings file in its XML or INI form, its sections and keys.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>
#include <win32/codepage.h>
#include <win32/errors.h>
#include <win32/paths.h>
#include <win32/replace.h>
#include <win32/settingsdoc.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win32
{
namespace
{
// The most files a settings file is kept aside as ("NAME.damaged" ... "NAME.damaged1000").
constexpr int kMostKeptAside = 1000;

bool SameName(std::string_view a, std::string_view b)
{
    return AnsiCompareNoCase(a, b) == 0;
}

std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The Type attribute of a stored value: a name for the common types, the number for any other, none
// for text.
std::string TypeName(DWORD type)
{
    switch (type)
    {
    case REG_SZ:
        return "";
    case REG_NONE:
        return "none";
    case REG_DWORD:
        return "dword";
    case REG_EXPAND_SZ:
        return "expand";
    case REG_BINARY:
        return "binary";
    case REG_MULTI_SZ:
        return "multi";
    case REG_QWORD:
        return "qword";
    default:
        return std::to_string(type);
    }
}

DWORD TypeOf(const char* name)
{
    std::string n(name ? name : "");
    for (DWORD t : {REG_NONE, REG_DWORD, REG_EXPAND_SZ, REG_BINARY, REG_MULTI_SZ, REG_QWORD})
        if (n == TypeName(t))
            return t;
    if (!n.empty() && n.size() <= 10 && n.find_first_not_of("0123456789") == std::string::npos)
    {
        unsigned long long v = std::stoull(n);
        if (v <= 0xFFFFFFFFull)
            return static_cast<DWORD>(v);
    }
    return REG_SZ;
}

// Drops the blank text a hand-edited file leaves between elements, before a child is added.
void DropBlankText(pugi::xml_node node)
{
    for (pugi::xml_node child = node.first_child(); child;)
    {
        pugi::xml_node next = child.next_sibling();
        if (child.type() == pugi::node_pcdata &&
            std::string_view(child.value()).find_first_not_of(" \t\r\n") == std::string_view::npos)
            node.remove_child(child);
        child = next;
    }
}

// The depth of a document's elements, the document itself 0; counted without recursion.
size_t Depth(const pugi::xml_document& xml)
{
    size_t deepest = 0, depth = 0;
    pugi::xml_node node = xml.first_child();
    while (node)
    {
        deepest = std::max(deepest, depth + 1);
        if (node.first_child())
        {
            node = node.first_child();
            ++depth;
            continue;
        }
        while (node && !node.next_sibling())
        {
            node = node.parent();
            if (depth == 0)
                return deepest;
            --depth;
        }
        if (node)
            node = node.next_sibling();
    }
    return deepest;
}

// INI: sections in file order, each with its raw lines; "key=value" lines are the values.
struct IniSection
{
    std::string name;
    std::vector<std::string> lines;
};

bool IniKeyOf(const std::string& line, std::string& key, std::string& value)
{
    std::string t = Trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#')
        return false;
    size_t eq = line.find('=');
    if (eq == std::string::npos)
        return false;
    key = Trim(line.substr(0, eq));
    value = Trim(line.substr(eq + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return !key.empty();
}
} // namespace

struct SettingsDocument::Impl
{
    std::string path;
    Format format = Format::Xml;
    bool exists = false;
    bool damaged = false;
    int readError = 0; // why the file that is there could not be opened or read now (errno)
    bool dirty = false;
    pugi::xml_document xml;
    std::vector<IniSection> ini; // ini[0] holds the lines before the first section (name empty)

    pugi::xml_node Root()
    {
        pugi::xml_node root = xml.document_element();
        if (!root)
            root = xml.append_child("MvSettings");
        return root;
    }
    pugi::xml_node XmlSection(std::string_view name) const
    {
        for (pugi::xml_node s : xml.document_element().children("Section"))
            if (SameName(AnsiFromUtf8(s.attribute("Name").value()), name))
                return s;
        return {};
    }
    static pugi::xml_node XmlKey(pugi::xml_node section, std::string_view name)
    {
        for (pugi::xml_node k : section.children("Key"))
            if (SameName(AnsiFromUtf8(k.attribute("Name").value()), name))
                return k;
        return {};
    }
    IniSection* Ini(std::string_view name)
    {
        for (size_t i = 1; i < ini.size(); ++i)
            if (SameName(ini[i].name, name))
                return &ini[i];
        return nullptr;
    }
    const IniSection* Ini(std::string_view name) const { return const_cast<Impl*>(this)->Ini(name); }
};

SettingsDocument::SettingsDocument() : m(std::make_unique<Impl>())
{
    m->ini.push_back({});
}
SettingsDocument::~SettingsDocument() = default;
SettingsDocument::SettingsDocument(SettingsDocument&&) noexcept = default;
SettingsDocument& SettingsDocument::operator=(SettingsDocument&&) noexcept = default;

void SettingsDocument::Reset(const std::string& insidePathRef, Format format)
{
    std::string insidePath = insidePathRef; // may be our own Path()
    m = std::make_unique<Impl>();
    m->ini.push_back({});
    m->path = insidePath;
    m->format = format;
}

bool SettingsDocument::Load(const std::string& insidePathRef, Format format)
{
    std::string insidePath = insidePathRef; // may be our own Path()
    Reset(insidePath, format);
    std::string native;
    if (!NativePath(insidePath, native))
        return true;
    // Only a file that was read and is not one of the program's is damaged. One that cannot be opened or
    // read now (no descriptor left, no permission, an error of the disk) is left as it is: nothing is read
    // from it and nothing is written over it.
    auto unreadable = [this](int error)
    {
        m->readError = error != 0 ? error : EIO;
        return false;
    };
    struct stat st
    {
    };
    if (::lstat(native.c_str(), &st) != 0)
    {
        if (errno == ENOENT || errno == ENOTDIR)
            return true; // missing: an empty document
        m->exists = true;
        return unreadable(errno);
    }
    m->exists = true;
    auto damaged = [this]
    {
        m->xml.reset();
        m->damaged = true;
        return false;
    };
    // Only a regular file of a settings file's size is read: a folder, a link that leads nowhere, a pipe
    // (which would be waited on for ever) or a device is a damaged settings file.
    if (::stat(native.c_str(), &st) != 0)
        return errno == ENOENT || errno == ELOOP ? damaged() : unreadable(errno);
    if (!S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) > kMaxSettingsFileSize)
        return damaged();
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return unreadable(errno);
    std::string data;
    int error = 0;
    for (const size_t step = 1 << 16; data.size() <= kMaxSettingsFileSize;)
    {
        const size_t at = data.size();
        size_t done = 0;
        data.resize(at + step);
        const bool ok = ReadAll(fd, data.data() + at, step, done);
        data.resize(at + done);
        if (!ok)
            error = errno;
        if (!ok || done < step)
            break;
    }
    ::close(fd);
    if (error != 0)
        return unreadable(error);
    if (data.size() > kMaxSettingsFileSize)
        return damaged();
    if (format == Format::Xml)
    {
        // Values come back byte for byte: line ends are not normalised, and a value of blanks is kept.
        const unsigned flags =
            (pugi::parse_default | pugi::parse_comments | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
        pugi::xml_parse_result ok = m->xml.load_buffer(data.data(), data.size(), flags, pugi::encoding_utf8);
        // A settings file is one MvSettings element of sections of keys; a file that is cut, empty, of
        // another root or nested deeper than any settings file is (it would be written back in time and
        // space that grow with the square of its depth) is damaged.
        if (!ok || std::string_view(m->xml.document_element().name()) != "MvSettings" ||
            Depth(m->xml) > kMaxSettingsDepth)
            return damaged();
        return true;
    }
    // INI: text in 1252 as Windows writes it.
    std::istringstream lines(data);
    std::string line;
    while (std::getline(lines, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string t = Trim(line);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']')
            m->ini.push_back({t.substr(1, t.size() - 2), {}});
        else
            m->ini.back().lines.push_back(line);
    }
    return true;
}

const std::string& SettingsDocument::Path() const
{
    return m->path;
}
SettingsDocument::Format SettingsDocument::GetFormat() const
{
    return m->format;
}
bool SettingsDocument::Exists() const
{
    return m->exists;
}
bool SettingsDocument::IsDamaged() const
{
    return m->damaged;
}
int SettingsDocument::ReadError() const
{
    return m->readError;
}
bool SettingsDocument::IsDirty() const
{
    return m->dirty;
}

bool SettingsDocument::Get(std::string_view section, std::string_view key, std::string& value,
                           DWORD* type) const
{
    if (m->format == Format::Xml)
    {
        pugi::xml_node k = Impl::XmlKey(m->XmlSection(section), key);
        if (!k)
            return false;
        value = AnsiFromUtf8(k.text().get());
        if (type != nullptr)
            *type = TypeOf(k.attribute("Type").value());
        return true;
    }
    const IniSection* s = m->Ini(section);
    if (s == nullptr)
        return false;
    std::string k, v;
    for (const std::string& line : s->lines)
        if (IniKeyOf(line, k, v) && SameName(k, key))
        {
            value = v;
            if (type != nullptr)
                *type = REG_SZ;
            return true;
        }
    return false;
}

void SettingsDocument::Set(std::string_view section, std::string_view key, std::string_view value, DWORD type)
{
    m->dirty = true;
    if (m->format == Format::Xml)
    {
        AddSection(section);
        pugi::xml_node s = m->XmlSection(section);
        pugi::xml_node k = Impl::XmlKey(s, key);
        if (!k)
        {
            DropBlankText(s);
            k = s.append_child("Key");
            k.append_attribute("Name") = Utf8FromAnsi(key).c_str();
        }
        k.remove_attribute("Type");
        if (!TypeName(type).empty())
            k.append_attribute("Type") = TypeName(type).c_str();
        k.text().set(Utf8FromAnsi(value).c_str());
        return;
    }
    AddSection(section);
    IniSection* s = m->Ini(section);
    std::string line = std::string(key) + "=" + std::string(value);
    std::string k, v;
    for (std::string& existing : s->lines)
        if (IniKeyOf(existing, k, v) && SameName(k, key))
        {
            existing = line;
            return;
        }
    // New keys go after the section's last value line, before trailing blank lines.
    size_t at = s->lines.size();
    while (at > 0 && Trim(s->lines[at - 1]).empty())
        --at;
    s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(at), line);
}

bool SettingsDocument::Remove(std::string_view section, std::string_view key)
{
    if (m->format == Format::Xml)
    {
        pugi::xml_node s = m->XmlSection(section);
        pugi::xml_node k = Impl::XmlKey(s, key);
        if (!k)
            return false;
        s.remove_child(k);
        m->dirty = true;
        return true;
    }
    IniSection* s = m->Ini(section);
    if (s == nullptr)
        return false;
    std::string k, v;
    for (auto it = s->lines.begin(); it != s->lines.end(); ++it)
        if (IniKeyOf(*it, k, v) && SameName(k, key))
        {
            s->lines.erase(it);
            m->dirty = true;
            return true;
        }
    return false;
}

void SettingsDocument::AddSection(std::string_view section)
{
    if (HasSection(section))
        return;
    m->dirty = true;
    if (m->format == Format::Xml)
    {
        DropBlankText(m->Root());
        pugi::xml_node s = m->Root().append_child("Section");
        s.append_attribute("Name") = Utf8FromAnsi(section).c_str();
        return;
    }
    if (!m->ini.back().lines.empty() && !Trim(m->ini.back().lines.back()).empty())
        m->ini.back().lines.push_back("");
    m->ini.push_back({std::string(section), {}});
}

bool SettingsDocument::RemoveSection(std::string_view section)
{
    if (m->format == Format::Xml)
    {
        pugi::xml_node s = m->XmlSection(section);
        if (!s)
            return false;
        s.parent().remove_child(s);
        m->dirty = true;
        return true;
    }
    for (size_t i = 1; i < m->ini.size(); ++i)
        if (SameName(m->ini[i].name, section))
        {
            m->ini.erase(m->ini.begin() + static_cast<std::ptrdiff_t>(i));
            m->dirty = true;
            return true;
        }
    return false;
}

bool SettingsDocument::HasSection(std::string_view section) const
{
    if (m->format == Format::Xml)
        return static_cast<bool>(m->XmlSection(section));
    return m->Ini(section) != nullptr;
}

std::vector<std::string> SettingsDocument::Sections() const
{
    std::vector<std::string> names;
    if (m->format == Format::Xml)
    {
        for (pugi::xml_node s : m->xml.document_element().children("Section"))
            names.push_back(AnsiFromUtf8(s.attribute("Name").value()));
        return names;
    }
    for (size_t i = 1; i < m->ini.size(); ++i)
        names.push_back(m->ini[i].name);
    return names;
}

std::vector<std::string> SettingsDocument::Keys(std::string_view section) const
{
    std::vector<std::string> names;
    if (m->format == Format::Xml)
    {
        for (pugi::xml_node k : m->XmlSection(section).children("Key"))
            names.push_back(AnsiFromUtf8(k.attribute("Name").value()));
        return names;
    }
    const IniSection* s = m->Ini(section);
    std::string k, v;
    if (s != nullptr)
        for (const std::string& line : s->lines)
            if (IniKeyOf(line, k, v))
                names.push_back(k);
    return names;
}

std::string SettingsDocument::KeepAside()
{
    std::string native;
    if (!m->exists || m->readError != 0 || !NativePath(m->path, native))
        return {};
    // The first free name: a rename that replaces nothing, also no file made since it was looked for.
    std::string keep = native + ".damaged";
    for (int n = 2; !RenameNoReplace(native, keep); ++n)
    {
        if (errno != EEXIST || n > kMostKeptAside)
        {
            SetLastErrorFromErrno();
            return {};
        }
        keep = native + ".damaged" + std::to_string(n);
    }
    const std::string path = m->path;
    Reset(path, m->format);
    return InsidePath(keep);
}

bool SettingsDocument::Save(bool force)
{
    if (!m->dirty && !force)
        return true;
    // What could not be read now is never written over.
    if (m->readError != 0)
    {
        errno = m->readError;
        SetLastErrorFromErrno();
        return false;
    }
    std::string native;
    if (m->path.empty() || !NativePath(m->path, native))
    {
        if (m->path.empty())
            SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    std::string data;
    if (m->format == Format::Xml)
    {
        if (!m->xml.document_element())
            m->Root();
        std::ostringstream out;
        m->xml.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
        data = out.str();
    }
    else
    {
        for (size_t i = 0; i < m->ini.size(); ++i)
        {
            if (i > 0)
                data += "[" + m->ini[i].name + "]\r\n";
            for (const std::string& line : m->ini[i].lines)
                data += line + "\r\n";
        }
    }
    std::error_code ec;
    std::filesystem::path target(native);
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ec);
    // What could not be read is kept, and stays under its own name until the new file takes its place.
    std::string keep;
    if (m->damaged && std::filesystem::exists(target, ec))
    {
        keep = native + ".damaged";
        for (int n = 2; std::filesystem::exists(keep, ec); ++n)
            keep = native + ".damaged" + std::to_string(n);
    }
    if (!WriteFileReplacing(native, data, keep))
    {
        SetLastErrorFromErrno();
        return false;
    }
    m->exists = true;
    m->damaged = false;
    m->dirty = false;
    return true;
}
} // namespace win32

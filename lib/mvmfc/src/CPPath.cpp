// CCPPath: a path split into drive, folders, name and extension, and its arguments.
#include <algorithm>
#include <cstring>
#include <vector>
#include <mvmfc/CPPath.h>
#include <win32/crt.h>

namespace
{
const char* const kWhiteSpace = " \t\r\n\v\f";
}

void CCPPath::CArgument::SetName(const CString& name)
{
    CString clean = name;
    if (clean.Remove('/') > 0)
        m_switch = '/';
    if (clean.Remove('-') > 0)
        m_switch = '-';
    clean.Remove(' ');
    m_name = clean;
}

CString CCPPath::CArgument::ToString() const
{
    CString text;
    if (!m_name.IsEmpty())
        text = CString(" ") + m_switch + m_name;
    if (!m_value.IsEmpty())
        text += m_value.Find(' ') >= 0 ? " \"" + m_value + "\"" : " " + m_value;
    return text;
}

CCPPath::CCPPath(const CString& path, bool directory, bool arguments)
{
    SetPath(path, directory, arguments);
}

CCPPath::CCPPath(const char* path, bool directory, bool arguments)
{
    SetPath(CString(path), directory, arguments);
}

CCPPath& CCPPath::operator=(const char* path)
{
    SetPath(CString(path), false, false);
    return *this;
}

void CCPPath::SetPath(const CString& path, bool directory, bool arguments)
{
    bool folder = directory || MvIsExistingDirectory(path);
    m_given = path;
    m_drive.Empty();
    m_folder.Empty();
    m_title.Empty();
    m_extension.Empty();
    m_argumentsText.Empty();
    m_relative = false;
    m_components.RemoveAll();
    m_arguments.clear();

    // The whole text, never cut.
    std::vector<char> text(static_cast<size_t>(path.GetLength()) + 1, '\0');
    std::memcpy(text.data(), path.GetString(), static_cast<size_t>(path.GetLength()));
    char* buffer = text.data();
    if (arguments)
    {
        m_argumentsText = PathGetArgsA(buffer);
        PathRemoveArgsA(buffer);
    }
    PathUnquoteSpacesA(buffer);
    if (buffer[0] == 0)
        return;

    // Each part whole: a path as long as the system takes (a folder past _MAX_DIR too) is parsed, not left
    // empty.
    const win32::PathParts parts = win32::SplitPath(buffer);
    m_drive = parts.drive.c_str();
    m_folder = parts.dir.c_str();
    m_folder.Replace('/', '\\');
    m_relative = !m_folder.IsEmpty() && m_folder[0] != '\\';
    if (folder)
    {
        CString last = CString(parts.name.c_str()) + parts.ext.c_str();
        if (!last.IsEmpty())
            m_folder += last + "\\";
    }
    else
    {
        // A name is kept as the file system holds it: ".hidden" is a title without extension, and
        // "report." keeps its closing dot.
        m_title = parts.name.c_str();
        m_extension = parts.ext.c_str();
        if (m_title.IsEmpty() || m_extension == ".")
        {
            m_title += m_extension;
            m_extension.Empty();
        }
        else
            m_extension.Remove('.');
    }
}

void CCPPath::SplitComponents()
{
    if (m_folder.IsEmpty() || m_components.GetSize() > 0)
        return;
    // A network folder (\\server\share\) from its server on, a rooted one after its first "\".
    int pos = m_folder.Left(2) == "\\\\" ? 2 : (m_folder[0] == '\\' ? 1 : 0);
    for (int end; (end = m_folder.Find('\\', pos)) >= 0; pos = end + 1)
        m_components.Add(m_folder.Mid(pos, end - pos));
}

CString CCPPath::GetDirectoryPart(int index)
{
    if (index < 0)
        return m_folder;
    SplitComponents();
    return index < m_components.GetSize() ? m_components[index] : CString();
}

int CCPPath::GetDirectoryCount()
{
    SplitComponents();
    return static_cast<int>(m_components.GetSize());
}

CString CCPPath::GetDotExtension() const
{
    return m_extension.IsEmpty() ? CString() : "." + m_extension;
}

CString CCPPath::GetFullPath(bool withArguments, bool givenText)
{
    if (givenText)
        return m_given;
    CString full = m_drive + m_folder + GetFileName();
    if (withArguments)
    {
        CString args = GetArgument(-1, false);
        if (!args.IsEmpty())
            full += " " + args;
    }
    return full;
}

CCPPath::operator LPCTSTR()
{
    m_fullPath = GetFullPath(false, false);
    return m_fullPath;
}

CString CCPPath::GetLongPath()
{
    // As long as the system's form of the path is.
    const CString full = GetFullPath(false, false);
    std::vector<char> buffer(static_cast<size_t>(full.GetLength()) + MAX_PATH);
    const DWORD length = GetLongPathNameA(full, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0 || length >= buffer.size())
        return CString();
    return CString(buffer.data());
}

bool CCPPath::DirectoryExists() const
{
    return PathFileExistsA(GetDirectoryPath()) != FALSE;
}

void CCPPath::AddArgument(CArgument& pending)
{
    pending.SetName(pending.m_name);
    m_arguments.push_back(pending);
    pending.m_name.Empty();
    pending.m_value.Empty();
}

void CCPPath::ParseArguments()
{
    if (m_argumentsText.IsEmpty() || !m_arguments.empty())
        return;
    CString work = m_argumentsText;
    work.Trim(kWhiteSpace);
    work += ' ';
    CArgument pending;
    for (int at; (at = work.FindOneOf(" \"")) >= 0;)
    {
        int end = at;
        if (work[at] == '"')
        {
            end = work.Find('"', at + 1);
            if (end < 0)
                break;
            pending.m_value = work.Mid(at + 1, end - at - 1);
        }
        else
        {
            CString token = work.Left(at);
            if (work[0] == '/' || work[0] == '-')
            {
                if (!pending.m_name.IsEmpty())
                    AddArgument(pending);
                pending.m_name = token;
            }
            else
                pending.m_value = token;
        }
        if (!pending.m_value.IsEmpty())
            AddArgument(pending);
        work = work.Mid(end + 1);
        work.TrimLeft(kWhiteSpace);
    }
    if (!pending.m_name.IsEmpty())
        AddArgument(pending);
}

int CCPPath::GetArgumentCount()
{
    ParseArguments();
    return static_cast<int>(m_arguments.size());
}

CString CCPPath::GetArgument(int index, bool name)
{
    if (index < 0)
    {
        if (m_argumentsText.IsEmpty() && !m_arguments.empty())
        {
            for (const CArgument& a : m_arguments)
                m_argumentsText += a.ToString();
            m_argumentsText.TrimLeft(kWhiteSpace);
        }
        return m_argumentsText;
    }
    ParseArguments();
    if (static_cast<size_t>(index) >= m_arguments.size())
        return CString();
    return name ? m_arguments[index].m_name : m_arguments[index].m_value;
}

CString MvAddSlash(const CString& text, bool forward)
{
    if (text.IsEmpty())
        return text;
    char last = text[text.GetLength() - 1];
    if (last == '\\' || last == '/')
        return text;
    return text + (forward ? '/' : '\\');
}

CString MvRemoveSlash(const CString& text)
{
    if (!text.IsEmpty())
    {
        char last = text[text.GetLength() - 1];
        if (last == '\\' || last == '/')
            return text.Left(text.GetLength() - 1);
    }
    return text;
}

bool MvIsExistingDirectory(const CString& text)
{
    if (text.IsEmpty())
        return false;
    DWORD attributes = GetFileAttributesA(text);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

CString MvReplaceExtension(const CString& path, const CString& extension)
{
    CString dotted = extension.Find('.') >= 0 ? extension : "." + extension;
    // Only the file name has an extension: a dot of a folder ("work.2024\beam") or the first character of
    // a name (".beam") begins none.
    const int name = std::max(path.ReverseFind('\\'), path.ReverseFind('/')) + 1;
    const int dot = path.ReverseFind('.');
    return (dot > name ? path.Left(dot) : path) + dotted;
}

namespace
{
CString FolderOf(const CString& text)
{
    return MvRemoveSlash(CCPPath(text).GetDirectoryPath());
}
} // namespace

bool MvCreateDirectories(const CString& text)
{
    if (text.IsEmpty())
        return false;
    CString target = FolderOf(text);
    if (CreateDirectoryA(target, nullptr))
        return true;
    if (GetLastError() == ERROR_ALREADY_EXISTS && MvIsExistingDirectory(target))
        return true;
    CString parent = FolderOf(target);
    // A bare drive, a root or a network root has no parent to make.
    if (parent == target || parent.GetLength() >= target.GetLength())
        return false;
    if (!MvCreateDirectories(parent + "\\"))
        return false;
    return CreateDirectoryA(target, nullptr) != FALSE;
}

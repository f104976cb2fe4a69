// CCPPath: a path text parsed once into drive, folder, file title, extension and, for a command line,
// its arguments; and the free path functions that go with it (slashes, extension, folder creation).
#pragma once

#include <mfc/afx.h>
#include <vector>

class CCPPath
{
public:
    // One argument of a command line: a switch ("/" or "-") with a name, and a value.
    class CArgument
    {
    public:
        CArgument() = default;
        CArgument(const CArgument&) = default;
        CArgument& operator=(const CArgument&) = default;
        virtual ~CArgument() = default;

        // Takes the name without its "/", "-" and blanks; a removed "-" (else "/") becomes the switch.
        void SetName(const CString& name);
        // " /name value"; a value with a blank is quoted.
        CString ToString() const;

        char m_switch = '/';
        CString m_name;
        CString m_value;
    };

    CCPPath(const CString& path = CString(), bool directory = false, bool arguments = false);
    CCPPath(const char* path, bool directory = false, bool arguments = false);
    virtual ~CCPPath() = default;
    CCPPath& operator=(const char* path);

    // Parses a path; a folder when the hint is set or the text names an existing folder. With the
    // arguments flag, what follows the (possibly quoted) path is kept as its arguments.
    void SetPath(const CString& path, bool directory, bool arguments);

    CString GetDrive() const { return m_drive; }
    CString GetDirectoryPath() const { return m_drive + m_folder; }
    // index < 0: the folder text; 0..count-1: that folder component; else empty.
    CString GetDirectoryPart(int index);
    int GetDirectoryCount();
    CString GetFileTitle() const { return m_title; }
    void SetFileTitle(const CString& title) { m_title = title; }
    CString GetExtension() const { return m_extension; }
    CString GetDotExtension() const;
    CString GetFileName() const { return m_title + GetDotExtension(); }
    CString GetFullPath(bool withArguments = false, bool givenText = false);
    operator LPCTSTR();
    // The long form of the full path, or empty when the path does not exist.
    CString GetLongPath();
    bool HasFileName() const { return !m_title.IsEmpty(); }
    bool HasAbsoluteDrive() const { return !m_drive.IsEmpty() && !m_relative; }
    bool DirectoryExists() const;
    int GetArgumentCount();
    // index < 0: the arguments text; 0..count-1: the argument's name (name flag) or value; else empty.
    CString GetArgument(int index, bool name);

private:
    void SplitComponents();
    void ParseArguments();
    void AddArgument(CArgument& pending);

    CString m_given;
    CString m_drive;
    CStringArray m_components;
    CString m_folder;
    CString m_title;
    CString m_extension;
    CString m_argumentsText;
    std::vector<CArgument> m_arguments;
    bool m_relative = false;
    CString m_fullPath;
};

// The text with "/" (forward) or "\" appended, unless it is empty or already ends in a slash.
CString MvAddSlash(const CString& text, bool forward = false);
// The text without one closing "\" or "/".
CString MvRemoveSlash(const CString& text);
// True when the text is not empty and names an existing folder.
bool MvIsExistingDirectory(const CString& text);
// The path with the file name's extension (from its last "." on, a leading "." of the name not counted)
// replaced, or the extension appended to a name without one; a "." is put in front of an extension
// without one.
CString MvReplaceExtension(const CString& path, const CString& extension);
// Creates the folder of the text (the text itself when it ends in a slash or is a folder, else its
// parent) and its missing parents; false when one cannot be made or the text is empty. An existing
// folder answers true.
bool MvCreateDirectories(const CString& text);

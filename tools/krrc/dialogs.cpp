// Dialog templates and their controls.
#include "script.h"

#include <algorithm>
#include <cstring>
#include <win32/winuser.h>

namespace krrc
{
namespace
{
struct ControlKind
{
    const char* name;
    const char* className;
    std::uint32_t style;
};

const ControlKind kControls[] = {
    {"label", WC_STATIC, SS_LEFT | WS_GROUP},
    {"label-right", WC_STATIC, SS_RIGHT | WS_GROUP},
    {"label-center", WC_STATIC, SS_CENTER | WS_GROUP},
    {"rect-grey", WC_STATIC, SS_GRAYRECT},
    {"groupbox", WC_BUTTON, BS_GROUPBOX},
    {"edit", WC_EDIT, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
    {"check", WC_BUTTON, BS_AUTOCHECKBOX | WS_TABSTOP},
    {"radio", WC_BUTTON, BS_AUTORADIOBUTTON},
    {"radio-plain", WC_BUTTON, BS_RADIOBUTTON},
    {"button", WC_BUTTON, BS_PUSHBUTTON | WS_TABSTOP},
    {"defbutton", WC_BUTTON, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"droplist", WC_COMBOBOX, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {"dropdown", WC_COMBOBOX, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP},
    {"listbox-owner", WC_LISTBOX,
     LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER |
         WS_TABSTOP},
    {"updown", UPDOWN_CLASS, UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_SETBUDDYINT},
    {"listbox", WC_LISTBOX, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
    {"tab", WC_TABCONTROL, WS_TABSTOP},
};

const std::map<std::string, std::uint32_t> kControlFlags = {{"disabled", WS_DISABLED},
                                                            {"group", WS_GROUP | WS_TABSTOP},
                                                            {"tabstop", WS_TABSTOP},
                                                            {"readonly", ES_READONLY},
                                                            {"multiline", ES_MULTILINE}};

const std::map<std::string, std::uint32_t> kDialogFlags = {{"child", WS_CHILD},
                                                           {"popup", WS_POPUP},
                                                           {"caption", WS_CAPTION},
                                                           {"sysmenu", WS_SYSMENU},
                                                           {"modalframe", DS_MODALFRAME},
                                                           {"visible", WS_VISIBLE},
                                                           {"clipchildren", WS_CLIPCHILDREN},
                                                           {"clipsiblings", WS_CLIPSIBLINGS},
                                                           {"control", DS_CONTROL},
                                                           {"3dlook", DS_3DLOOK},
                                                           {"center", DS_CENTER},
                                                           {"contexthelp", DS_CONTEXTHELP}};

bool ToShort(const std::string& s, std::int16_t& v)
{
    try
    {
        size_t used = 0;
        int n = std::stoi(s, &used);
        if (used != s.size() || n < -32768 || n > 32767)
            return false;
        v = static_cast<std::int16_t>(n);
        return true;
    }
    catch (...)
    {
        return false;
    }
}
} // namespace

void Compiler::Dialog(Tokens& t)
{
    Tokens::Line head = t.Current();
    ++t.at;
    std::int16_t rect[4] = {};
    if (head.words.size() != 7 || !(IsNumber(head.words[1]) || IsName(head.words[1])) || !head.quoted[6] ||
        !ToShort(head.words[2], rect[0]) || !ToShort(head.words[3], rect[1]) ||
        !ToShort(head.words[4], rect[2]) || !ToShort(head.words[5], rect[3]))
    {
        Error(t.file, head.number, "expected: dialog <id> <x> <y> <cx> <cy> \"caption\"");
        while (t.More() && t.Current().words[0] != "end")
            ++t.at;
        ++t.at;
        return;
    }
    std::uint32_t style = DS_SETFONT, exStyle = 0;
    std::string face = "MS Sans Serif";
    unsigned fontSize = 8;
    std::string items;
    unsigned count = 0;
    std::set<int> ids;
    while (t.More() && t.Current().words[0] != "end")
    {
        Tokens::Line& l = t.Current();
        ++t.at;
        const std::string& w = l.words[0];
        if (w == "style")
        {
            for (size_t i = 1; i < l.words.size(); ++i)
            {
                auto f = kDialogFlags.find(l.words[i]);
                if (f == kDialogFlags.end())
                    Error(t.file, l.number, "unknown dialog style '" + l.words[i] + "'");
                else
                    style |= f->second;
            }
            continue;
        }
        if (w == "exstyle")
        {
            for (size_t i = 1; i < l.words.size(); ++i)
                if (l.words[i] == "modalframe")
                    exStyle |= WS_EX_DLGMODALFRAME;
                else if (l.words[i] == "controlparent")
                    exStyle |= WS_EX_CONTROLPARENT;
                else
                    Error(t.file, l.number, "unknown extended style '" + l.words[i] + "'");
            continue;
        }
        if (w == "font" && l.words.size() == 3 && l.quoted[1] && IsNumber(l.words[2]))
        {
            unsigned long size = 0;
            if (ToNumber(l.words[2], 65535, size))
            {
                face = l.words[1];
                fontSize = static_cast<unsigned>(size);
            }
            else
                Error(t.file, l.number, "font size " + l.words[2] + " is out of range (0..65535)");
            continue;
        }
        const ControlKind* kind = nullptr;
        for (const ControlKind& k : kControls)
            if (w == k.name)
                kind = &k;
        std::int16_t r[4] = {};
        int id = -1;
        bool idOk = l.words.size() >= 7 && (l.words[1] == "-" || IsNumber(l.words[1]));
        unsigned long number = 0;
        if (idOk && l.words[1] != "-")
        {
            if (!ToNumber(l.words[1], 65535, number))
            {
                Error(t.file, l.number, "control id " + l.words[1] + " is out of range (0..65535)");
                continue;
            }
            id = static_cast<int>(number);
        }
        if (kind == nullptr || !idOk || !l.quoted[2] || !ToShort(l.words[3], r[0]) ||
            !ToShort(l.words[4], r[1]) || !ToShort(l.words[5], r[2]) || !ToShort(l.words[6], r[3]))
        {
            Error(t.file, l.number, "expected: <kind> <id|-> \"text\" <x> <y> <cx> <cy> [flags]");
            continue;
        }
        if (id != -1 && !ids.insert(id).second)
            Error(t.file, l.number,
                  "control id " + std::to_string(id) + " is used twice in dialog " + head.words[1]);
        // A combo box's height is that of its dropped list, which may reach past the dialog.
        int shownHeight = std::strcmp(kind->className, WC_COMBOBOX) == 0 ? std::min<int>(r[3], 12) : r[3];
        if (r[0] < 0 || r[1] < 0 || r[0] + r[2] > rect[2] || r[1] + shownHeight > rect[3])
            Error(t.file, l.number, "control " + std::to_string(id) + " lies outside the dialog");
        std::uint32_t cs = WS_CHILD | WS_VISIBLE | kind->style;
        for (size_t i = 7; i < l.words.size(); ++i)
        {
            if (l.words[i] == "hidden")
                cs &= ~WS_VISIBLE;
            else if (l.words[i] == "notab")
                cs &= ~WS_TABSTOP;
            else if (kControlFlags.count(l.words[i]))
                cs |= kControlFlags.at(l.words[i]);
            else
                Error(t.file, l.number, "unknown control flag '" + l.words[i] + "'");
        }
        PutU32(items, cs);
        PutU32(items, 0);
        for (std::int16_t v : r)
            PutU16(items, static_cast<std::uint16_t>(v));
        PutU32(items, static_cast<std::uint32_t>(id));
        PutStr(items, kind->className);
        PutStr(items, l.words[2]);
        ++count;
    }
    if (!t.More())
        Error(t.file, head.number, "dialog without end");
    ++t.at;
    std::string data;
    PutU32(data, style);
    PutU32(data, exStyle);
    for (std::int16_t v : rect)
        PutU16(data, static_cast<std::uint16_t>(v));
    PutU16(data, fontSize);
    PutU16(data, count);
    PutStr(data, head.words[6]);
    PutStr(data, face);
    data += items;
    AddResource(t.file, head.number, "#5", ResourceName(head.words[1]), data);
}
} // namespace krrc

// The key maps: Qt keys to virtual keys and back, and the character a key types.
#include "wndimpl.h"

namespace afx
{
namespace
{
// Key codes are translated between Qt and Windows, and a key press is turned into the character it
// types. VirtualKey and QtKey compute letters, digits and F1 to F12 by offset and search one
// shared table for the rest. CharOfKey works apart from that table, from the key, the modifiers
// and the text Qt delivered.
struct KeyPair
{
    int qt;
    UINT vk;
};
// The order matters for QtKey, which takes the first match: VK_TAB gives Key_Tab and not
// Key_Backtab, VK_RETURN gives Key_Return and not Key_Enter.
const KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},           {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},      {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},          {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},      {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},         {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},       {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE},     {Qt::Key_Minus, VK_OEM_MINUS},
    {Qt::Key_Plus, VK_OEM_PLUS},   {Qt::Key_Period, VK_OEM_PERIOD}, {Qt::Key_Comma, VK_OEM_COMMA},
};
} // namespace

UINT VirtualKey(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<UINT>('A' + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<UINT>('0' + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return static_cast<UINT>(VK_F1 + (qtKey - Qt::Key_F1));
    // The table comes before the range test below, which would otherwise catch Key_Minus or
    // Key_Comma too.
    for (const KeyPair& k : kKeys)
        if (k.qt == qtKey)
            return k.vk;
    // Other characters: a key of their own (their 1252 code), so that they still type.
    if (qtKey > 0x20 && qtKey < 0x100)
        return 0xE0u;
    return 0;
}

int QtKey(UINT vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key_A + static_cast<int>(vk - 'A');
    if (vk >= '0' && vk <= '9')
        return Qt::Key_0 + static_cast<int>(vk - '0');
    if (vk >= VK_F1 && vk <= VK_F12)
        return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    for (const KeyPair& k : kKeys)
        if (k.vk == vk)
            return k.qt;
    // 0 means no Qt key. The shared code 0xE0 from VirtualKey ends here as well, since it stands
    // for many keys and cannot be turned back.
    return 0;
}

char CharOfKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (modifiers & Qt::AltModifier)
        return 0;
    // With Control held only letters type something, and the letter is passed as a capital
    // whatever the text says: Ctrl+C hands 'C' to CtrlChar.
    if (modifiers & Qt::ControlModifier)
    {
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
            return static_cast<char>(CtrlChar(static_cast<char>('A' + (qtKey - Qt::Key_A))));
        return 0;
    }
    // These keys get their character from the key code, so the result does not depend on the text,
    // whose control characters are refused below.
    switch (qtKey)
    {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    default:
        break;
    }
    if (text.isEmpty() || text.at(0).unicode() < 0x20)
        return 0;
    // Only the first character of the text counts. The conversion may leave nothing, and then the
    // key types nothing.
    CString c = FromQt(text.left(1));
    return c.IsEmpty() ? 0 : c[0];
}
} // namespace afx

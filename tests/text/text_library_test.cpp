// The English text library as the program binds it: loaded by its ".dll" name, its release export
// found under the decorated name, and its resources read through the module handle.
#include <cstring>
#include <gtest/gtest.h>
#include <win32/win32.h>

namespace
{
class TextLibrary : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_module = LoadLibraryA("krvlbte.dll"); }
    static void TearDownTestSuite() { FreeLibrary(s_module); }
    static HMODULE s_module;
};
HMODULE TextLibrary::s_module = nullptr;

std::string ControlKind(const win32::DialogItemTemplate& c)
{
    DWORD s = c.style;
    if (c.className == "Edit")
        return (s & ES_READONLY) ? "edit-ro" : "edit";
    if (c.className == "ComboBox")
        return (s & 3u) == CBS_DROPDOWNLIST ? "droplist" : "dropdown";
    if (c.className == "ListBox")
        return (s & LBS_OWNERDRAWFIXED) ? "ownerlist" : "list";
    if (c.className == "msctls_updown32")
        return "updown";
    if (c.className == "Static")
        return (s & SS_TYPEMASK) == SS_GRAYRECT ? "grey" : "label";
    switch (s & BS_TYPEMASK)
    {
    case BS_GROUPBOX:
        return "group";
    case BS_AUTOCHECKBOX:
        return "check";
    case BS_AUTORADIOBUTTON:
        return "radio";
    case BS_RADIOBUTTON:
        return "radio-plain";
    case BS_DEFPUSHBUTTON:
        return "defbutton";
    default:
        return "button";
    }
}

// "id:kind" of every control in template order.
std::string Controls(const win32::DialogTemplate& t)
{
    std::string s;
    for (const auto& c : t.items)
        s += (s.empty() ? "" : " ") + std::to_string(c.id) + ":" + ControlKind(c);
    return s;
}
} // namespace

TEST_F(TextLibrary, BindsByDllNameAndDecoratedReleaseExport)
{
    ASSERT_NE(s_module, nullptr);
    EXPECT_EQ(GetModuleHandleA("KRVLBTE.DLL"), s_module);
    EXPECT_EQ(LoadLibraryA("krvlbte.dll"), s_module); // a second load counts, and is freed below
    FreeLibrary(s_module);

    using RelInfo = float* (*)(float*);
    FARPROC proc = GetProcAddress(s_module, "_Rel_Info_KRVLBTN@4");
    ASSERT_NE(proc, nullptr);
    RelInfo relInfo;
    std::memcpy(&relInfo, &proc, sizeof relInfo);
    float release = 0;
    EXPECT_EQ(relInfo(&release), &release);
    EXPECT_EQ(release, 6.0f + 0.72f + 0.0001f);

    EXPECT_EQ(GetProcAddress(s_module, "_TaalBit@0"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));

    char path[MAX_PATH];
    ASSERT_GT(GetModuleFileNameA(s_module, path, MAX_PATH), 0u);
    EXPECT_NE(std::strstr(path, "krvlbte.so"), nullptr) << path;

    EXPECT_EQ(LoadLibraryA("krvlbtn.dll"), nullptr); // no Dutch library is delivered
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST_F(TextLibrary, DialogTemplatesHaveTheIdsKindsAndOrderOfTheMainWindow)
{
    struct Case
    {
        int id;
        const char* caption;
        SHORT cx, cy;
        const char* controls;
    };
    const Case cases[] = {
        {1190, "", 371, 287, "1191:grey"},
        {102, "General", 300, 154,
         "31780:edit 31782:edit 31785:edit-ro 31786:edit 31789:radio-plain 31790:radio-plain -1:label "
         "-1:label -1:group "
         "-1:label -1:label 31787:edit -1:label"},
        {105, "Geometry", 347, 234,
         "1069:droplist 1010:edit 1011:edit 1012:edit 1013:edit 1014:edit 1015:edit 1017:droplist "
         "1018:droplist "
         "1019:group 1020:edit 1021:droplist -1:label -1:group -1:label -1:label -1:label -1:label -1:label "
         "-1:label -1:group -1:label -1:label -1:label -1:label 1080:label -1:label -1:label -1:label "
         "-1:label "
         "-1:label -1:label -1:label"},
        {103, "Reinforcement", 349, 294,
         "-1:group -1:label 1022:droplist 1023:check -1:group -1:label 1024:edit -1:label -1:label 1182:edit "
         "1026:updown -1:label 1028:edit -1:label 1082:label 1030:check 1077:label 1032:edit 1099:label "
         "1076:label 1034:edit 1101:label -1:group 1025:edit -1:label 1183:edit 1027:updown 1029:edit "
         "-1:label "
         "1031:check 1033:edit 1100:label 1035:edit 1102:label 1095:group 1096:label 1036:edit -1:label "
         "1097:label 1038:dropdown 1098:label 1039:edit 1103:label 1119:label 1117:edit 1106:label "
         "1120:label "
         "1118:edit 1107:label 1037:check 32794:label 32790:edit 32793:label 1071:group 1078:label 1040:edit "
         "1104:label 1079:label 1041:edit 1105:label 1109:label 1042:droplist 1145:radio 1146:radio "
         "1108:label "
         "1110:label 1043:edit 32795:label"},
        {133, "Coverage", 348, 140,
         "-1:group -1:label 1042:droplist 1121:button 1134:label 1048:edit-ro 1058:edit-ro 1136:label "
         "1123:button 1139:label 1046:edit-ro 1057:edit 1141:label 1106:label 1050:edit 1107:label -1:group "
         "1043:droplist 1122:button 1049:edit-ro 1060:edit-ro 1138:label 1124:button 1047:edit-ro 1059:edit "
         "1143:label 1145:label 1146:label 1147:label 1148:label"},
        {106, "Combinations", 350, 234, "1084:check 1054:ownerlist 1083:check 1053:ownerlist 1144:label"},
        {101, "Filter", 232, 174,
         "-1:group 1109:check 1110:check 1111:edit 1112:edit -1:group 1117:check 1118:check 1119:edit "
         "1120:edit "
         "-1:group 1121:check 1122:check 1123:edit 1124:edit -1:group 1125:check 1126:check 1127:edit "
         "1128:edit "
         "1:button 2:button 1115:check 1116:check 1144:label 1145:label 9:button"},
        {134, "Output selection", 268, 169,
         "-1:label 1072:ownerlist -1:label 1073:ownerlist 1055:button 1056:button 1057:button 1058:button "
         "1074:droplist -1:label 1:button 2:button 1088:button 1089:button"},
        {146, "Settings calculation Velbarn", 223, 159,
         "1:defbutton 2:button 9:button 1179:group 1175:radio 1176:radio 1177:radio 1178:radio 1180:label "
         "1181:label -1:group 1146:radio 1147:radio"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        win32::DialogTemplate t = win32::LoadDialogTemplate(s_module, c.id);
        EXPECT_EQ(t.id, c.id);
        EXPECT_EQ(t.caption, c.caption);
        EXPECT_EQ(t.fontFace, "MS Sans Serif");
        EXPECT_EQ(t.fontSize, 8);
        EXPECT_EQ(t.cx, c.cx);
        EXPECT_EQ(t.cy, c.cy);
        EXPECT_EQ(Controls(t), c.controls);
        for (const auto& item : t.items)
        {
            EXPECT_GE(item.x, 0);
            EXPECT_LE(item.x + item.cx, t.cx) << item.id;
        }
    }
}

TEST_F(TextLibrary, DialogDetailsThatTheWindowsRelyOn)
{
    auto find = [](const win32::DialogTemplate& t, int id)
    {
        for (const auto& c : t.items)
            if (c.id == id)
                return c;
        ADD_FAILURE() << "no control " << id;
        return win32::DialogItemTemplate();
    };
    win32::DialogTemplate general = win32::LoadDialogTemplate(s_module, 102);
    EXPECT_TRUE(find(general, 31790).style & WS_DISABLED);
    EXPECT_TRUE(find(general, 31789).style & WS_GROUP);
    EXPECT_TRUE(general.style & WS_CHILD);

    win32::DialogTemplate view = win32::LoadDialogTemplate(s_module, 1190);
    EXPECT_FALSE(find(view, 1191).style & WS_VISIBLE);
    EXPECT_EQ(view.style & (WS_CLIPCHILDREN | WS_CLIPSIBLINGS), WS_CLIPCHILDREN | WS_CLIPSIBLINGS);

    win32::DialogTemplate settings = win32::LoadDialogTemplate(s_module, 146);
    EXPECT_FALSE(settings.style & WS_VISIBLE);
    for (int first : {1175, 1177, 1146})
        EXPECT_TRUE(find(settings, first).style & WS_GROUP) << first;
    for (int next : {1176, 1178, 1147})
        EXPECT_FALSE(find(settings, next).style & WS_GROUP) << next;

    win32::DialogTemplate filter = win32::LoadDialogTemplate(s_module, 101);
    EXPECT_EQ(filter.style & (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME),
              WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);

    win32::DialogTemplate reinforcement = win32::LoadDialogTemplate(s_module, 103);
    EXPECT_EQ(find(reinforcement, 1082).text, "Reinforcement\nin 2nd layer");
    EXPECT_EQ(find(reinforcement, 32793).text, "[\xB0]"); // degree sign in 1252
    DWORD updown = find(reinforcement, 1026).style;
    EXPECT_EQ(updown & (UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_SETBUDDYINT),
              UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_SETBUDDYINT);

    EXPECT_EQ(win32::LoadDialogTemplate(s_module, 4711).id, 0); // no such template
}

TEST_F(TextLibrary, MainMenuAndThemeMenus)
{
    win32::MenuTemplate menu;
    ASSERT_TRUE(win32::LoadMenuTemplate(s_module, MAKEINTRESOURCE(128), menu));
    ASSERT_EQ(menu.items.size(), 5u);
    const char* popups[] = {"&File", "&Input", "&Settings", "&View", "&?"};
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(menu.items[i].text, popups[i]);
        EXPECT_TRUE(menu.items[i].flags & MF_POPUP);
    }
    const auto& file = menu.items[0].items;
    ASSERT_EQ(file.size(), 12u);
    EXPECT_EQ(file[0].id, 57600u);
    EXPECT_TRUE(file[4].flags & MF_SEPARATOR);
    EXPECT_EQ(file[11].text, "Recent Files");
    EXPECT_EQ(file[11].id, 57616u);

    const auto& language = menu.items[2].items[4];
    ASSERT_EQ(language.text, "&Language");
    ASSERT_EQ(language.items.size(), 2u);
    EXPECT_FALSE(language.items[0].flags & MF_CHECKED);
    EXPECT_EQ(language.items[1].text, "&English");
    EXPECT_TRUE(language.items[1].flags & MF_CHECKED);
    EXPECT_EQ(menu.items[3].items[1].text, "{ThemaMenu}");
    EXPECT_EQ(menu.items[4].items[2].text, "Overview &changes ");

    win32::MenuTemplate themes;
    ASSERT_TRUE(win32::LoadMenuTemplate(s_module, MAKEINTRESOURCE(32961), themes));
    ASSERT_EQ(themes.items.size(), 1u);
    EXPECT_EQ(themes.items[0].items.size(), 14u);
    ASSERT_TRUE(win32::LoadMenuTemplate(s_module, MAKEINTRESOURCE(32960), themes));
    EXPECT_EQ(themes.items[0].text, "&Applicatie thema");
}

TEST_F(TextLibrary, AcceleratorsAndToolbar)
{
    std::vector<ACCEL> table;
    ASSERT_TRUE(win32::LoadAcceleratorTable(s_module, MAKEINTRESOURCE(128), table));
    EXPECT_EQ(table.size(), 21u);
    auto command = [&](BYTE mods, WORD key)
    {
        for (const ACCEL& a : table)
            if ((a.fVirt & (FCONTROL | FSHIFT | FALT)) == mods && a.key == key)
                return static_cast<int>(a.cmd);
        return 0;
    };
    EXPECT_EQ(command(FCONTROL, 'N'), 57600);
    EXPECT_EQ(command(FCONTROL, VK_INSERT), 57634);
    EXPECT_EQ(command(FSHIFT, VK_DELETE), 57635);
    EXPECT_EQ(command(FALT, VK_BACK), 57643);
    EXPECT_EQ(command(0, VK_F6), 57680);
    EXPECT_EQ(command(FSHIFT, VK_F6), 57681);
    for (const ACCEL& a : table)
        EXPECT_TRUE(a.fVirt & FVIRTKEY);

    win32::ToolbarTemplate toolbar;
    ASSERT_TRUE(win32::LoadToolbarTemplate(s_module, MAKEINTRESOURCE(128), toolbar));
    EXPECT_EQ(toolbar.buttonWidth, 32);
    EXPECT_EQ(toolbar.buttonHeight, 32);
    EXPECT_EQ(toolbar.ids, (std::vector<UINT>{57600, 57601, 57603, 0, 57609, 57607, 31771, 0, 32785}));

    std::string list;
    ASSERT_TRUE(win32::LoadResourceBytes(s_module, MAKEINTRESOURCE(128), "SVGLIST", list));
    EXPECT_EQ(list, "0xE100\n\r0xE101\n\r0xE103\n\r0xE109\n\r0xE107\n\r31771\n\r32785\n\r");
    for (int id : {57600, 57601, 57603, 57607, 57609, 31771, 32785})
    {
        std::string svg;
        ASSERT_TRUE(win32::LoadResourceBytes(s_module, MAKEINTRESOURCE(id), "SVG", svg)) << id;
        EXPECT_EQ(svg.rfind("<svg", 0), 0u) << id;
    }
}

TEST_F(TextLibrary, Strings)
{
    char buffer[256];
    ASSERT_GT(LoadStringA(s_module, 128, buffer, sizeof buffer), 0);
    EXPECT_STREQ(
        buffer,
        "Morvath Velbarn\n\nVelbtab\nVelbarn Files (*.vlb)\n.vlb\nVelbarn.Document\nVelbarn Document");
    EXPECT_EQ(LoadStringA(s_module, 32772, buffer, sizeof buffer), 23);
    EXPECT_STREQ(buffer, "Velbarn  (*.vlb)|*.vlb|");
    LoadStringA(s_module, 301, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "English");
    LoadStringA(s_module, 34004, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "%s");
    // Cut to the buffer; an id without a string gives 0.
    EXPECT_EQ(LoadStringA(s_module, 57344, buffer, 4), 3);
    EXPECT_STREQ(buffer, "Vel");
    EXPECT_EQ(LoadStringA(s_module, 4711, buffer, sizeof buffer), 0);
    EXPECT_EQ(LoadStringA(s_module, 302 + 1, buffer, sizeof buffer), 6); // "French"
    EXPECT_EQ(LoadStringA(s_module, 304, buffer, sizeof buffer), 0);     // same block, empty slot
}

TEST_F(TextLibrary, VersionBlockOfTheFile)
{
    char path[MAX_PATH];
    GetModuleFileNameA(s_module, path, MAX_PATH);
    DWORD handle = 1;
    DWORD size = GetFileVersionInfoSizeA(path, &handle);
    ASSERT_GT(size, 0u);
    EXPECT_EQ(handle, 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, VS_FFI_SIGNATURE);
    EXPECT_EQ(fixed->dwFileVersionMS, (6u << 16) | 72u);
    EXPECT_EQ(fixed->dwFileVersionLS, (1u << 16) | 7320u);
    EXPECT_EQ(fixed->dwProductVersionMS, (6u << 16) | 72u);

    DWORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    EXPECT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0409u | (1252u << 16));

    struct Value
    {
        const char* key;
        const char* text;
    };
    for (Value v :
         {Value{"InternalName", "KRVLBTE.DLL"}, Value{"OriginalFilename", "KRVLBTE.DLL"},
          Value{"ProductName", "Morvath Velbarn Tekstbibliotheek"},
          Value{"FileDescription", "Morvath Bibliotheek - Velbarn EN"}, Value{"FileVersion", "6.72.01.7320"}})
    {
        char* text = nullptr;
        std::string query = std::string("\\StringFileInfo\\041304E4\\") + v.key;
        ASSERT_TRUE(VerQueryValueA(block.data(), query.c_str(), reinterpret_cast<void**>(&text), &length))
            << v.key;
        EXPECT_STREQ(text, v.text);
    }
    char* text = nullptr;
    EXPECT_FALSE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904E4\\ProductName",
                                reinterpret_cast<void**>(&text), &length));
    EXPECT_EQ(GetFileVersionInfoSizeA("Z:\\no\\such\\file.dll", nullptr), 0u);
}

TEST_F(TextLibrary, ImagesAndTextLists)
{
    win32::BitmapData check;
    ASSERT_TRUE(win32::LoadBitmapData(s_module, "MVMFC_BITMAP_CHECK", check));
    EXPECT_EQ(check.width, 54);
    EXPECT_EQ(check.height, 9);
    EXPECT_EQ(check.pixels[0], 0xFF000000u); // black frame of the first image, top left
    win32::BitmapData mark;
    EXPECT_TRUE(win32::LoadBitmapData(s_module, MAKEINTRESOURCE(20028), mark));

    // A text list ends with its zero byte; its name is found whatever its case.
    HRSRC res = FindResourceA(s_module, "idtxt_velbtab_view", "MV-TEKST");
    ASSERT_NE(res, nullptr);
    const char* data = static_cast<const char*>(LockResource(LoadResource(s_module, res)));
    DWORD size = SizeofResource(s_module, res);
    ASSERT_GT(size, 0u);
    EXPECT_EQ(data[size - 1], '\0');
    EXPECT_STREQ(data, "General\nGeometry\nReinforcement\nCoverage\nCombinations\n");
    EXPECT_EQ(FindResourceA(s_module, "NO_SUCH_LIST", "MV-TEKST"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_NE(FindResourceA(s_module, MAKEINTRESOURCE(19000), "MV-TEKST"), nullptr);
}

TEST(Resources, RegisteredResourcesComeFirstAndDamagedRecordsAreRefused)
{
    static const char garbage[] = {1, 2, 3};
    win32::RegisterResource(nullptr, RT_DIALOG, MAKEINTRESOURCE(777), garbage, sizeof garbage);
    win32::DialogTemplate t;
    EXPECT_FALSE(win32::LoadDialogTemplate(nullptr, MAKEINTRESOURCE(777), t));
    win32::MenuTemplate m;
    win32::RegisterResource(nullptr, RT_MENU, "BROKEN", garbage, sizeof garbage);
    EXPECT_FALSE(win32::LoadMenuTemplate(nullptr, "broken", m));
    static const char list[] = "a\nb\n";
    win32::RegisterResource(nullptr, "MV-TEKST", "LIST", list, sizeof list);
    EXPECT_EQ(SizeofResource(nullptr, FindResourceA(nullptr, "List", "mv-tekst")), sizeof list);
    win32::UnregisterResources(nullptr);
    EXPECT_EQ(FindResourceA(nullptr, "LIST", "MV-TEKST"), nullptr);
    EXPECT_EQ(FindResourceA(reinterpret_cast<HMODULE>(&t), "LIST", "MV-TEKST"), nullptr); // not a module
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

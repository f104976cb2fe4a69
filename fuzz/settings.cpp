// Settings files and the registry as a damaged or hand-edited file hands them out. The first byte
// chooses the format (even: XML, odd: INI), the rest is the file. Every value is read through the
// document, the registry (XML) and the general library's typed reads; an XML document written back and
// read again must give every value byte for byte, a value made from the data's last bytes included.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <krlib/settings.h>
#include <map>
#include <string>
#include <unistd.h>
#include <win32/errors.h>
#include <win32/paths.h>
#include <win32/registry.h>
#include <win32/settingsdoc.h>

namespace
{
using win32::SettingsDocument;
using Values = std::map<std::pair<std::string, std::string>, std::pair<std::string, DWORD>>;

Values AllValues(const SettingsDocument& doc)
{
    Values values;
    for (const std::string& section : doc.Sections())
        for (const std::string& key : doc.Keys(section))
        {
            std::string value;
            DWORD type = 0;
            if (doc.Get(section, key, value, &type))
                values.emplace(std::make_pair(section, key), std::make_pair(value, type));
        }
    return values;
}

void ReadTyped(const Values& values, const std::string& file)
{
    for (const auto& [name, value] : values)
    {
        const char* s = name.first.c_str();
        const char* k = name.second.c_str();
        char buffer[32];
        MV_SettingGetString(s, k, "", buffer, sizeof buffer, file.c_str(), 0);
        MV_SettingGetInt(s, k, 0, file.c_str());
        MV_SettingGetDouble(s, k, 0, file.c_str());
        MV_SettingGetRect(s, k, RECT{}, file.c_str());
        MV_SettingGetWndPlacement(s, k, WINDOWPLACEMENT{}, file.c_str());
        int ints[4];
        MV_SettingPrivIntArr(0, s, k, 0, ints, 4, file.c_str());
        float reals[3];
        MV_SettingPrivRlArr(0, s, k, 0, reals, 3, file.c_str());
    }
    krlib::ResetSettingsStore();
}

void ReadRegistry(const std::string& native)
{
    setenv("KRVLB_REGISTRY", native.c_str(), 1);
    setenv("KRVLB_MACHINE_REGISTRY", "/nonexistent/registry.xml", 1);
    win32::ReloadRegistry();
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    char name[256];
    BYTE data[256];
    for (DWORD i = 0; i < 64; ++i)
    {
        DWORD nameSize = sizeof name, dataSize = sizeof data, type = 0;
        LONG r = RegEnumValueA(key, i, name, &nameSize, nullptr, &type, data, &dataSize);
        if (r == ERROR_NO_MORE_ITEMS)
            break;
        dataSize = sizeof data;
        if (r == ERROR_SUCCESS)
            RegQueryValueExA(key, name, nullptr, &type, data, &dataSize);
    }
    for (DWORD i = 0; i < 64; ++i)
    {
        DWORD nameSize = sizeof name;
        if (RegEnumKeyExA(key, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
    }
    RegCloseKey(key);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool xml = data[0] % 2 == 0;
    // In memory where possible: every save is flushed to disk.
    static const std::string native = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                                      "/krvlb-fuzz-settings-" + std::to_string(getpid());
    static const bool cleanup = []
    {
        std::atexit([] { std::remove(native.c_str()); });
        return true;
    }();
    (void)cleanup;
    const std::string file = native + (xml ? ".xml" : ".ini");
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (f == nullptr)
        return 0;
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);
    const std::string inside = win32::InsidePath(file);

    SettingsDocument doc;
    doc.Load(inside, xml ? SettingsDocument::Format::Xml : SettingsDocument::Format::Ini);
    ReadTyped(AllValues(doc), inside);
    if (xml)
    {
        ReadRegistry(file);
        // A value of up to 24 of the data's last bytes (no NUL) is kept as it is too.
        std::string extra;
        for (size_t i = size > 25 ? size - 24 : 1; i < size; ++i)
            if (data[i] != 0)
                extra.push_back(static_cast<char>(data[i]));
        doc.Set("fuzz section", "fuzz key", extra);
        Values before = AllValues(doc);
        if (doc.Save(true))
        {
            SettingsDocument again;
            again.Load(inside, SettingsDocument::Format::Xml);
            if (AllValues(again) != before)
                __builtin_trap(); // a value changed by writing it
        }
    }
    std::remove(file.c_str());
    std::remove((file + ".damaged").c_str());
    return 0;
}

// win.ini, as far as it lives in the registry.
#include <win32/errors.h>
#include <win32/registry.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <strings.h>

// Only section "Intl", in any case, is looked up, in the user's International key; everything else
// yields the default. The result is the number of characters copied, without the terminator.
DWORD GetProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size)
{
    std::string value = defaultValue != nullptr ? defaultValue : "";
    if (section != nullptr && key != nullptr && strcasecmp(section, "Intl") == 0)
    {
        HKEY hKey = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\International", 0, KEY_READ, &hKey) ==
            ERROR_SUCCESS)
        {
            DWORD type = 0;
            DWORD bytes = 0;
            // The first query passes no data and so learns type and size; value keeps the default
            // unless both queries succeed.
            if (RegQueryValueExA(hKey, key, nullptr, &type, nullptr, &bytes) == ERROR_SUCCESS &&
                type == REG_SZ)
            {
                std::string data(bytes, '\0');
                if (RegQueryValueExA(hKey, key, nullptr, &type, reinterpret_cast<LPBYTE>(data.data()),
                                     &bytes) == ERROR_SUCCESS)
                    value.assign(data.c_str());
            }
            RegCloseKey(hKey);
        }
    }
    if (buffer == nullptr || size == 0)
        return 0;
    // One place is kept for the terminator: "12345" with size 4 becomes "123" and the result is 3.
    const DWORD n = static_cast<DWORD>(std::min<size_t>(value.size(), size - 1));
    std::memcpy(buffer, value.data(), n);
    buffer[n] = 0;
    return n;
}

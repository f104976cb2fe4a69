#include "krrc.h"

#include <win32/replace.h>

namespace krrc
{
bool WriteFileReplacing(const std::string& path, const std::string& data)
{
    return win32::WriteFileReplacing(path, data);
}
} // namespace krrc

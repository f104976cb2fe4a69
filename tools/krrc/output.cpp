// Writing the blob: through the platform's replacing write, so a failed write leaves the old file.
#include "krrc.h"

#include <win32/replace.h>

namespace krrc
{
bool WriteFileReplacing(const std::string& path, const std::string& data)
{
    return win32::WriteFileReplacing(path, data);
}
} // namespace krrc

// Members of a class opened and used in a source.
#include "members.h"

void Log::Open()
{
    // finds: write std::ifstream::open
    m_log.open(m_name, std::ios::app);

    // finds: folder QDir::mkdir
    m_home.mkdir(m_name);

    // finds: remove std::filesystem::remove
    std::error_code ec;
    remove(m_root, ec);

    // finds: read std::ifstream::open
    m_log.open(m_name, std::ios::binary);
}

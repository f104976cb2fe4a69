// Project-file records through MV_Serialize: the data also chooses the record's layout (which form and
// stored-type code reads next), so that every form meets damaged bytes. Each read succeeds or raises the
// archive exception (or, for a wrong end-of-record marker, the program's own exception).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <krlib/krlib.h>
#include <mvmfc/MvException.h>
#include <mvmfc/MvSerialize.h>

namespace
{
const int kCodes[] = {-99, -2, -1, 0, 2, 3, 4, 1, 7};

void Step(CArchive& ar, BYTE op)
{
    const CString key("k");
    const int code = kCodes[(op >> 4) % (sizeof kCodes / sizeof kCodes[0])];
    switch (op % 16)
    {
    case 0:
    {
        short v = 0;
        MV_Serialize(ar, key, v, true, short(1), code);
        break;
    }
    case 1:
    {
        int v = 0;
        MV_Serialize(ar, key, v, true, 1, code);
        break;
    }
    case 2:
    {
        unsigned v = 0;
        MV_Serialize(ar, key, v, true, 1u, code);
        break;
    }
    case 3:
    {
        double v = 0;
        MV_Serialize(ar, key, v, true, 1.0, code);
        break;
    }
    case 4:
    {
        float v = 0;
        MV_Serialize(ar, TRUE, v);
        break;
    }
    case 5:
    {
        bool v = false;
        MV_Serialize(ar, TRUE, v);
        break;
    }
    case 6:
    {
        BYTE v = 0;
        MV_Serialize(ar, key, v, true, BYTE(0));
        break;
    }
    case 7:
    {
        CString v;
        MV_Serialize(ar, TRUE, v);
        break;
    }
    case 8:
    {
        char buffer[16];
        std::memset(buffer, 'x', sizeof buffer);
        MV_Serialize(ar, key, buffer, static_cast<int>(op >> 4), true);
        if (op >> 4 > 0 && std::memchr(buffer, 0, static_cast<size_t>(op >> 4)) == nullptr)
            std::abort(); // a text buffer must come back terminated within its capacity
        break;
    }
    case 9:
    {
        BYTE raw[16];
        unsigned done = 0;
        MV_Serialize(ar, TRUE, raw, op >> 4, &done, 0);
        if (done > static_cast<unsigned>(op >> 4))
            std::abort();
        break;
    }
    case 10:
        MV_SerializeEndOfRecord(ar, op & 0x80 ? 99999999u : 517u);
        break;
    case 11:
        MV_SerializeDebugTag(ar, "a", "b", 600, 517);
        break;
    case 12:
    {
        double v = 0;
        MV_Serialize(ar, key, v, op & 0x10, 2.5);
        break;
    }
    default:
    {
        int v = 0;
        MV_Serialize(ar, TRUE, v);
        break;
    }
    }
}
} // namespace

// The first bytes are the layout (up to the first 0xFF), the rest the record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    static const bool once = []
    {
        MV_SettingSetCurrentFamilie(23);
        return true;
    }();
    (void)once;
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(data, 0xFF, size));
    size_t layout = end ? static_cast<size_t>(end - data) : size;
    size_t rest = end ? size - layout - 1 : 0;
    CMemFile file(const_cast<BYTE*>(data + size - rest), static_cast<UINT>(rest));
    try
    {
        CArchive ar(&file, CArchive::load);
        for (size_t i = 0; i < layout; ++i)
            Step(ar, data[i]);
    }
    catch (CArchiveException* e)
    {
        e->Delete();
    }
    catch (CMvException* e)
    {
        e->Delete();
    }
    return 0;
}

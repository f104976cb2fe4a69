// MV_Serialize: the archive forms of values, records and the end-of-record marks.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <krlib/krlib.h>
#include <limits>
#include <mvmfc/MvException.h>
#include <mvmfc/MvRct.h>
#include <mvmfc/MvSerialize.h>

namespace
{
const CString kNoKey = "???";

// Bytes of one stored value.
struct Stored
{
    BYTE bytes[8] = {};
    UINT size = 0;
};

int Width(int code)
{
    switch (code)
    {
    case -2:
        return 8;
    case -1:
        return 4;
    case 0:
        return 2;
    case 2:
    case 3:
        return 4;
    case 4:
        return 1;
    default:
        return 0; // nothing is read or written
    }
}

// Truncation toward zero that stays defined for any double (NaN gives 0, huge values saturate).
std::int64_t Trunc(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 9.2e18)
        return std::numeric_limits<std::int64_t>::max();
    if (v <= -9.2e18)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

template <class T>
Stored Put(T v)
{
    Stored s;
    std::memcpy(s.bytes, &v, sizeof v);
    s.size = sizeof v;
    return s;
}

template <class T>
T Take(const Stored& s)
{
    T v;
    std::memcpy(&v, s.bytes, sizeof v);
    return v;
}

// A value on its way to disk: the integer and floating forms it can take.
Stored EncodeInteger(std::int64_t v, int code)
{
    switch (code)
    {
    case 0:
        return Put(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)));
    case 2:
    case 3:
        return Put(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
    case 4:
        return Put(static_cast<std::uint8_t>(v));
    case -1:
        return Put(static_cast<float>(v));
    case -2:
        return Put(static_cast<double>(v));
    default:
        return {};
    }
}

Stored EncodeDouble(double v, int code)
{
    switch (code)
    {
    case 0:
        return Put(static_cast<std::int16_t>(static_cast<std::uint16_t>(Trunc(v))));
    case 2:
        return Put(static_cast<std::int32_t>(static_cast<std::uint32_t>(Trunc(v))));
    case 3:
        return Put(static_cast<std::uint32_t>(Trunc(v)));
    case 4:
        return Put(static_cast<std::uint8_t>(Trunc(v)));
    case -1:
    {
        // Rounded to the nearest float; a finite value beyond the float range saturates instead of
        // overflowing, while NaN and infinity are kept.
        double lim = std::numeric_limits<float>::max();
        return Put(static_cast<float>(std::isfinite(v) ? std::fmax(-lim, std::fmin(lim, v)) : v));
    }
    case -2:
        return Put(v);
    default:
        return {};
    }
}

// The stored value as a 64-bit integer (integer codes) or a double (floating codes).
std::int64_t DecodeInteger(const Stored& s, int code)
{
    switch (code)
    {
    case 0:
        return Take<std::int16_t>(s);
    case 2:
    case 3:
        return Take<std::int32_t>(s);
    case 4:
        return Take<std::uint8_t>(s);
    case -1:
        return Trunc(Take<float>(s));
    case -2:
        return Trunc(Take<double>(s));
    default:
        return 0;
    }
}

double DecodeDouble(const Stored& s, int code)
{
    switch (code)
    {
    case 0:
        return Take<std::int16_t>(s);
    case 2:
        return Take<std::int32_t>(s);
    case 3:
        return Take<std::uint32_t>(s);
    case 4:
        return Take<std::uint8_t>(s);
    case -1:
        return Take<float>(s);
    case -2:
        return Take<double>(s);
    default:
        return 0;
    }
}

void Write(CArchive& ar, const Stored& s)
{
    ar.Write(s.bytes, s.size);
}

Stored Read(CArchive& ar, int code)
{
    Stored s;
    s.size = static_cast<UINT>(Width(code));
    if (ar.Read(s.bytes, s.size) != s.size)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    return s;
}

template <class T>
void Plain(CArchive& ar, T& value, bool present, T defaultValue)
{
    if (ar.IsStoring())
        ar << value;
    else if (!present)
        value = defaultValue;
    else
        ar >> value;
}

// Integers of 16 or 32 bits through a stored-type code; memoryCode is the type's own code.
template <class T>
void Converted(CArchive& ar, T& value, bool present, T defaultValue, int code, int memoryCode)
{
    if (code == -99)
        code = memoryCode;
    if (Width(code) == 0)
        return;
    if (ar.IsStoring())
        Write(ar, EncodeInteger(value, code));
    else if (!present)
        value = static_cast<T>(DecodeInteger(EncodeInteger(defaultValue, code), code));
    else
        value = static_cast<T>(DecodeInteger(Read(ar, code), code));
}

void ConvertedDouble(CArchive& ar, double& value, bool present, double defaultValue, int code)
{
    if (code == -99)
        code = -2;
    if (Width(code) == 0)
        return;
    if (ar.IsStoring())
        Write(ar, EncodeDouble(value, code));
    else if (!present)
        value = DecodeDouble(EncodeDouble(defaultValue, code), code);
    else
        value = DecodeDouble(Read(ar, code), code);
}

void Bool(CArchive& ar, bool& value, bool present, bool defaultValue)
{
    if (ar.IsStoring())
        ar << static_cast<BYTE>(value ? 1 : 0);
    else if (!present)
        value = defaultValue;
    else
    {
        BYTE b;
        ar >> b;
        value = b != 0;
    }
}

void Text(CArchive& ar, char* buffer, int capacity)
{
    if (ar.IsStoring())
    {
        ar << CString(buffer ? buffer : "");
        return;
    }
    CString s;
    ar >> s;
    if (buffer == nullptr || capacity <= 0)
        return;
    int n = s.GetLength() < capacity - 1 ? s.GetLength() : capacity - 1;
    std::memcpy(buffer, s.GetString(), static_cast<size_t>(n));
    buffer[n] = 0;
}

void Raw(CArchive& ar, void* buffer, unsigned count, unsigned* done)
{
    unsigned n;
    if (ar.IsStoring())
    {
        ar.Write(buffer, count);
        n = count;
    }
    else
        n = ar.Read(buffer, count);
    if (done)
        *done = n;
}
} // namespace

void MV_Serialize(CArchive& ar, const CString&, BYTE& value, bool present, BYTE defaultValue)
{
    Plain(ar, value, present, defaultValue);
}

void MV_Serialize(CArchive& ar, const CString&, bool& value, bool present, bool defaultValue)
{
    Bool(ar, value, present, defaultValue);
}
void MV_Serialize(CArchive& ar, BOOL, bool& value, bool present, bool defaultValue)
{
    Bool(ar, value, present, defaultValue);
}
void MV_Serialize(CArchive& ar, const CString&, bool& value, bool present)
{
    Bool(ar, value, present, value);
}
void MV_Serialize(CArchive& ar, BOOL, bool& value)
{
    Bool(ar, value, true, value);
}

void MV_Serialize(CArchive& ar, const CString&, short& value, bool present, short defaultValue)
{
    Plain(ar, value, present, defaultValue);
}
void MV_Serialize(CArchive& ar, const CString&, short& value, bool present, short defaultValue,
                  int storedType)
{
    Converted(ar, value, present, defaultValue, storedType, 0);
}
void MV_Serialize(CArchive& ar, const CString&, short& value, int storedType)
{
    Converted(ar, value, true, value, storedType, 0);
}
void MV_Serialize(CArchive& ar, BOOL, short& value, int storedType)
{
    Converted(ar, value, true, value, storedType, 0);
}

void MV_Serialize(CArchive& ar, const CString&, int& value, bool present, int defaultValue)
{
    Plain(ar, value, present, defaultValue);
}
void MV_Serialize(CArchive& ar, BOOL, int& value, bool present, int defaultValue)
{
    Plain(ar, value, present, defaultValue);
}
void MV_Serialize(CArchive& ar, const CString&, int& value, bool present)
{
    Plain(ar, value, present, value);
}
void MV_Serialize(CArchive& ar, BOOL, int& value)
{
    Plain(ar, value, true, value);
}
void MV_Serialize(CArchive& ar, const CString&, int& value, bool present, int defaultValue, int storedType)
{
    Converted(ar, value, present, defaultValue, storedType, 2);
}
void MV_Serialize(CArchive& ar, BOOL, int& value, int storedType)
{
    Converted(ar, value, true, value, storedType, 2);
}

void MV_Serialize(CArchive& ar, const CString&, unsigned& value, bool present, unsigned defaultValue)
{
    Plain(ar, value, present, defaultValue);
}
void MV_Serialize(CArchive& ar, BOOL, unsigned& value, bool present, unsigned defaultValue)
{
    Plain(ar, value, present, defaultValue);
}
void MV_Serialize(CArchive& ar, const CString&, unsigned& value, bool present)
{
    Plain(ar, value, present, value);
}
void MV_Serialize(CArchive& ar, BOOL, unsigned& value)
{
    Plain(ar, value, true, value);
}
void MV_Serialize(CArchive& ar, const CString&, unsigned& value, bool present, unsigned defaultValue,
                  int storedType)
{
    Converted(ar, value, present, defaultValue, storedType, 2);
}
void MV_Serialize(CArchive& ar, BOOL, unsigned& value, int storedType)
{
    Converted(ar, value, true, value, storedType, 2);
}

void MV_Serialize(CArchive& ar, const CString&, float& value, bool present, float defaultValue)
{
    Plain(ar, value, present, defaultValue);
}
void MV_Serialize(CArchive& ar, const CString&, float& value, bool present)
{
    Plain(ar, value, present, value);
}
void MV_Serialize(CArchive& ar, BOOL, float& value)
{
    Plain(ar, value, true, value);
}

void MV_Serialize(CArchive& ar, const CString&, double& value, bool present, double defaultValue)
{
    Plain(ar, value, present, defaultValue);
}
void MV_Serialize(CArchive& ar, const CString&, double& value, bool present)
{
    Plain(ar, value, present, value);
}
void MV_Serialize(CArchive& ar, const CString&, double& value, bool present, double defaultValue,
                  int storedType)
{
    ConvertedDouble(ar, value, present, defaultValue, storedType);
}
void MV_Serialize(CArchive& ar, BOOL, double& value, int storedType)
{
    ConvertedDouble(ar, value, true, value, storedType);
}

void MV_Serialize(CArchive& ar, const CString&, CString& value, bool present, const CString& defaultValue)
{
    if (ar.IsStoring())
        ar << value;
    else if (!present)
        value = defaultValue;
    else
        ar >> value;
}
void MV_Serialize(CArchive& ar, const CString& key, CString& value, bool present)
{
    CString current = value;
    MV_Serialize(ar, key, value, present, current);
}
void MV_Serialize(CArchive& ar, BOOL, CString& value)
{
    MV_Serialize(ar, kNoKey, value, true);
}

void MV_Serialize(CArchive& ar, const CString&, char* buffer, int capacity, bool)
{
    Text(ar, buffer, capacity);
}
void MV_Serialize(CArchive& ar, BOOL, char* buffer, int capacity, bool)
{
    Text(ar, buffer, capacity);
}

void MV_Serialize(CArchive& ar, const CString&, void* buffer, unsigned count, unsigned* done, int)
{
    Raw(ar, buffer, count, done);
}
void MV_Serialize(CArchive& ar, BOOL, void* buffer, unsigned count, unsigned* done, int)
{
    Raw(ar, buffer, count, done);
}

bool MV_EndOfRecordBelongs(unsigned version)
{
    if (version == 99999999u)
        return true;
    switch (MV_SettingGetCurrentFamilie())
    {
    case 6:
    case 7:
    case 19:
        return version < 256u || version > 823u;
    case 21:
        return version > 767u;
    case 22:
    case 23:
        return version > 511u;
    default:
        return false;
    }
}

void MV_SerializeEndOfRecord(CArchive& ar, unsigned version)
{
    static const CString kMarker = "<eor>";
    if (!MV_EndOfRecordBelongs(version))
        return;
    if (ar.IsStoring())
    {
        ar << kMarker;
        return;
    }
    CString read;
    ar >> read;
    if (read == kMarker || KRLIB_GetMorvaTestAuto())
        return;
    CMvRct texts("SERIALIZE_ERRORS");
    CString text = texts.GetCount() > 0 ? texts.GetText(0) : CString();
    MvMessageBoxAfx(text, MB_ICONEXCLAMATION, 0);
    AfxThrowMvException(0, text, 0);
}

void MV_SerializeDebugTag(CArchive& ar, const CString& first, const CString& second, unsigned version,
                          unsigned fromVersion)
{
    if (version < fromVersion)
        return;
    CString tag;
    if (ar.IsStoring())
        tag.Format("[[ %s %s 0x%4.4x ]]", static_cast<LPCTSTR>(first), static_cast<LPCTSTR>(second), version);
    MV_Serialize(ar, TRUE, tag);
}

// MV_Serialize: one call reads or writes one value of a project file, as the archive's direction says.
// Loading with present false reads nothing and takes the default. The converting forms keep the value on
// disk in the width of a stored-type code:
//   -99 as in memory (short 0, 32-bit integer 2, double -2); -2 double (8 bytes); -1 float (4);
//   0 16-bit integer (2); 2 signed 32-bit integer (4); 3 unsigned 32-bit for a double, else as 2 (4);
//   4 unsigned byte (1); any other code reads and writes nothing and leaves the value alone.
// The key names the value for the reader of the code; it is not written.
#pragma once

#include <mfc/afx.h>

void MV_Serialize(CArchive& ar, const CString& key, BYTE& value, bool present, BYTE defaultValue);

void MV_Serialize(CArchive& ar, const CString& key, bool& value, bool present, bool defaultValue);
void MV_Serialize(CArchive& ar, BOOL storing, bool& value, bool present, bool defaultValue);
void MV_Serialize(CArchive& ar, const CString& key, bool& value, bool present);
void MV_Serialize(CArchive& ar, BOOL storing, bool& value);

void MV_Serialize(CArchive& ar, const CString& key, short& value, bool present, short defaultValue);
void MV_Serialize(CArchive& ar, const CString& key, short& value, bool present, short defaultValue,
                  int storedType);
void MV_Serialize(CArchive& ar, const CString& key, short& value, int storedType);
void MV_Serialize(CArchive& ar, BOOL storing, short& value, int storedType);

void MV_Serialize(CArchive& ar, const CString& key, int& value, bool present, int defaultValue);
void MV_Serialize(CArchive& ar, BOOL storing, int& value, bool present, int defaultValue);
void MV_Serialize(CArchive& ar, const CString& key, int& value, bool present);
void MV_Serialize(CArchive& ar, BOOL storing, int& value);
void MV_Serialize(CArchive& ar, const CString& key, int& value, bool present, int defaultValue,
                  int storedType);
void MV_Serialize(CArchive& ar, BOOL storing, int& value, int storedType);

void MV_Serialize(CArchive& ar, const CString& key, unsigned& value, bool present, unsigned defaultValue);
void MV_Serialize(CArchive& ar, BOOL storing, unsigned& value, bool present, unsigned defaultValue);
void MV_Serialize(CArchive& ar, const CString& key, unsigned& value, bool present);
void MV_Serialize(CArchive& ar, BOOL storing, unsigned& value);
void MV_Serialize(CArchive& ar, const CString& key, unsigned& value, bool present, unsigned defaultValue,
                  int storedType);
void MV_Serialize(CArchive& ar, BOOL storing, unsigned& value, int storedType);

void MV_Serialize(CArchive& ar, const CString& key, float& value, bool present, float defaultValue);
void MV_Serialize(CArchive& ar, const CString& key, float& value, bool present);
void MV_Serialize(CArchive& ar, BOOL storing, float& value);

void MV_Serialize(CArchive& ar, const CString& key, double& value, bool present, double defaultValue);
void MV_Serialize(CArchive& ar, const CString& key, double& value, bool present);
void MV_Serialize(CArchive& ar, const CString& key, double& value, bool present, double defaultValue,
                  int storedType);
void MV_Serialize(CArchive& ar, BOOL storing, double& value, int storedType);

void MV_Serialize(CArchive& ar, const CString& key, CString& value, bool present,
                  const CString& defaultValue);
void MV_Serialize(CArchive& ar, const CString& key, CString& value, bool present);
void MV_Serialize(CArchive& ar, BOOL storing, CString& value);

// A text buffer of the given capacity, kept as an archive string; loading cuts it to capacity - 1.
void MV_Serialize(CArchive& ar, const CString& key, char* buffer, int capacity, bool present);
void MV_Serialize(CArchive& ar, BOOL storing, char* buffer, int capacity, bool present);

// Raw bytes: storing writes count bytes, loading reads up to count; done gets the number moved.
void MV_Serialize(CArchive& ar, const CString& key, void* buffer, unsigned count, unsigned* done, int unused);
void MV_Serialize(CArchive& ar, BOOL storing, void* buffer, unsigned count, unsigned* done, int unused);

// The end-of-record marker "<eor>": written and checked when it belongs to a record of this version in
// the current product family (always for version 99999999). A wrong marker shows SERIALIZE_ERRORS line 0
// and throws a CMvException, outside the automatic test mode; in it the marker is only consumed.
void MV_SerializeEndOfRecord(CArchive& ar, unsigned version);
// Whether the marker belongs to a record of this version in the current family.
bool MV_EndOfRecordBelongs(unsigned version);

// A readable tag "[[ first second 0xVVVV ]]" for records of version fromVersion and later; read back and
// ignored.
void MV_SerializeDebugTag(CArchive& ar, const CString& first, const CString& second, unsigned version,
                          unsigned fromVersion);

// Norm naming: short and status-bar names of a norm code, the "{norm}" variants of text-list lines and
// the field pictures of report lines, and the table of applied standards.
#pragma once

// The norm codes (NORM_TYPE, 0 none) and domains (NORM_DOMEIN).
#include <krlib/norm.h>
#include <win32/types.h>

// "-", "NEN", "EC NL", "EC B", "EC CEN"; with a buffer over 15 characters "EC " becomes "Eurocode ".
void GetNormAbbreviation(SHORT norm, char* buffer, int size);
// The norm's line of the text list "TXT_NORMNAAM_STATUSBALK" of the current text library.
void GetNormStatusBarName(SHORT norm, char* buffer, int size);

// Rewrites the lines in place: a "{norm}" line keeps the variant of the norm ("|EC-NL:" ...) or else
// the "|ELSE:" one; a line that begins with "~" has its field pictures turned into printf conversions.
// No line grows. Returns the number of lines whose variant was put in place.
int KRFRMLIB_PostProcessNormTeksten(char** lines, int count, SHORT norm);
inline int ApplyNormTextVariants(char** lines, int count, SHORT norm)
{
    return KRFRMLIB_PostProcessNormTeksten(lines, count, norm);
}
// The text without its leading "~" or "&", each field picture ("%AAAA", "%DDD.D" ...) turned into the
// printf conversion of its width; any other text unchanged. The result lives in a shared buffer until
// the next call.
const char* ConvertPictureLine(const char* text);

#pragma pack(push, 1)
struct structToegepasteNorm
{
    SHORT norm;
    INT domein;    // NORM_DOMEIN, DOMEIN_BASIS .. DOMEIN_OVERIG
    INT onderwerp; // -1 .. 21; -1: the caller supplies the texts
    INT index;     // 1 .. n among rows of the same norm, domain and topic
    char szNorm[70];
    char szWijzigingen[28];
    char szNationaleBijlage[44];
};
#pragma pack(pop)
static_assert(sizeof(structToegepasteNorm) == 156);

// Appends the table rows of the key to the list (see the table in the source); never more than
// capacity - 1 entries.
void AddAppliedNormEntries(SHORT norm, int domein, int onderwerp, int capacity, structToegepasteNorm* list,
                           int* count);
int CountAppliedNormRows(SHORT norm, int domein, int onderwerp);
// The first table row with the four keys, or -1.
int FindAppliedNormRow(SHORT norm, int domein, int onderwerp, int index);
// Copies the row's designation always, its amendments and national annex into empty buffers only; all
// three become empty when no row matches.
void FillAppliedNormTexts(SHORT norm, int domein, int onderwerp, int index, char* norm70, int normSize,
                          char* wijzigingen, int wijzigingenSize, char* bijlage, int bijlageSize);
// The line of the logo caption list for the current product family.
int GetLogoTextLine();

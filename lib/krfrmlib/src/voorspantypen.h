// The settings table "EcVspTypen" ("Voorspan wapening typen") that overrides the EN prestressing-steel table.
//
// In the settings file: section "EcVspTypen" with the key "Rows" (the number of rows, at most 999), and
// per row r (from 1) a section "EcVspTypen\r" whose keys are the columns Name (19 characters), Type (1),
// Number (1 to 9999), Diameter (1 to 100), Cross_section (1 to 9999), Tensile_strength (1 to 9999), Mass
// (1 to 9999), Fm, Fm_max and Fp01k (1 to 1000000). Row r overrides record r - 1 column by column; a
// missing key keeps the record's value. Rows past the table's end add records, when they name at least
// a Name and a Tensile_strength.
#pragma once

#include <krfrmlib/utilbet.h>

#include <vector>

namespace krfrmlib
{
// Reads the table from the settings file into tabel. Values that are no number in their column's range,
// and added rows that lack a name or a tensile strength, are left out and reported in one box.
void LeesVoorspanTypen(const char* szBestand, std::vector<VoorspanStaalRecord>& tabel);
} // namespace krfrmlib

// The calculation over a project document: its input as the calculation reads it, and the generator of
// the combinations page's candidate lists. Built where the document is.
#pragma once

#include <vlbcalc/BetonRekenen.h>
#include <vlbdoc/Combinaties.h>

class CVelbarnDoc;

// The input of a document's pages; the pages are read, not changed.
CalculationInput InputFromDocument(CVelbarnDoc& document);

// The candidate lists of both faces from a document's input: the section is set up, the steels made when
// the filter is on, and each face's generator run (counts for beams, spacings for slabs).
class CBetonRekenenGenerator : public CCombinationGenerator
{
public:
    BOOL Generate(CVelbarnDoc& document, CWapeningCombinatieArray& top,
                  CWapeningCombinatieArray& bottom) override;
};

// The calculation over a project document: its input as the calculation reads it, and the generator of
// the combinations page's candidate lists. Built where the document is.
#pragma once

#include <vlbcalc/BetonRekenen.h>
#include <vlbdoc/Combinaties.h>

class CVelbarnDoc;

// The input of a document's pages, with the project block of its printout (the general page's texts, the
// file); the pages are read, not changed.
CalculationInput InputFromDocument(CVelbarnDoc& document);

// The candidate lists of both faces from a document's input: the section is set up, the steels made when
// the filter is on, and each face's generator run (counts for beams, spacings for slabs).
class CBetonRekenenGenerator : public CCombinationGenerator
{
public:
    BOOL Generate(CVelbarnDoc& document, CWapeningCombinatieArray& top,
                  CWapeningCombinatieArray& bottom) override;
    // The geometry page's preview: the contours of CreateContour and the bands of CreateLayerContours.
    BOOL PreviewContouren(CVelbarnDoc& document, std::vector<ContourPunt>& doorsnede,
                          std::vector<ContourPunt>& druklaag,
                          std::vector<std::vector<ContourPunt>>& banden) override;
    // The cover page's nominal covers through GetMinimumCover.
    BOOL NominaleDekking(CVelbarnDoc& document, EN_min_dekking_inv (&records)[2],
                         double (&nominaal)[2][2]) override;
    // The reinforcement page's least layer distance through LeastLayerDistance, over the face's diameters.
    double MinAfstandTussenLagen(CVelbarnDoc& document, int face) override;
    // The combinations page's lines through GetCombinationTexts.
    void CombinatieTeksten(CVelbarnDoc& document, const CWapeningCombinatieArray& lijst,
                           CStringArray& regels) override;
};

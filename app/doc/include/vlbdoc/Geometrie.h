// CGeometrie: the geometry page (template 105): section shape and dimensions, concrete grade, element type
// and an optional compression layer, with the check of the dimensions.
#pragma once

#include <mvmfc/MvEdit.h>
#include <mvmfc/MvPropertyViewPage.h>

class CVelbarnDoc;

class CGeometrie : public CMvPropertyViewPage
{
    DECLARE_DYNAMIC(CGeometrie)
public:
    enum
    {
        IDD = 105
    };
    explicit CGeometrie(CVelbarnDoc* document = nullptr);

    void SetDefaults();
    void Serialize(CArchive& ar) override;
    // betonNaam from the material list: the grade with the smallest strength not below betonKwaliteit
    // under the document's norm; unchanged when the list holds none.
    void UpdateGradeName();

    WORD vorm = 0;                // shape code, "ProfielVormType"
    CMvIntEdit b;                 // width, mm
    CMvIntEdit h;                 // height
    CMvIntEdit h1;                // "Hoogte1"
    CMvIntEdit b1;                // "Breedte1"
    CMvIntEdit b2;                // stored under "Hoogte2"
    CMvIntEdit h2;                // stored under "Breedte2"
    double betonKwaliteit = 25.0; // strength of the section's grade
    char betonNaam[20] = "C25/30";
    int elementType = 0;       // 0 beam, 1 slab
    int druklaag = 0;          // compression layer present
    CMvIntEdit hoogteDruklaag; // mm
    double betonKwaliteitDruklaag = 25.0;
    int laatsteBetonKeuze = -1;
    int laatsteDruklaagKeuze = -1;
    BYTE geometrieFout = 1;

private:
    CVelbarnDoc* m_pDoc = nullptr; // set once the defaults stand
};

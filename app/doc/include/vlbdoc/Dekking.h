// CDekking: the cover page (template 133): environment class and chosen stirrup cover of both faces, the
// side cover, and the environment and minimum-cover records of the dialog library.
#pragma once

#include <krdlg/dekking.h>
#include <mvmfc/MvEdit.h>
#include <mvmfc/MvPropertyViewPage.h>

class CVelbarnDoc;

class CDekking : public CMvPropertyViewPage
{
    DECLARE_DYNAMIC(CDekking)
public:
    enum
    {
        IDD = 133
    };
    explicit CDekking(CVelbarnDoc* document = nullptr);

    // Classes, covers and environment records; the minimum-cover records come with InitMinDekking.
    void SetDefaults();
    // Both minimum-cover records from the input of the document's pages.
    void InitMinDekking();
    void Serialize(CArchive& ar) override;
    void LeegTeksten();
    // The slab flag of both minimum-cover records from the element type.
    void ZetElementType(int elementType);

    int milieuKlasse[2] = {1001, 1001};
    CMvIntEdit dekkingBeugel[2]; // mm
    CMvIntEdit zijDekking;       // mm
    int geaccepteerd[2] = {0, 0};
    CString teksten[6];
    STR_MILIEUGEGEVENS milieugegevens[2] = {};
    EN_min_dekking_inv minDekking[2] = {};

private:
    CVelbarnDoc* m_pDoc = nullptr; // set once the defaults stand
};

// CGeometrie: the geometry page (template 105): section shape and dimensions, concrete grade, element type
// and an optional compression layer, with the check of the dimensions.
#pragma once

#include <mvmfc/MvEdit.h>
#include <mvmfc/MvPropertyViewPage.h>

class CVelbarnDoc;
class CPreview;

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

    // The dimension check: 0, or the line of "IDTXT_GEOMETRIE_TAB_DLL" of the first error.
    int CheckGeometrie();
    // The dimension check's error as the calculation tells it: that line, then the fields it is about with
    // their values ("h2 = 450 mm, Height h = 400 mm."); empty when the dimensions fit.
    CString GeometrieFoutBericht();
    // The page's window: members into the controls, the error text and the preview.
    void UpdateControls();
    void UpdatePreview();
    void ShowGeometrieFout();
    void Vernieuw(BOOL rebuild);
    void MarkeerGewijzigd();
    // The shape code from the shape combo, and the dimension fields it uses enabled.
    void LeesVorm();
    void VulVormen();
    void VulBetonKwaliteiten();
    BOOL DestroyWindow() override;
    // The dimension fields a shape code uses: b1 and h1, b2, h2.
    static void GebruikteMaten(int vorm, bool& b1h1, bool& b2, bool& h2);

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
    CPreview* preview = nullptr; // child window of the page; it deletes itself with its window

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnBetonKwaliteit();
    afx_msg void OnBetonKwaliteitDruklaag();
    afx_msg void OnElementType();
    afx_msg void OnVorm();
    afx_msg void OnEditChange(UINT id);
    afx_msg void OnEditKillFocus(UINT id);
    afx_msg void OnHoogteKillFocus();
    afx_msg void OnHoogteDruklaagKillFocus();
    afx_msg void OnDruklaag();
    afx_msg void OnShowWindow(BOOL show, UINT status);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CComboBox m_vormen;
    CComboBox m_betonKwaliteiten;
    CComboBox m_elementTypen;
    CComboBox m_druklaagKwaliteiten;
    CBCGPStatic m_fout;

private:
    // The layer height typed is below h; otherwise it is refused with the page's message. A layer switched on
    // whose height from before is none either is switched off, and the message says so.
    bool DruklaagHoogteGoed(int getypt);
    // The layer switched off (DruklaagHoogteGoed) once its field shows the height from before.
    void DruklaagUitgezet();
    CVelbarnDoc* m_pDoc = nullptr; // set once the defaults stand
};

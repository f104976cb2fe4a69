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

    // The page's window: members into the controls with the nominal covers computed anew.
    void UpdateControls();
    void BerekenNominaleDekking();
    void UpdateZijDekking();
    // The chosen covers of a face against the nominal ones and half the height; asks or reports.
    void ControleerDekking(int face);
    // Before an output: each face whose cover is below its nominal one and not accepted yet is asked for;
    // FALSE when the user declines one (the focus goes to its cover).
    BOOL DekkingenGeaccepteerd();
    BOOL DestroyWindow() override;

    int milieuKlasse[2] = {1001, 1001};
    CMvIntEdit dekkingBeugel[2]; // mm
    CMvIntEdit zijDekking;       // mm
    int geaccepteerd[2] = {0, 0};
    int geaccepteerdZij = 0; // the user accepted a side cover below the nominal cover
    CString teksten[6];
    STR_MILIEUGEGEVENS milieugegevens[2] = {};
    EN_min_dekking_inv minDekking[2] = {};

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnMilieuKlasse(UINT id);
    afx_msg void OnMilieuDialoog(UINT id);
    afx_msg void OnMinDekkingDialoog(UINT id);
    afx_msg void OnDekkingBeugel(UINT id);
    afx_msg void OnZijDekking();
    afx_msg void OnShowWindow(BOOL show, UINT status);
    DECLARE_MESSAGE_MAP()

    CComboBox m_klassen[2];

private:
    // The question of a face's cover below its nominal one: none asked (the covers are not below), accepted
    // earlier, or the user's answer.
    enum class Antwoord
    {
        Goed,
        Eerder,
        Ja,
        Nee
    };
    Antwoord VraagOnderNominaal(int face);
    Antwoord VraagZijOnderNominaal();
    // A message of "TXT_DEKKING_MESSAGE_BOX": caption line, message line filled with two numbers.
    int DekkingBericht(int captionRegel, int regel, UINT type, int a, int b);
    // The focus back on a field once the focus change under way is done.
    void TerugNaar(CWnd& veld);
    // The cover texts of a face after the minimum-cover dialog.
    void ToonDekkingVanRecord(int face);
    // Copies of both minimum-cover records with the project's present input (concrete, bars, stirrup,
    // grain, reference period) and the covers computed from it, the last for the largest diameter; and
    // the nominal covers of each face's smallest and largest diameter. False when nothing was computed.
    bool HuidigeRecords(EN_min_dekking_inv (&kopie)[2], double (&nominaal)[2][2]);
    // The six cover texts into their controls.
    void ToonTeksten();
    CVelbarnDoc* m_pDoc = nullptr; // set once the defaults stand
};

// CWapening: the reinforcement page (template 103): candidate bar diameters and spacings of both faces,
// main steel grade, stirrups (for a slab the distributed reinforcement), the main reinforcement of the
// shear check, strut angle and detailing values. Face index 0 top, 1 bottom.
#pragma once

#include <mvmfc/MvEdit.h>
#include <mvmfc/MvPropertyViewPage.h>

#include <initializer_list>
#include <span>

class CVelbarnDoc;

// How the reinforcement page reports the change of one of its controls, when its value changed: the
// project is marked modified and the output out of date; the combination lists are made anew or not; the
// cover page's nominal covers are computed anew and the effective height follows, or not. A control left
// unchanged reports nothing (remaking the lists would lose the user's marks).
struct WapeningWijziging
{
    enum Gebeurtenis
    {
        FocusWeg, // the field is left
        Klik,     // a check box or radio button
        Keuze,    // a combo box selection
        Spin      // an up-down step
    };
    enum Herbouw
    {
        Nooit,
        BijWijziging
    };
    UINT id;
    Gebeurtenis gebeurtenis;
    Herbouw herbouw;
    bool dekkingTeksten;
    bool effectieveHoogte;
};

class CWapening : public CMvPropertyViewPage
{
    DECLARE_DYNAMIC(CWapening)
public:
    enum
    {
        IDD = 103
    };
    static constexpr double kThetaMin = 21.80141; // degrees

    explicit CWapening(CVelbarnDoc* document = nullptr);

    void SetDefaults();
    void Serialize(CArchive& ar) override;

    // The lists as numbers, in an array from malloc that the caller frees (null and 0 for an empty list).
    // Diameters: without zeros and items that are no positive number, ascending, without duplicates.
    void GetDiameters(int face, double** values, int* count) const;
    // Spacings of a face: ascending, without duplicates (zeros kept).
    void GetHohAfstanden(int face, double** values, int* count) const;
    // Stirrup spacings in the given order; of equal values only the first stays.
    void GetBeugelAfstanden(double** values, int* count) const;
    // The effective height of the main reinforcement, unless the user gives it.
    void BerekenEffectieveHoogte();

    // The page's window.
    static std::span<const WapeningWijziging> Wijzigingen();
    void UpdateControls();
    // The texts and controls of a beam (0) or a slab (1).
    void UpdateElementType(int elementType);
    void UpdateTweedeLaag(BOOL enable);
    // The strut angle within its limits (21.80141 to 45 degrees).
    void BegrensTheta();
    BOOL DestroyWindow() override;

    CMvFloatEdit theta; // strut angle, degrees
    int staalSoort = 3; // 1-based row of the steel grade table
    int detailleringsEisen = 1;
    CString diameters[2];
    CMvIntEdit diamVariatie[2];
    CMvIntSpinEdit spinVariatie[2]; // the variation's spin, kept at the variation
    CMvFloatEdit tussenruimte[2];   // minimum clear spacing, mm
    int wap2eLaag[2] = {0, 0};      // a beam's second layer; kept, and read by nothing, while it is a slab
    CMvFloatEdit afstandTussenLagen[2]; // mm
    CString hohAfstanden[2];
    CMvFloatEdit beugelDiameter; // mm
    CString staalSoortBeugel;    // yield strength text of the stirrup steel
    CString beugelAfstanden;
    double oppLangswapening = 0.0; // mm2
    CMvFloatEdit posLangswapening; // effective height, mm
    CString langswapening;
    CMvFloatEdit stortSleuf;     // pouring width, mm
    CMvFloatEdit grootsteKorrel; // largest grain, mm
    int posLangswapUser = 0;
    int inwendigeHefboomsArm = 1; // 1 from MRd, 3 as 0.9 d
    CMvFloatEdit aantalBeugelSneden;
    int beugelSnedeBerekening = 0; // 0 design, 1 check

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnStaalSoort();
    afx_msg void OnDetailleringsEisen();
    afx_msg void OnDiametersKillFocus(UINT id);
    afx_msg void OnSpinVariatie(UINT id, NMHDR* nm, LRESULT* result);
    afx_msg void OnVariatieKillFocus(UINT id);
    afx_msg void OnTweedeLaag(UINT id);
    afx_msg void OnFloatKillFocus(UINT id);
    afx_msg void OnTekstKillFocus(UINT id);
    afx_msg void OnPositieDoorGebruiker();
    afx_msg void OnStaalSoortBeugel();
    afx_msg void OnHefboomsArm();
    afx_msg void OnSnedeBerekening(UINT id);
    afx_msg void OnLangswapening();
    afx_msg void OnShowWindow(BOOL show, UINT status);
    DECLARE_MESSAGE_MAP()

    CComboBox m_staalSoorten;
    CComboBox m_staalSoortenBeugel;
    CComboBox m_hefboomsArmen;

private:
    // The project's element is a beam (or the page has no project).
    bool Balk() const;
    // Reports the change of a control by its row of Wijzigingen().
    void Meld(UINT id, bool gewijzigd);
    // The variation fields refuse a value outside their range.
    void ZetVariatieBereik();
    // The variation's spin and field follow the number of diameters of a face.
    void VolgDiameters(int face);
    // The stirrups' spacings just taken, checked against the stirrup; a list that leaves too little between
    // the stirrups is refused and the one before (oud) comes back: false.
    bool BeugelAfstandenGoed(const CString& oud);
    // The distance between the layers of a face just taken, checked against the face's diameters: a distance
    // at which no diameter of the list keeps the clear distance of bars between its layers is refused and
    // the one before (oud) comes back, or the least distance when that one is refused too: false.
    bool LaagAfstandGoed(int face, double oud);
    // Tells the user of each of these faces whose 2nd layer lies at a distance that no diameter of its list
    // keeps, which the switch, the grain or the list just made so; the input stays as it is.
    void MeldTweedeLaag(std::initializer_list<int> faces);
    // The area of a main reinforcement text, as an area or as bars; false when it is neither.
    bool BepaalOppLangswapening(const CString& tekst, double& oppervlak);
    CVelbarnDoc* m_pDoc = nullptr; // set once the defaults stand
};

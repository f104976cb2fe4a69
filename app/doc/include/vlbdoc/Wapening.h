// CWapening: the reinforcement page (template 103): candidate bar diameters and spacings of both faces,
// main steel grade, stirrups (for a slab the distributed reinforcement), the main reinforcement of the
// shear check, strut angle and detailing values. Face index 0 top, 1 bottom.
#pragma once

#include <mvmfc/MvEdit.h>
#include <mvmfc/MvPropertyViewPage.h>

class CVelbarnDoc;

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

    CMvFloatEdit theta; // strut angle, degrees
    int staalSoort = 3; // 1-based row of the steel grade table
    int detailleringsEisen = 1;
    CString diameters[2];
    CMvIntEdit diamVariatie[2];
    CMvIntSpinEdit spinVariatie[2]; // the variation's spin, kept at the variation
    CMvFloatEdit tussenruimte[2];   // minimum clear spacing, mm
    int wap2eLaag[2] = {0, 0};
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

private:
    CVelbarnDoc* m_pDoc = nullptr; // set once the defaults stand
};

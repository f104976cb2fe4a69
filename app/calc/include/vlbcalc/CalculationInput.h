// CalculationInput: the input of one calculation, copied from a project. The calculation reads it, and its
// result keeps it, so that the printout echoes the input the table was computed from.
#pragma once

#include <krdlg/dekking.h>
#include <krlib/norm.h>
#include <mfc/afxstr.h>

#include <vector>

// Everything of a project that the calculation reads, as the input pages hold it, and the project block
// its printout heads with.
struct CalculationInput
{
    SHORT norm = NORM_EC_CEN; // norm code of the project: the calculation's, the rules run under it
    int referentiePeriode = 50;

    // the project block of the printout; the calculation reads none of it
    CString project, onderdeel, dimensies, datum;
    CString bestand; // the project's file, empty while it has none

    // geometry
    WORD vorm = 0; // shape code
    int breedte = 300, hoogte = 300, breedte1 = 0, hoogte1 = 0;
    int hoogte2 = 0;  // "Hoogte2": the width labelled b2
    int breedte2 = 0; // "Breedte2": the height labelled h2
    double betonKwaliteit = 25.0;
    CString betonNaam = "C25/30";
    int elementType = 0; // 0 beam, 1 slab
    int druklaag = 0;
    int hoogteDruklaag = 0;
    double betonKwaliteitDruklaag = 25.0;
    BYTE geometrieFout = 0; // the geometry check found an error
    // The first field of the project outside its range, or a dimension that does not fit the others: its
    // message; the calculation refuses such a project.
    CString invoerFout;

    // reinforcement, per face 0 top, 1 bottom
    struct Vlak
    {
        std::vector<double> diameters; // sorted, without zeros and duplicates
        int diamVariatie = 1;
        double tussenruimte = 50.0;
        int wap2eLaag = 0;
        double afstandTussenLagen = 50.0;
        std::vector<double> hohAfstanden; // slabs: spacings, sorted
    } vlak[2];
    double theta = 21.80141;
    int staalSoort = 5; // row of the steel-grade table, 1..10
    int detailleringsEisen = 1;
    double beugelDiameter = 6.0;
    CString staalSoortBeugel = "500"; // yield strength of the stirrup steel as text
    std::vector<double> beugelAfstanden;
    double oppLangswapening = 0.0;
    double posLangswapening = 0.0;
    int posLangswapUser = 0; // the effective height is the user's
    CString langswapening = "0";
    double stortSleuf = 50.0;
    double grootsteKorrel = 31.5;
    int inwendigeHefboomsArm = 1; // 1 from MRd, 3 as 0.9 d
    double aantalBeugelSneden = 2.0;
    int beugelSnedeBerekening = 0; // 0 design, 1 check

    // cover, per face
    int milieuKlasse[2] = {1001, 1001};
    int dekkingBeugel[2] = {25, 25};
    int zijDekking = 25;
    EN_min_dekking_inv minDekking[2];

    // combinations page
    int bovenSelectie = 1;
    int onderSelectie = 1;

    // filter
    struct Filter
    {
        int toepassen = 0;
        int minOppervlakSelectie = 0, maxOppervlakSelectie = 0;
        double minOppervlak = 0.0, maxOppervlak = 0.0;
        int minPercentageSelectie = 0, maxPercentageSelectie = 0;
        double minPercentage = 0.0, maxPercentage = 0.0; // fractions
        int minMuSelectie = 0, maxMuSelectie = 0;
        double minMu = 0.0, maxMu = 0.0; // kNm
        int minMrepSelectie = 0, maxMrepSelectie = 0;
        double minMrep = 0.0, maxMrep = 0.0; // kNm
        int symmetrischSelectie = 0;
    } filter;

    // calculation settings
    int typeSpanRekBeton = 3;
    int typeSpanRekStaal = 2;
    int scheurBerekeningsType = 1; // 1 control without calculation (7.3.3), 2 crack widths (7.3.4)
};

// CBetonRekenen: the calculation object of one reinforcement table. It copies the input of a project into
// its own fields and into a section of the concrete rules, sets up the section and its materials, makes
// the candidate combinations of a face and computes the table, the shear part and the details.
//
// Calling order: ReadInput, then the set-up (CreateSection, CreateMaterials or the steels alone), then the
// calculation or the generation, then FreeSection. The object never changes the project it read.
#pragma once

#include <krbet/section.h>
#include <krdlg/dekking.h>
#include <krprf/profiel.h>
#include <vlbcalc/Records.h>

#include <memory>
#include <vector>

// A dimension of the section too small for its covers and a band of reinforcement: its name as the
// geometry page names it ("h - h1"), its value and the least value the covers ask [mm].
struct RoomShortage
{
    CString maat;
    double waarde = 0.0;
    double minimum = 0.0;
    // The 2nd layer lies closer to the 1st than the clear distance of bars: waarde and minimum are the
    // c-to-c distance of the layers and its least value.
    bool lagen = false;
};

// The values of one computed combination.
struct CombinatieWaarden
{
    double MRd = 0.0; // [Nmm]
    int status = 0;
    double kx = 0.0;
    double As = 0.0;         // [mm2]
    double ratio = 0.0;      // [%]
    double MR = 0.0;         // [Nmm]
    bool MRBegrensd = false; // MR is that of sigma_s = k3 fyk (7.2(5)) or MRd, not of the crack criterion
    double cNom = 0.0;       // nominal cover of the largest layer-1 diameter [mm]
    double cNomBeugel = 0.0; // nominal cover of the stirrups [mm]
    double scheurWaarde = 0.0;
    double z = 0.0;
    BYTE melding101 = 0;
};

class CBetonRekenen
{
public:
    CBetonRekenen();
    ~CBetonRekenen();
    CBetonRekenen(const CBetonRekenen&) = delete;
    CBetonRekenen& operator=(const CBetonRekenen&) = delete;

    // ---- input and life cycle ----
    // Reads the input (after releasing whatever an earlier run left) and starts the concrete rules under its
    // norm code; 1, or 0 when the section cannot be started.
    int ReadInput(const CalculationInput& invoer);
    // Releases the section, materials and bar lists; the result of the last release, 0 without a section.
    int FreeSection();
    // The candidate lists the calculation works through (borrowed; the combinations page owns them).
    void SetCombinaties(int R, const CWapeningCombinatieArray* lijst) { combinaties[R] = lijst; }
    const CalculationInput& Invoer() const { return invoer; }
    const BETONDRSN* GetDoorsnede() const { return doorsnede.get(); }
    // The section as a profile record of the profile library (shape and dimensions in metres), as the
    // last ReadInput filled it.
    const ProfielData& GetProfiel() const { return profiel; }

    // ---- section and materials ----
    int CreateSection(int elementType, int vorm, double H, double B, double H1, double B1, double B2,
                      double H2, double hDruklaag, double betonKwaliteit, double betonKwaliteitDruklaag);
    // The contours of a shape: the main section and the compression layer (empty without one); 0 when the
    // shape cannot be built.
    int CreateContour(int vorm, double H, double B, double H1, double B1, double B2, double H2,
                      double hDruklaag, CContour& hoofd, CContour& laag) const;
    int CreateConcrete(double betonKwaliteit, double hoogte);
    // The longitudinal steel, the stirrup steel and the bands of the figure; 0 when a steel is refused.
    int CreateMaterials(structBerekeningResultaat* resultaat);
    int CreateLongitudinalSteel(int staalSoort);
    int CreateShearSteel(double fyk);
    void CreateLayerContours(std::vector<CContour>& lagen) const;
    // The x ranges of the bands of face vlak; their number.
    int GetLayerRanges(int vlak, std::vector<double>& begin, std::vector<double>& eind) const;
    // 1 when the shape leaves room for reinforcement within the covers, else 0 and, when asked, what lacks;
    // with a face R, for that face's bars only (a T-beam's flange holds those of its own face).
    int CheckLayerRoom(RoomShortage* tekort = nullptr, int R = -1) const;
    // 1 when every bar of a combination of face R lies within the concrete with the cover of each side:
    // the face's above, the side cover beside and, under a flange or over a slot or a hollow, the other
    // face's nominal cover below; else 0 and, when asked, the dimension that lacks and its least value.
    // A 2nd layer also keeps from the 1st the clear distance of bars of EN 1992-1-1 8.2(2), as the bars of
    // one layer do.
    int CheckBarRoom(int R, const structWapeningCombinatie& combinatie, RoomShortage* tekort = nullptr) const;
    // The least c-to-c distance of the layers (mm) at which a 2nd layer of bars up to d2Max keeps the clear
    // distance of bars (EN 1992-1-1 8.2(2)) from a 1st layer of the first group d1 and bars up to d1Max:
    // layer 1 lies on the stirrups, layer 2's centres the distance beyond those of the first group.
    double LeastLayerDistance(double d1, double d1Max, double d2Max) const;
    // The least c-to-c distance of face R's layers (mm) at which a diameter of its list keeps that distance
    // between a 2nd layer and a 1st of its own bars: the smallest's; 0 without a diameter.
    double LeastLayerDistanceOfFace(int R) const;
    double GetSectionWidth(int vlak, int zonderDekking) const;
    // The legs face R's bars lie in: 2 where a slot open at the face parts it (U1 at the top, U2 at the
    // bottom, H at both), each leg with its own side covers and stirrups; else 1.
    int FaceLegs(int R) const;
    // Leg been of face R: the middle of its bars and the width between its stirrups [mm]. One leg is the
    // face between the side covers (GetSectionWidth) about the middle of the face's band, in the concrete
    // of that face; two legs lie at the section's sides, each half the face's width.
    void LegBand(int R, int been, double& midden, double& breedte) const;
    // The bars of a layer's two groups in leg been of benen legs: each group as evenly as it goes, the odd
    // bar of the first group in the first leg and of the second group in the second.
    struct LegBars
    {
        int aantal = 0;
        int aantalB = 0;
    };
    static LegBars BarsInLeg(int aantal, int aantalB, int benen, int been);
    int DetermineSectionQuantities(int wat);
    // Nominal cover of a bar diameter for face R's minimum-cover record (which receives the results), with
    // the concrete of that face's cover.
    void GetMinimumCover(int R, double staafDiameter, EN_min_dekking_inv& record,
                         double& nominaleDekking) const;
    // The grade of the concrete that forms face R's cover (from the face to the main bars): the compression
    // layer's where the layer holds that cover whole, the weaker of the two where the cover reaches through
    // the layer, else the section's.
    void CoverConcrete(int R, double& sterkte, CString& naam) const;
    // The nominal covers of each face's smallest and largest diameter as read (needs no section: ReadInput
    // is enough).
    structDekkingen MinimumCovers() const;
    const CContour& GetBuitenContour() const { return buitenContour; }
    // Concrete 0 of the section, 1 of the compression layer; steel 0 longitudinal, 1 stirrups (null: none).
    const Materiaal* GetBeton(int i) const { return beton[i].get(); }
    const Materiaal* GetStaal(int i) const { return staal[i].get(); }
    const CContour& GetLaagContour() const { return laagContour; }

    // ---- candidate combinations ----
    std::unique_ptr<CWapeningCombinatieArray> GenerateCombinations(int R, const double* diameters, int count,
                                                                   double W, double t, int v, int metLaag2);
    std::unique_ptr<CWapeningCombinatieArray> GenerateCombinationsFromLists(int R, const double* diameters,
                                                                            int count, const double* spacings,
                                                                            int spacingCount, double W,
                                                                            double t, int v, int metLaag2);
    bool AddCombination(CWapeningCombinatieArray& lijst, int R, int* added, int aantal1, double diameter1,
                        int aantal1b, double diameter1b, int aantal2, double diameter2, int aantal2b,
                        double diameter2b);
    int FitCheck(int R, int aantal1, double diameter1, int aantal1b, double diameter1b, int aantal2,
                 double diameter2, int aantal2b, double diameter2b) const;
    int FilterCheck(int R, const structWapeningCombinatie& combinatie);
    void GetCombinationTexts(const structWapeningCombinatie& combinatie, CString& laag1,
                             CString& laag2) const;
    double GetArea(const structWapeningCombinatie& combinatie) const;

    // ---- the table ----
    // The whole calculation. A project it refuses (the section cannot be made, nothing is selected) gets a
    // result after a message: its input and covers, nothing computed (berekend false).
    CBerekeningResultaat CalculateTable();
    CombinatieWaarden ComputeCombination(const structWapeningCombinatie& combinatie, int R);
    int SetBeamBars(const structWapeningCombinatie& combinatie, int R);
    int SetSlabBars(const structWapeningCombinatie& combinatie, int R);
    int GetMomentCapacity(int R, double* MRd, double* z);
    double GetKx(int R, int minimumFlag);
    double GetKxMax();
    double GetReinforcementRatio(int R, int minimumFlag, double As);
    void CrackCheck(int R, const structWapeningCombinatie& combinatie, CombinatieWaarden& w);
    void AddRow(structBerekeningResultaat& resultaat, int R, const structWapeningCombinatie& combinatie,
                const CombinatieWaarden& w) const;

    // ---- shear ----
    void CreateShearSection(structAfschuiving& afschuiving) const;
    void ConcreteShear(double bw, double* vRdc, double* VRdc);
    void MaxShear(double bw, double h, double* vRdmax, double* VRdmax, KRBET_HEFBOOMSARM* hefboomsarm,
                  double factor);
    void StirrupShear(double bw, double h, double s, double smax, double factor, int* legs, double* Asw,
                      double* vRds, double* VRds, KRBET_MELDINGEN* meldingen);

    // ---- details ----
    void MakeDetails(structBerekeningResultaat& resultaat, int R, int i,
                     const structWapeningCombinatie& combinatie, const CombinatieWaarden& w);
    // Strain at height z of a point of the section.
    double StrainAt(const KRBET_MNK_PUNT& punt, double z) const;
    // Adds a height to the ascending heights of a stress outline: a height within 0.1 mm of one there, or
    // above the last, is left out.
    static void InsertOutlineHeight(std::vector<double>& hoogtes, double z);

private:
    struct VlakInvoer
    {
        std::vector<double> diameters;
        int diamVariatie = 0;
        double tussenruimte = 0.0;
        int wap2eLaag = 0;
        double afstandTussenLagen = 0.0;
        std::vector<double> hohAfstanden;
    };
    struct Dekking
    {
        int milieuKlasse = 0;
        int iReserve = 2;
        double dekkingBeugel = 0.0;
        int iReserve2 = 0;
    };
    struct MateriaalDeleter
    {
        void operator()(Materiaal* p) const;
    };
    using MateriaalPtr = std::unique_ptr<Materiaal, MateriaalDeleter>;

    // The concrete rules' norm record; ReadInput starts the rules under the input's norm code.
    const NormFnRecord* Norm() const;
    void StartRulesUnderInputNorm() const;
    const KRBET_MNK_PUNT* CapaciteitsPunt(int R, int diagram);
    void ShearPart(structBerekeningResultaat& resultaat);
    // The concrete of vRd,c and vRd,max: the weaker of those within d of the compressed top face.
    const Materiaal* ShearConcrete() const;
    // Why the table of each requested face without rows is empty, into the result and told; gemarkeerd the
    // combinations marked for the table, geweigerd those of them whose bars do not lie within the concrete
    // or (lagen) some of them whose 2nd layer is closer to the 1st than the clear distance of bars.
    void LegeTabellen(structBerekeningResultaat& resultaat, const int (&gemarkeerd)[2],
                      const int (&geweigerd)[2], const bool (&lagen)[2]);
    // The line that names a combination of face R refused by CheckBarRoom, with what lacks.
    CString RefusalText(int R, const structWapeningCombinatie& combinatie, const RoomShortage& tekort) const;
    // Why no combination of face R holds its 2nd layer: at the face's distance even the smallest diameter of
    // its list lies closer to the 1st layer than the clear distance of bars, or outside the concrete with its
    // covers (a flange too thin); empty when the smallest fits, or the face has no 2nd layer.
    CString SecondLayerRemark(int R) const;
    // Why a face has no combinations: no diameters, no two bars in the width left after the covers at the
    // minimum spacing, the filter, or the detailing requirements (its list made again, unfiltered).
    CString GeenCombinaties(int R);
    void SectionWideResults(structBerekeningResultaat& resultaat);
    // The bands of face R as the shape places them, whether or not the room rule gives them.
    int BandRanges(int R, std::vector<double>& begin, std::vector<double>& eind) const;
    // The depth a bar group of face R (inner side diepte below the face, diameter d) needs where the
    // concrete under it is dikte thick: diepte and the other face's nominal cover for d.
    double UndersideNeed(int R, double diepte, double d, double dikte) const;
    // The grade of the concrete of a zone between two depths below the top face: the compression layer's
    // where the layer holds the zone whole, the section's below the layer, else the weaker of the two.
    void ZoneConcrete(double van, double tot, double& sterkte, CString& naam) const;
    // The nominal cover of a bar diameter for a cover record with a concrete grade.
    void NominalCover(double staafDiameter, double sterkte, const CString& naam, EN_min_dekking_inv& record,
                      double& nominaleDekking) const;
    void CrackDetail(structDetail& detail, int R, double MR);
    // A detail of a point whose stresses come from the laws of diagram kind soort.
    void FillDetail(structDetail& detail, const KRBET_MNK_PUNT& punt, MNK_diagrammen soort,
                    const structWapeningCombinatie& combinatie);
    void StressOutlines(structDetail& detail, const KRBET_MNK_PUNT& punt, MNK_diagrammen soort) const;
    // The arguments of a crack call of face R; the section takes the cmin,dur of its cover.
    void CrackArguments(int R, double afstand[2], double nominaal[2], int* beugels);
    // The line of a face's layer 1 (the bars' inner side) and the direction towards the inside.
    double LaagLijn(int R, double* richting) const;
    // Appends one bar item of the longitudinal steel (aantal bars), its side on the line at y.
    void LegStaaf(double x, double y, double d, double aantal, int positie, double richting);
    void Melding(const CString& tekst, UINT type) const;
    static CString MeldingTekst(int regel);

    // the fields of the section, its faces and its stirrups
    SHORT vorm = 0;
    double Breedte = 0.0, Hoogte = 0.0, Breedte1 = 0.0, Hoogte1 = 0.0, Hoogte2 = 0.0, Breedte2 = 0.0;
    double HoogteDruklaag = 0.0;
    VlakInvoer vlak[2];
    double fykBeugel = 0.0;
    std::vector<double> beugelAfstanden;
    double Asl = 0.0;
    double dLangs = 0.0;
    CString langswapening;
    Dekking dekking[2];
    const CWapeningCombinatieArray* combinaties[2] = {nullptr, nullptr};
    std::unique_ptr<BETONDRSN> doorsnede;
    ProfielData profiel;
    std::vector<BETON_OPPERVLAK> oppervlakken;
    CContour buitenContour, laagContour;
    MateriaalPtr beton[2];                            // concrete of the section and of the compression layer
    MateriaalPtr staal[2];                            // longitudinal steel and stirrup steel
    std::vector<KRBET_LANGSWAPITEM> langsWapening;    // the bars of the combination computed last
    std::vector<KRBET_LANGSWAPITEM> afschuifWapening; // the longitudinal bars of the shear check

    // the rest of the input, copied; the cover records receive the rules' results here, not in the project
    CalculationInput invoer;
    // A list is being made only to be counted: the cap of a list is not told.
    bool alleenTellen = false;
};

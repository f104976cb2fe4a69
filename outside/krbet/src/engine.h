// Working storage of a section and the stress-resultant integration of the concrete rules.
#pragma once

#include <krbet/cracking.h>
#include <krbet/section.h>

#include <utility>
#include <vector>

namespace krbet
{

// Design law of concrete in compression, strains positive in tension.
struct ConcreteLaw
{
    bool parabola; // parabola-rectangle, else bilinear
    double fcd;    // [N/mm2]
    double epsC;   // eps_c2 or eps_c3, positive
    double epsCu;  // eps_cu2 or eps_cu3, positive
    double n;      // exponent of the parabola
    bool squareN;  // n == 2

    double Stress(double eps) const;
};

// Design law of reinforcing steel, symmetric in tension and compression.
struct SteelLaw
{
    double fyd;   // [N/mm2]
    double Es;    // [N/mm2]
    double epsYd; // fyd / Es
    double epsUd; // strain limit of the inclined branch
    double slope; // slope of the top branch [N/mm2]
    bool inclined;

    double Stress(double eps) const;
};

// A non-horizontal polygon edge, as integrated by Green's theorem.
struct Edge
{
    double y1, y2, x1, x2;
};

struct ConcretePart
{
    int firstEdge;
    int edgeCount;
    double orientation; // +1 counter-clockwise, -1 clockwise
    double yMin, yMax;
    double area;        // [mm2]
    double firstMoment; // about z = 0 [mm3]
    ConcreteLaw law;
    const Materiaal* material;
    int surface; // index of the caller's surface record
};

struct SteelBar
{
    double x, y;
    double area; // effective area [mm2]
    double diameter;
    double count;
    double factor;
    SteelLaw law;
    const Materiaal* material;
};

// The bars of one height and one steel law with their areas summed: the integration evaluates the law once
// per height.
struct BarGroup
{
    double y;
    double area; // [mm2]
    SteelLaw law;
    const Materiaal* material;
};

// Stress resultants of a strain plane eps(z) = e0 + k z: N [N] and the moment about z = 0 [Nmm].
struct Resultant
{
    double N = 0.0;
    double M0 = 0.0;
};

} // namespace krbet

namespace krbet
{
// Working slot of the crack state, after the slots of the diagram kinds.
constexpr int kCrackSlot = MNK_AANTAL;
} // namespace krbet

// Working storage of one section, kept between calls so that a calculation allocates nothing per iteration.
struct KrbetDrsnIntern
{
    std::vector<krbet::Edge> edges;
    std::vector<krbet::ConcretePart> parts;
    std::vector<krbet::SteelBar> bars;
    std::vector<krbet::BarGroup> barGroups; // the bars by height and law, rebuilt with the bars and laws
    bool barsValid = true;
    std::vector<KRBET_MNK_PUNT> points[MNK_AANTAL + 1];
    std::vector<KRBET_NIVO> levels[MNK_AANTAL + 1];
    std::vector<int> levelStart; // scratch: first level of each point while a diagram is built
    std::vector<double> spacing; // scratch: places of the bars of a layer while a crack check spaces them
    std::vector<std::pair<double, int>> crossings; // scratch: where the outline crosses a level, and how
    std::vector<double> heights; // scratch: vertex heights of the tension zone while 7.3.2 splits it
};

namespace krbet
{

// Stress resultants of one concrete part for the strain plane e0 + k z.
Resultant IntegratePart(const ConcretePart& part, const Edge* edges, double e0, double k);
// Stress resultants of all concrete parts and bars.
Resultant IntegrateSection(const KrbetDrsnIntern& s, double e0, double k);

// Design laws of a material (3.1.7, 3.2.7); false when the material cannot be used.
bool MakeConcreteLaw(const Materiaal* m, ConcreteLaw* law);
bool MakeSteelLaw(const Materiaal* m, SteelLaw* law);
// Serviceability laws: concrete linear with Ec,eff = Ecm / (1 + phi) up to fck, no tension (cracked);
// steel linear up to fyk, then horizontal.
bool MakeSlsConcreteLaw(const Materiaal* m, double phi, ConcreteLaw* law);
bool MakeSlsSteelLaw(const Materiaal* m, SteelLaw* law);
// True for the serviceability diagram kinds (1 short term, 2 frequent, 3 quasi-permanent).
bool IsSlsKind(int kind);
// True for the kinds of diagram that can be computed: the ultimate states and the serviceability kinds; not
// the kinds of a load combination (6, 7), whose concrete laws 4 and 5 no clause names.
bool IsDiagramKind(int kind);
// The concrete law of a diagram kind: the design law, or the serviceability law with phi 0 for the short
// term and the concrete's creep coefficient else; false when the kind or the material cannot be used.
bool ConcreteLawOf(const Materiaal* m, int kind, ConcreteLaw* law);

// True when two edges of a closed contour cross each other (touching edges and edges along one line, such as
// the two walks of the bridge of a hollow outline, do not cross).
bool SelfIntersecting(const ContourPunt* points, int n);
// Rebuilds the working parts from the caller's surfaces and the bars from the caller's items.
bool PrepareParts(BETONDRSN* drsn);
bool PrepareBars(BETONDRSN* drsn);
// Sums the bars of one height and one steel law into the section's bar groups.
void GroupBars(KrbetDrsnIntern& s);
// Re-reads the bars and gives every part and bar the laws of a diagram kind; the bar areas are divided by
// areaDivisor (the credited area of the minimum-reinforcement rule). False when a law cannot be made.
bool UseLaws(BETONDRSN* drsn, int kind, double areaDivisor = 1.0);
// Clears every diagram of a section and its crack state.
void ClearDiagrams(BETONDRSN* drsn);

// Area moments of the part of a concrete part above (above) or below a height z0: the area, and the first
// and second moments about z = 0 [mm2, mm3, mm4].
struct ZoneMoments
{
    double A = 0.0, S = 0.0, I = 0.0;
};
ZoneMoments PartZone(const ConcretePart& part, const Edge* edges, double z0, bool above);
// The same over every concrete part of a section.
ZoneMoments SectionZone(const KrbetDrsnIntern& s, double z0, bool above);
// True when the level z runs within the concrete all the way from x0 to x1 (x0 <= x1): between two bars of
// one leg, not across the slot between two legs. Uses s.crossings as scratch.
bool ConcreteAlong(KrbetDrsnIntern& s, double z, double x0, double x1);

// A strain plane eps(z) = e0 + k z; k > 0 puts the top face in tension.
struct Plane
{
    double e0 = 0.0; // strain at z = 0
    double k = 0.0;  // curvature [1/mm]
};

// An ultimate strain plane with its neutral-axis depth and governing condition.
struct Ultimate
{
    Plane plane;
    double x = 0.0;
    int condition = KRBET_TOESTAND_ONBEKEND;
    double fibre = 0.0;
};

struct Geometry
{
    double yBot, yTop, h, yg;
};

inline Geometry GeometryOf(const BETONDRSN* drsn)
{
    return Geometry{drsn->zOnder, drsn->zBoven, drsn->zBoven - drsn->zOnder, drsn->dZwaartelijn};
}

// The ultimate state of direction dir (+1 top face in tension) in equilibrium with NEd under the current
// laws; false when none exists.
bool SolveUltimate(const KrbetDrsnIntern& s, const Geometry& g, int dir, double NEd, Ultimate* out);
// The lever arm of the internal forces [mm] at the ultimate state of direction dir without axial force under
// the design laws, the bars in tension wherever they lie (the shear check names the compressed face, a bar
// above the gravity line is no reason to refuse it); false when there is none.
bool UltimateLeverArm(BETONDRSN* drsn, int dir, double* z);
// The strain at z = 0 that balances NEd at curvature k; false when no equilibrium exists.
bool SolveAtCurvature(const KrbetDrsnIntern& s, const Geometry& g, double k, double NEd, double* e0);
// Appends the point of plane p, with its levels, to working slot `slot`.
void AddPoint(KrbetDrsnIntern& s, const Geometry& g, int slot, const Plane& p, int condition, double fibre);
// Condition of a point that is not an ultimate state.
void Classify(const KrbetDrsnIntern& s, const Plane& p, int* condition, double* fibre);
// Publishes the points of a working slot in the section record (diagram k, or the crack state).
void Publish(BETONDRSN* drsn, int slot);
// Builds diagram `slot` of kind `kind` (its laws) with nTussen points between the origin and each ultimate
// state, the bar areas divided by areaDivisor; ok[0] and ok[1] tell whether the ultimate states with the
// bottom and with the top face in tension exist. With `side` 0 or 1 only that ultimate state is sought (the
// points of the other side are left out), with 2 neither.
bool BuildDiagram(BETONDRSN* drsn, int slot, int kind, double NEd, int nTussen, Ultimate ult[2], bool ok[2],
                  double areaDivisor = 1.0, int side = -1);

// Uncracked section: the concrete gross, parts weighted by Ecm / Eref (Eref that of the concrete at the
// tension face), the bars (when asked) by alpha_e - 1 = Es / Eref - 1 since the gross concrete already fills
// their place.
struct Uncracked
{
    double A = 0.0, zc = 0.0, I = 0.0; // transformed area, centroid and second moment [mm2, mm, mm4]
    double fct = 0.0;                  // fctm of the concrete at the tension face
    double Ecm = 0.0;
    double zt = 0.0; // tension fibre
};
// The concrete part at the tension face of direction dir (+1: top face).
const ConcretePart* TensionPart(const KrbetDrsnIntern& s, int dir);
// The uncracked section of direction dir, with the bars when asked; false when it has no area.
bool UncrackedOf(BETONDRSN* drsn, int dir, bool withBars, Uncracked* u);
// Cracking moment of an uncracked section [Nmm, signed with dir]: the least moment under N at which a
// concrete part reaches its own fctm at its fibre furthest in tension; 0 when N alone cracks a part.
double CrackingMoment(const KrbetDrsnIntern& s, const Uncracked& u, int dir, double N);
// Height of the tension zone just before cracking and the neutral axis [mm]; the whole height when N alone
// cracks the section.
double TensionHeight(const KrbetDrsnIntern& s, const Uncracked& u, const Geometry& g, int dir, double N,
                     double* z0);
// Cracking moment of direction dir under N [Nmm, signed]: the gross concrete section (parts weighted by their
// Ecm), the least moment at which a part reaches its own fctm; the value the calculation prints.
bool CrackingMomentGross(BETONDRSN* drsn, int dir, double N, double* Mcr);
// EN 1992-1-1 7.3.2 of direction dir under N on the concrete alone.
bool MinimumReinforcementOf(const NormFnRecord* norm, BETONDRSN* drsn, int dir, double N,
                            KRBET_MINWAP_7_3_2* r);

// Brent's method on a bracket [a, b] with f(a) and f(b) of opposite sign (or zero); returns the root.
template <typename F>
double FindRoot(F&& f, double a, double fa, double b, double fb, double xTol, double fTol, int maxIter = 100);

} // namespace krbet

#include "rootfinder.inl"

// CCombinaties: the combinations page (template 106): the candidate combinations of both faces with
// their marks (in the table, with a detail), and the switches of the two faces' tables.
#pragma once

#include <krdlg/dekking.h>
#include <krutl/contour.h>
#include <memory>
#include <mvmfc/MvMultiCheckListBox.h>
#include <mvmfc/MvPropertyViewPage.h>
#include <vector>
#include <vlbdoc/WapeningCombinatie.h>

class CVelbarnDoc;

// Makes the candidate combinations of both faces from a document's input, and answers the other
// questions the pages ask of the calculation; the calculation provides it.
class CCombinationGenerator
{
public:
    virtual ~CCombinationGenerator() = default;
    // Fills the top (face 0) and bottom (face 1) lists; FALSE when the section cannot be set up.
    virtual BOOL Generate(CVelbarnDoc& document, CWapeningCombinatieArray& top,
                          CWapeningCombinatieArray& bottom) = 0;
    // The section's contour, the compression layer's (empty without one) and the reinforcement bands'
    // rectangles of the document's section; FALSE when the shape cannot be built.
    virtual BOOL PreviewContouren(CVelbarnDoc&, std::vector<ContourPunt>& doorsnede,
                                  std::vector<ContourPunt>& druklaag,
                                  std::vector<std::vector<ContourPunt>>& banden)
    {
        doorsnede.clear();
        druklaag.clear();
        banden.clear();
        return FALSE;
    }
    // The nominal cover of the smallest (index 0) and the largest diameter (1) of each face's list; each
    // face's minimum-cover record takes the results. FALSE when nothing was computed.
    virtual BOOL NominaleDekking(CVelbarnDoc&, EN_min_dekking_inv (&)[2], double (&)[2][2]) { return FALSE; }
    // The least c-to-c distance of a face's layers at which a 2nd layer of one of the face's diameters keeps
    // the clear distance of bars (EN 1992-1-1 8.2(2)) from a 1st layer of the same; 0 when none is known.
    virtual double MinAfstandTussenLagen(CVelbarnDoc&, int) { return 0.0; }
    // The line of each combination of a face's list: layer 1, and " + " layer 2 when there is one.
    virtual void CombinatieTeksten(CVelbarnDoc&, const CWapeningCombinatieArray& lijst, CStringArray& regels)
    {
        regels.RemoveAll();
        regels.SetSize(lijst.GetSize());
    }
};

class CCombinaties : public CMvPropertyViewPage
{
    DECLARE_DYNAMIC(CCombinaties)
public:
    enum
    {
        IDD = 106
    };
    explicit CCombinaties(CVelbarnDoc* document = nullptr);
    ~CCombinaties() override;

    // The generator of every combinations page (null: none; nothing is then generated).
    static CCombinationGenerator* SetGenerator(CCombinationGenerator* generator);
    static CCombinationGenerator* GetGenerator();

    void SetDefaults();
    void SetGegenereerd(int value) { gegenereerd = value; }
    void Serialize(CArchive& ar) override;

    // The face's list, generated first when it is not; null when there is none.
    CWapeningCombinatieArray* GetCombinaties(int face);
    // New lists from the input; both lists are emptied first. Nothing in the automatic test mode.
    void Genereer();
    // New lists that keep the marks of the combinations that were there before, and give a combination
    // that an earlier input took out of the lists the marks it had then: how lists that an input change
    // left behind are made anew (ClearLists first starts afresh).
    void GenereerMetBehoud();
    // The section and the input of both faces are the same, so the bottom face's table is the top's.
    bool IsSymmetric() const;
    // The lists, the marks kept of combinations no longer in them and the generated state go (a new
    // project, the user's fresh start).
    void ClearLists();

    // The page's window: the two lists, the faces' switches and the symmetry.
    void VulLijsten();
    void LeesVinkjes();
    void ToonSymmetrie();
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL DestroyWindow() override;
    CMvMultiCheckListBox lijst[2]; // top 1054, bottom 1053

    int bovenSelectie = 1;
    int onderSelectie = 1;
    int gegenereerd = 0;
    std::unique_ptr<CWapeningCombinatieArray> combinaties[2];

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnBoven();
    afx_msg void OnOnder();
    afx_msg void OnVinkGewijzigd();
    DECLARE_MESSAGE_MAP()

private:
    // The lines of a face's list show the marks of its combinations.
    void ToonVinkjes(int face);
    CVelbarnDoc* m_pDoc = nullptr; // set once the defaults stand
    // Per face the combinations that left the lists with marks other than a new one's (in the table, no
    // detail), as they were when they left: a combination that comes back takes them again.
    std::vector<structWapeningCombinatie> m_keptMarks[2];
};

// CCombinaties: the combinations page (template 106): the candidate combinations of both faces with
// their marks (in the table, with a detail), and the switches of the two faces' tables.
#pragma once

#include <memory>
#include <mvmfc/MvPropertyViewPage.h>
#include <vlbdoc/WapeningCombinatie.h>

class CVelbarnDoc;

// Makes the candidate combinations of both faces from a document's input; the calculation provides it.
class CCombinationGenerator
{
public:
    virtual ~CCombinationGenerator() = default;
    // Fills the top (face 0) and bottom (face 1) lists; FALSE when the section cannot be set up.
    virtual BOOL Generate(CVelbarnDoc& document, CWapeningCombinatieArray& top,
                          CWapeningCombinatieArray& bottom) = 0;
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

    void SetDefaults();
    void SetGegenereerd(int value) { gegenereerd = value; }
    void Serialize(CArchive& ar) override;

    // The face's list, generated first when it is not; null when there is none.
    CWapeningCombinatieArray* GetCombinaties(int face);
    // New lists from the input; both lists are emptied first. Nothing in the automatic test mode.
    void Genereer();
    // New lists that keep the marks of the combinations that were there before.
    void GenereerMetBehoud();
    // The section and the input of both faces are the same, so the bottom face's table is the top's.
    bool IsSymmetric() const;
    // The lists and the generated state go (a new project).
    void ClearLists();

    int bovenSelectie = 1;
    int onderSelectie = 1;
    int gegenereerd = 0;
    std::unique_ptr<CWapeningCombinatieArray> combinaties[2];

private:
    CVelbarnDoc* m_pDoc = nullptr; // set once the defaults stand
};

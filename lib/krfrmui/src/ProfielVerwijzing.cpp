// References between profiles: one profile takes the reinforcement and main material of another, and both
// keep the same kind and shape.
#include <krfrmlib/profieldlg.h>

namespace
{
// Profiles point at another profile with the 1-based number in wapening.iWapeningVan, where 0
// means none. TargetIndex turns that number into a list index for the rest of the code. The two
// questions and ControleerVerwijzing test whether a reference may exist, HernummerVerwijzingen
// shifts the numbers when the list changes, and VolgVerwijzingen copies the target's values.
bool SameShape(const ProfielData& a, const ProfielData& b)
{
    return a.nSoort == b.nSoort && a.nVorm == b.nVorm;
}

// The 0-based index a profile refers to, -1 for none or a number outside the list.
int TargetIndex(const std::vector<ProfielData>& lijst, const ProfielData& p)
{
    const int k = p.wapening.iWapeningVan - 1;
    return k >= 0 && k < static_cast<int>(lijst.size()) ? k : -1;
}
} // namespace

BOOL ProfDlg_IsVerwezen(const std::vector<ProfielData>& lijst, int i)
{
    for (size_t j = 0; j < lijst.size(); ++j)
        if (static_cast<int>(j) != i && TargetIndex(lijst, lijst[j]) == i)
            return TRUE;
    return FALSE;
}

BOOL ProfDlg_KanVerwijzenNaar(const std::vector<ProfielData>& lijst, int i, int k)
{
    if (k == i || k < 0 || k >= static_cast<int>(lijst.size()) || i < 0 ||
        i >= static_cast<int>(lijst.size()))
        return FALSE;
    // The target may not refer onward itself, which keeps references one level deep.
    return SameShape(lijst[static_cast<size_t>(i)], lijst[static_cast<size_t>(k)]) &&
                   TargetIndex(lijst, lijst[static_cast<size_t>(k)]) < 0
               ? TRUE
               : FALSE;
}

INT ProfDlg_ControleerVerwijzing(const std::vector<ProfielData>& lijst, int i, const ProfielData& nieuw)
{
    const int k = TargetIndex(lijst, nieuw);
    if (k >= 0 && ProfDlg_IsVerwezen(lijst, i))
        return PROFVERW_VERWEZEN;
    if (k >= 0 && (k == i || !SameShape(nieuw, lijst[static_cast<size_t>(k)])))
        return PROFVERW_ANDER;
    // A changed kind or shape in nieuw would also break the profiles that refer to i.
    for (size_t j = 0; j < lijst.size(); ++j)
        if (static_cast<int>(j) != i && TargetIndex(lijst, lijst[j]) == i && !SameShape(lijst[j], nieuw))
            return PROFVERW_DOOR_ANDEREN;
    return PROFVERW_OK;
}

void ProfDlg_HernummerVerwijzingen(std::vector<ProfielData>& lijst, int i, int n)
{
    for (ProfielData& p : lijst)
    {
        // With i = 2 and n = -1, number 3 becomes 0, 4 becomes 3 and 2 stays.
        INT& r = p.wapening.iWapeningVan;
        if (r <= 0 || r - 1 < i)
            continue;
        if (n < 0 && r - 1 == i)
            r = 0;
        else
            r += n;
    }
}

void ProfDlg_VolgVerwijzingen(std::vector<ProfielData>& lijst)
{
    for (ProfielData& p : lijst)
    {
        const int k = TargetIndex(lijst, p);
        if (k < 0)
        {
            p.wapening.iWapeningVan = 0;
            continue;
        }
        const ProfielData& doel = lijst[static_cast<size_t>(k)];
        if (&doel == &p)
        {
            p.wapening.iWapeningVan = 0;
            continue;
        }
        // The assignment of wapening overwrites the reference too, so p's own number is kept aside
        // and put back.
        const INT r = p.wapening.iWapeningVan;
        p.wapening = doel.wapening;
        p.wapening.iWapeningVan = r;
        p.nHoofdElement = doel.nHoofdElement;
    }
}

// The filter dialog: defaults and record.
#include <vlbdoc/Filter.h>

#include "Record.h"

#include <mvmfc/MvSerialize.h>

using namespace vlbdoc;

IMPLEMENT_DYNAMIC(CFilter, CBCGPDialog)

CFilter::CFilter(CWnd* parent) : CBCGPDialog(IDD, parent)
{
    for (CMvFloatEdit* edit : {&minOppervlak, &maxOppervlak, &minMu, &maxMu, &minMrep, &maxMrep})
        edit->SetDecimals(0);
    minPercentage.SetDecimals(3);
    maxPercentage.SetDecimals(3);
    SetDefaults();
}

void CFilter::SetDefaults()
{
    for (int* flag : {&filterToepassenSelectie, &minOppervlakSelectie, &maxOppervlakSelectie,
                      &minPercentageSelectie, &maxPercentageSelectie, &minMuSelectie, &maxMuSelectie,
                      &minMrepSelectie, &maxMrepSelectie, &symmetrischSelectie})
        *flag = 0;
    for (CMvFloatEdit* value :
         {&minOppervlak, &maxOppervlak, &minPercentage, &maxPercentage, &minMu, &maxMu, &minMrep, &maxMrep})
        *value = 0;
}

void CFilter::Serialize(CArchive& ar)
{
    const UINT version = BeginRecord(ar);
    MV_Serialize(ar, "FilterToepassenSelectie", filterToepassenSelectie, true);
    MV_Serialize(ar, "MinOppervlakSelectie", minOppervlakSelectie, true);
    MV_Serialize(ar, "MinOppervlak", minOppervlak);
    MV_Serialize(ar, "MaxOppervlakSelectie", maxOppervlakSelectie, true);
    MV_Serialize(ar, "MaxOppervlak", maxOppervlak);
    MV_Serialize(ar, "MinPercentageSelectie", minPercentageSelectie, true);
    MV_Serialize(ar, "MinPercentage", minPercentage);
    MV_Serialize(ar, "MaxPercentageSelectie", maxPercentageSelectie, true);
    MV_Serialize(ar, "MaxPercentage", maxPercentage);
    MV_Serialize(ar, "MinMuSelectie", minMuSelectie, true);
    MV_Serialize(ar, "MinMu", minMu);
    MV_Serialize(ar, "MaxMuSelectie", maxMuSelectie, true);
    MV_Serialize(ar, "MaxMu", maxMu);
    MV_Serialize(ar, "MinMrepSelectie", minMrepSelectie, true);
    MV_Serialize(ar, "MinMrep", minMrep);
    MV_Serialize(ar, "MaxMrepSelectie", maxMrepSelectie, true);
    MV_Serialize(ar, "MaxMrep", maxMrep);
    MV_Serialize(ar, "SymmetrischSelectie", symmetrischSelectie, true);
    if (ar.IsLoading())
    {
        Check(symmetrischSelectie == 0 || symmetrischSelectie == 1);
        for (CMvFloatEdit* value : {&minOppervlak, &maxOppervlak, &minPercentage, &maxPercentage, &minMu,
                                    &maxMu, &minMrep, &maxMrep})
            CheckFinite(value->ValueField());
    }
    EndRecord(ar, version);
}

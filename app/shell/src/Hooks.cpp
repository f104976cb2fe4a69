// The program's hooks for its libraries, the start and stop of the libraries, the main window's settings
// set-up and the default input.
#include <vlbshell/MainFrm.h>
#include <vlbshell/VelbarnApp.h>

#include <krbet/cover.h>
#include <krfrmlib/dlgitems.h>
#include <krgrf/krgrf.h>
#include <krgrf/windows.h>
#include <krio/folders.h>
#include <krlib/appdata.h>
#include <krlib/krlib.h>
#include <mvmfc/MvDocument.h>
#include <mvmfc/MvFileDialog.h>
#include <mvmfc/MvResString.h>
#include <vlbcalc/Document.h>
#include <vlbdoc/VelbarnDoc.h>
#include <win32/window.h>

#include <cstring>

namespace
{
const STR_HelpId kHelpIds[] = {{"OverzichtWijzigingen", 22},
                               {"InstellingenUitvoer", 30},
                               {"NominaleDekking", 34701},
                               {"ProfDlg", 9},
                               {"ProfDlgGestapeld", 9}};

const MvFlexFontDefaults kFlexFonts = {11.0f, 9.0f, 12.0f, "Consolas", "Segoe Ui"};

const char kStandaard[] = "Standaard";

void ReadInt(const char* key, int& value)
{
    value = MV_SettingGetInt(kStandaard, key, value, GetProgramXmlFile());
}

void ReadDouble(const char* key, double& value)
{
    value = MV_SettingGetDouble(kStandaard, key, value, GetProgramXmlFile());
}

void ReadText(const char* key, CString& value)
{
    char buffer[260] = {};
    MV_SettingGetString(kStandaard, key, value, buffer, sizeof buffer, GetProgramXmlFile(), 0);
    value = buffer;
}

template <class Edit>
void ReadEdit(const char* key, Edit& edit)
{
    if constexpr (std::is_same_v<decltype(edit.GetValue()), int>)
    {
        int value = edit.GetValue();
        ReadInt(key, value);
        edit.SetValue(value);
    }
    else
    {
        double value = edit.GetValue();
        ReadDouble(key, value);
        edit.SetValue(value);
    }
}

void ReadWord(const char* key, WORD& value)
{
    int v = value;
    ReadInt(key, v);
    value = static_cast<WORD>(v);
}
} // namespace

// ---- the libraries ----

structMvCheckDllEnLib& KRVLB_LibraryTable()
{
    static structMvCheckDllEnLib table{};
    return table;
}

void KRVLB_Init_of_Exit(int flag)
{
    KRAPP_Init_of_Exit("KRVLB", flag, &KRVLB_LibraryTable());
    if (flag == 0)
    {
        // the graphics library's table font and the fonts it gave windows
        krg_DestroyTabelFont();
        krg_FreeFontList();
    }
}

// ---- hooks ----

int GetProgramNumber()
{
    return 23;
}

int GetDialogHelpId(const CString& name)
{
    return KRLIB_FindHelpId(name, kHelpIds, 5);
}

int GetCurrentNorm()
{
    NormFnRecord* record = KRLIB_GetNormFnPointer(DOMEIN_BETON);
    return record != nullptr ? record->sNorm : 0;
}

const MvFlexFontDefaults* GetFlexFontDefaults()
{
    return &kFlexFonts;
}

const char* GetToolTipInfo(UINT)
{
    return "No Tooltipinfo";
}

HINSTANCE GetAppTxtInstance()
{
    return KRLIB_GetTxtLib();
}

void InstallVelbarnHooks()
{
    CMvWinApp::EditClassHooks editClass;
    editClass.registerClass = &RegisterEditClass;
    editClass.loadTexts = &LoadEditClassTexts;
    CMvWinApp::SetEditClassHooks(editClass);
    CMvApplicationInfo* info = &TheApplicationInfo();
    SetMvApplicationInfo(info);
    CMvDocument::SetApplicationInfo(info);
    CFileDialogEx::SetApplicationInfo(info);
    MvSetHelpIdHook(&GetDialogHelpId);
    MvSetToolTipHook(&GetToolTipInfo);
    MvSetFlexFontDefaults(&GetFlexFontDefaults);
    VelbarnDocHooks hooks;
    hooks.initNormDlls = [](HWND owner, int norm) { return TheApp().InitNormDlls(owner, norm); };
    hooks.setDocument = [](CVelbarnDoc* document) { TheApp().SetDocument(document); };
    hooks.openProjectFile = [](LPCTSTR path) { return TheApp().OpenProjectFile(path) != 0 ? TRUE : FALSE; };
    hooks.markOutputOutOfDate = [](int flag) { MarkeerUitvoerVerouderd(flag); };
    CVelbarnDoc::SetHooks(hooks);
    static CBetonRekenenGenerator generator;
    CCombinaties::SetGenerator(&generator);
}

// ---- the main window's settings ----

namespace
{
// The dialog toolkit's application record of the main window.
MvIniAppData g_appData{};
} // namespace

void VelbarnSettingsStart(HWND mainWindow, HINSTANCE resources)
{
    RegisterEditClass(AfxGetInstanceHandle());
    if (KRLIB_GetTaal() == 9999)
        KRLIB_SetTaal(0, resources);
    g_appData = MvIniAppData{mainWindow, resources, nullptr};
    SetIniAppData(&g_appData);
    SetAppDataProp(mainWindow, &g_appData);
    LoadEditClassTexts(resources);
    UpdateBtnFaceColors();
}

void VelbarnSettingsEnd(HWND mainWindow)
{
    MV_SettingEndXML(GetProgramXmlFile(), TRUE);
    MV_SettingEndXML(MV_GetMvWinXml(), TRUE);
    UnregisterEditClass(AfxGetInstanceHandle());
    RemoveAppDataProp(mainWindow);
    SetIniAppData(nullptr);
}

// ---- the default input ----

void CVelbarnApp::LeesStandaardInvoer()
{
    CVelbarnDoc* document = GetVelbarnDoc();
    if (document == nullptr)
        return;
    int norm = document->algemeen.norm;
    ReadInt("norm", norm);
    document->algemeen.norm = static_cast<WORD>(norm);
    if (document->algemeen.m_hWnd != nullptr)
        document->algemeen.UpdateData(FALSE);

    CGeometrie& geometrie = document->geometrie;
    if (geometrie.m_hWnd != nullptr)
    {
        ReadWord("profieltype", geometrie.vorm);
        ReadEdit("breedte", geometrie.b);
        ReadEdit("hoogte", geometrie.h);
        ReadEdit("hoogte1", geometrie.h1);
        ReadEdit("breedte1", geometrie.b1);
        ReadEdit("breedte2", geometrie.b2);
        ReadEdit("hoogte2", geometrie.h2);
        ReadDouble("betonkwaliteit", geometrie.betonKwaliteit);
        ReadInt("elementtype", geometrie.elementType);
        ReadInt("druklaag", geometrie.druklaag);
        ReadEdit("hoogte druklaag", geometrie.hoogteDruklaag);
        ReadDouble("betonkwaliteit druklaag", geometrie.betonKwaliteitDruklaag);
        geometrie.UpdateData(FALSE);
    }

    CWapening& wapening = document->wapening;
    ReadInt("staalsoort", wapening.staalSoort);
    ReadInt("detailleringseisen", wapening.detailleringsEisen);
    ReadText("boven diameters", wapening.diameters[0]);
    ReadEdit("boven diameter variatie", wapening.diamVariatie[0]);
    ReadEdit("boven tussenruimte", wapening.tussenruimte[0]);
    ReadInt("boven wapening 2elaag", wapening.wap2eLaag[0]);
    ReadEdit("boven afstand tussen lagen", wapening.afstandTussenLagen[0]);
    ReadText("boven hoh afstanden", wapening.hohAfstanden[0]);
    ReadText("onder diameters", wapening.diameters[1]);
    ReadEdit("onder tussenruimte", wapening.tussenruimte[1]);
    ReadEdit("onder diameter variatie", wapening.diamVariatie[1]);
    ReadInt("onder wapening 2e laag", wapening.wap2eLaag[1]);
    ReadEdit("onder afstand tussen lagen", wapening.afstandTussenLagen[1]);
    ReadText("onder hoh afstanden", wapening.hohAfstanden[1]);
    ReadEdit("beugeldiameter", wapening.beugelDiameter);
    ReadText("staalsoort beugel", wapening.staalSoortBeugel);
    ReadText("beugelafstanden", wapening.beugelAfstanden);
    ReadEdit("stortsleuf", wapening.stortSleuf);
    ReadEdit("diameter grootste korrel", wapening.grootsteKorrel);
    ReadInt("positie langswapening user", wapening.posLangswapUser);
    if (wapening.m_hWnd != nullptr)
        wapening.UpdateData(FALSE);

    CDekking& dekking = document->dekking;
    ReadInt("boven milieuklasse", dekking.milieuKlasse[0]);
    ReadEdit("boven dekking", dekking.dekkingBeugel[0]);
    ReadEdit("zijdekking", dekking.zijDekking);
    ReadInt("onder milieuklasse", dekking.milieuKlasse[1]);
    ReadEdit("onder dekking", dekking.dekkingBeugel[1]);
    // A class of the older numbering becomes its class of today.
    for (int& klasse : dekking.milieuKlasse)
        if (klasse < 1000)
            klasse = KRBET_milieu_oud2nieuw(KRLIB_GetNormFnPointer(DOMEIN_BETON), klasse);
    if (dekking.m_hWnd != nullptr)
        dekking.UpdateData(FALSE);

    CInstellingBerekening& instelling = document->instellingBerekening;
    ReadInt("type spanningrekdiagram beton", instelling.typeSpanRekBeton);
    ReadInt("type spanningrekdiagram staal", instelling.typeSpanRekStaal);
    ReadInt("type scheurberekening", instelling.scheurBerekeningsType);
}

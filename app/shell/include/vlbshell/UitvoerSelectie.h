// CUitvoerSelectie: the output-selection dialog (template 134): which sections of the result are output
// and in which order (the main frame's two section lists), and the sort column of the face tables (the
// document's SorteerSelectie).
#pragma once

#include <kit/bcgcbpro.h>
#include <mvmfc/DualListSelector.h>

#include <vector>

class CUitvoerItem
{
public:
    CString text;
    int code = 0;
    int image = 0;
};

class CUitvoerSelectie : public CBCGPDialog
{
public:
    explicit CUitvoerSelectie(CWnd* parent = nullptr);
    ~CUitvoerSelectie() override;

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    void VulItems();
    void AddItem(class CMvRct& texts, int line, int image);
    const std::vector<CUitvoerItem>& GetItems() const { return m_items; }

    CBCGPComboBox m_cbSorteer;
    CImageList m_images;
    CDualListSelector m_selector;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSorteerWissel();
    DECLARE_MESSAGE_MAP()

    std::vector<CUitvoerItem> m_items;
};

// A print block: a title and lines with their attribute masks, printed by the renderer's block routines.
#pragma once

#include <mfc/afx.h>
#include <mfc/afxcoll.h>

class CTekstBlok
{
public:
    CTekstBlok() = default;

    // Has title, small font, no underline after the title, underline at the end; no lines.
    void Reset();
    void LeegRegels();
    void SetTitel(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void SetHeeftTitel(const char& flag) { m_bHeeftTitel = flag; }
    void SetLijnNaTitel(const char& flag) { m_bLijnNaTitel = flag; }
    void SetGroteTitel(const char& flag) { m_bGroteTitel = flag; }
    void AddRegel(const CString& regel, const CString& attribuut);

    const CString& GetTitel() const { return m_strTitel; }
    bool HeeftTitel() const { return m_bHeeftTitel != 0; }
    bool GroteTitel() const { return m_bGroteTitel != 0; }
    bool LijnNaTitel() const { return m_bLijnNaTitel != 0; }
    bool LijnAanEinde() const { return m_bLijnAanEinde != 0; }
    int GetAantalRegels() const { return static_cast<int>(m_regels.GetSize()); }
    // An index outside the lines throws the framework's invalid-argument exception.
    const CString& GetRegel(int i) const { return m_regels.GetAt(i); }
    const CString& GetAttribuut(int i) const { return m_attributen.GetAt(i); }

private:
    CString m_strTitel;
    CString m_strTitel2; // the title before the last SetTitel (not printed)
    char m_bHeeftTitel = 1;
    char m_bGroteTitel = 0;
    char m_bLijnNaTitel = 0;
    char m_bLijnAanEinde = 0;
    CStringArray m_regels;
    CStringArray m_attributen;
};

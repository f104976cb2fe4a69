// The print block.
#include <vlbout/TekstBlok.h>

#include <krgrf/krgrf.h>

#include <cstdarg>
#include <cstdio>
#include <string>

void CTekstBlok::Reset()
{
    m_bHeeftTitel = 1;
    m_bGroteTitel = 0;
    m_bLijnNaTitel = 0;
    m_bLijnAanEinde = 1;
    m_strTitel2.Empty();
    LeegRegels();
}

void CTekstBlok::LeegRegels()
{
    m_regels.RemoveAll();
    m_attributen.RemoveAll();
}

// The title set before moves to m_strTitel2: after "A" and then "B", m_strTitel holds "B" and
// m_strTitel2 "A".
void CTekstBlok::SetTitel(const char* format, ...)
{
    m_strTitel2 = m_strTitel;
    va_list args;
    va_start(args, format);
    m_strTitel = krgrf::VFormat(format, args).c_str();
    va_end(args);
}

// Both arrays grow together, so a line and its attribute share one index, even when the attribute
// is empty.
void CTekstBlok::AddRegel(const CString& regel, const CString& attribuut)
{
    m_regels.Add(regel);
    m_attributen.Add(attribuut);
}

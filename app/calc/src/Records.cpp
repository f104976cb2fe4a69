// The owners of the rules' message lists.
#include <vlbcalc/Records.h>

#include <krlib/krlib.h>

CMeldingen::~CMeldingen()
{
    Leeg();
}

CMeldingen& CMeldingen::operator=(CMeldingen&& other) noexcept
{
    if (this != &other)
    {
        Leeg();
        m_lijst = other.m_lijst;
        other.m_lijst = KRBET_MELDINGEN{};
    }
    return *this;
}

void CMeldingen::Leeg()
{
    KRBET_FreeMeldingen(KRLIB_GetNormFnPointer(DOMEIN_BETON), &m_lijst);
}

// A fresh user whose concrete norm is the Eurocode (CEN): the material qualities listed are that norm's.
#pragma once

#include <folders_fixture.h>
#include <krfrmlib/utilbet.h>
#include <krlib/krlib.h>

class EurocodeUser : public FreshUser
{
protected:
    void SetUp() override
    {
        FreshUser::SetUp();
        m_oud = KRLIB_GetNormFnPointer(DOMEIN_BETON)->sNorm;
        KRLIB_GetNormFnPointer(DOMEIN_BETON)->sNorm = NORM_EC_CEN;
        KRFRMLIB_FreeMaterialenLijst();
    }
    void TearDown() override
    {
        KRLIB_GetNormFnPointer(DOMEIN_BETON)->sNorm = m_oud;
        KRFRMLIB_FreeMaterialenLijst();
        FreshUser::TearDown();
    }
    SHORT m_oud = 0;
};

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
        m_oud = KRLIB_GetNormFnPointer(2)->sNorm;
        KRLIB_GetNormFnPointer(2)->sNorm = 4;
        KRFRMLIB_FreeMaterialenLijst();
    }
    void TearDown() override
    {
        KRLIB_GetNormFnPointer(2)->sNorm = m_oud;
        KRFRMLIB_FreeMaterialenLijst();
        FreshUser::TearDown();
    }
    SHORT m_oud = 0;
};

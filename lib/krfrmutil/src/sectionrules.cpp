// The dimension rules of the cross-section shapes.
#include <krfrmlib/sectionrules.h>

#include <krutl/contour.h>

int CheckSectionDimensions(int iFamilie, SHORT sVorm, double b, double h, double b1, double h1, double b2,
                           double h2, double c)
{
    int iResult = 0;
    // Every rule that holds sets its code: the last one decides.
    auto rule = [&iResult](bool holds, int code)
    {
        if (holds)
            iResult = code;
    };
    if (IsVormMetEenSparing(sVorm))
    {
        rule(b1 >= b, 11);
        rule(h1 >= h, 12);
    }
    switch (sVorm)
    {
    case VORM_T1:
    case VORM_T2:
    case VORM_I:
    case VORM_A1:
    case VORM_A2:
        rule(b1 + b2 >= b, 13);
        rule(h1 >= h, 12);
        rule(h2 >= h, 14);
        break;
    case VORM_T3:
    case VORM_T4:
    case VORM_H:
        rule(h1 + h2 >= h, 15);
        rule(b1 >= b, 11);
        rule(b2 >= b, 16);
        break;
    case VORM_KR1:
    case VORM_I2:
        rule(h1 + h2 >= h, 15);
        rule(2 * b1 >= b, 17);
        rule(2 * b2 >= b, 18);
        break;
    case VORM_KR2:
        rule(b1 + b2 >= b, 13);
        rule(2 * h1 >= h, 19);
        rule(2 * h2 >= h, 20);
        break;
    case VORM_KOKER:
        rule(b1 + b2 >= b, 13);
        rule(h1 + h2 >= h, 15);
        break;
    case VORM_Z1:
    case VORM_Z2:
        if (b > b1 + b2)
        {
            rule(h1 >= h, 12);
            rule(h2 >= h, 14);
        }
        else
            rule(h1 + h2 >= h, 15);
        // a cut across the whole width leaves no web between the chords
        rule(b1 >= b, 11);
        rule(b2 >= b, 16);
        break;
    case VORM_B1:
    case VORM_B2:
        rule(b1 + b2 >= b, 13);
        rule(h1 >= h, 12);
        break;
    case VORM_B3:
        rule(2 * (b1 + b2) >= b, 21);
        rule(h1 >= h, 12);
        break;
    case VORM_ROND:
        rule(h < 50, 3);
        break;
    default:
        break;
    }
    // The compression layer on top must leave room below it.
    if (iFamilie == 22)
        rule(c + 20 >= h, 23);
    return iResult;
}

int CheckSectionCuts(SHORT sVorm, double b1, double h1, double b2, double h2)
{
    // a side that is no positive length cuts nothing
    const auto geen = [](double breedte, double hoogte) { return !(breedte > 0.0 && hoogte > 0.0); };
    if (IsVormMetEenSparing(sVorm))
        return geen(b1, h1) ? 24 : 0;
    switch (sVorm)
    {
    case VORM_T1:
    case VORM_T2:
    case VORM_T3:
    case VORM_T4:
    case VORM_KR1:
    case VORM_KR2:
    case VORM_I:
    case VORM_H:
    case VORM_Z1:
    case VORM_Z2:
        return geen(b1, h1) || geen(b2, h2) ? 24 : 0;
    default:
        return 0;
    }
}

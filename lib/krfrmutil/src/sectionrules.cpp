// The dimension rules of the cross-section shapes.
#include <krfrmlib/sectionrules.h>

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
    switch (sVorm)
    {
    case 1:
    case 2:
    case 3:
    case 4:
    case 11:
    case 12:
    case 13:
    case 14:
        rule(b1 >= b, 11);
        rule(h1 >= h, 12);
        break;
    case 5:
    case 6:
    case 16:
    case 20:
    case 21:
        rule(b1 + b2 >= b, 13);
        rule(h1 >= h, 12);
        rule(h2 >= h, 14);
        break;
    case 7:
    case 8:
    case 17:
        rule(h1 + h2 >= h, 15);
        rule(b1 >= b, 11);
        rule(b2 >= b, 16);
        break;
    case 9:
    case 25:
        rule(h1 + h2 >= h, 15);
        rule(2 * b1 >= b, 17);
        rule(2 * b2 >= b, 18);
        break;
    case 10:
        rule(b1 + b2 >= b, 13);
        rule(2 * h1 >= h, 19);
        rule(2 * h2 >= h, 20);
        break;
    case 15:
        rule(b1 + b2 >= b, 13);
        rule(h1 + h2 >= h, 15);
        break;
    case 18:
    case 19:
        if (b > b1 + b2)
        {
            rule(h1 >= h, 12);
            rule(h2 >= h, 14);
        }
        else
            rule(h1 + h2 >= h, 15);
        break;
    case 22:
    case 23:
        rule(b1 + b2 >= b, 13);
        rule(h1 >= h, 12);
        break;
    case 24:
        rule(2 * (b1 + b2) >= b, 21);
        rule(h1 >= h, 12);
        break;
    case 26:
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

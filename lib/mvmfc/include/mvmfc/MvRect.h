// Rectangle helpers for window placement.
#pragma once

#include <win32/types.h>

// Centres rect in bounds, first shrinking it on both sides where it is wider or taller (by half the
// excess, rounded toward zero); true when it fitted without shrinking.
bool MvFitRectInto(RECT* rect, const RECT* bounds);

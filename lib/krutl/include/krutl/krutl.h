// The contour geometry and numeric helpers library.
#pragma once

#include <krutl/contour.h>
#include <krutl/doorsnede.h>
#include <krutl/geheugen.h>
#include <krutl/gestapeld.h>
#include <krutl/identity.h>
#include <krutl/utl.h>

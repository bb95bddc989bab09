#pragma once
// The printed listing of the design data: the first chine's laws, the
// plank inclinations, the plate rakes, the ends and maximum beam of every
// line, and the inclination of every chine plane.

#include "app/application.h"
#include "print/printer.h"

namespace bravik {

// Character column where the labels of the listing start, and where its
// values stand.
inline constexpr int kListingLeft = 8;
inline constexpr int kListingValues[3] = {44, 60, 76};

void PrintDataListing(const Application& app, Printer& printer);

}  // namespace bravik

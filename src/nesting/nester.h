#pragma once
// Lays the parts on as few sheets as it can: per thickness, sheets joined
// into blanks long enough for the parts, parts kept the saw gap apart,
// turned only by 0° or 180° (the face grain runs along the sheet). Several
// ways are tried, the nesting library's and dropping the parts across the
// blanks in each other's curve; the one that buys the fewest sheets wins.
// Every layout passes CheckLayout before it is returned.

#include <vector>

#include "nesting/layout.h"
#include "nesting/nest_part.h"
#include "nesting/stock.h"

namespace bravik {

// Throws BravikError when the settings cannot work or a part cannot lie on
// any blank (named with its size), and when a layout fails the check.
Layout NestParts(const std::vector<NestPart>& parts, const StockSettings& stock);

}  // namespace bravik

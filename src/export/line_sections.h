#pragma once
// The station sections the line exports draw, computed from the lines as
// they stand, so that a listing or drawing never shows sections that an
// earlier command left behind.

#include <memory>

#include "app/hull_design.h"

namespace bravik {

// A copy of the design with the sections of every point index 0..82
// computed again from its lines.
std::unique_ptr<HullDesign> WithCurrentSections(const HullDesign& d);

}  // namespace bravik

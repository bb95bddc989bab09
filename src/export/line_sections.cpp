/*
 * Copies the design and recomputes each section, stern point to bow point, on the copy only.
 */
#include "export/line_sections.h"

#include "geometry/station_sections.h"

namespace bravik {

std::unique_ptr<HullDesign> WithCurrentSections(const HullDesign& d) {
    auto copy = std::make_unique<HullDesign>(d);
    for (int s = kSternPoint; s <= kBowPoint; ++s) ComputeStationSection(*copy, s);
    return copy;
}

}  // namespace bravik

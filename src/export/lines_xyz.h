#pragma once
// The hull lines as a tab-separated listing of point coordinates: every line
// from the keel to the sheer, then the transom section, 21 stations and the
// stem section, each section covering both sides. Metres in hull axes, the
// user's locale decimal separator.

#include <cstdint>

#include "app/application.h"
#include "app/hull_design.h"
#include "files/atomic_file.h"

namespace bravik {

// The whole listing; `language` (kFrench, kEnglish) chooses the block titles.
void WriteLinesXyz(const HullDesign& d, std::int16_t language, TextFileWriter& out);

}  // namespace bravik

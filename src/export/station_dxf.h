#pragma once
// One station section as a DXF file: the station chosen on the drawing board.

#include "app/hull_design.h"
#include "files/atomic_file.h"

namespace bravik {

// The whole file for the section at point index `index` (1..81).
void WriteStationDxfFile(const HullDesign& d, int index, TextFileWriter& out);

}  // namespace bravik

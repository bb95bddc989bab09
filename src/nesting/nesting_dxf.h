#pragma once
// The nesting layout as a DXF file in the style of the program's other DXF
// files (polylines only, numbered layers, metres): layer 1 the blanks and
// their joints, layer 2 the parts' cut outlines, layer 3 the labels.

#include <string>

#include "files/atomic_file.h"
#include "nesting/nesting_drawing.h"

namespace bravik {

void WriteNestingDxf(const NestingDrawing& drawing, const std::string& hullName, TextFileWriter& out);

}  // namespace bravik

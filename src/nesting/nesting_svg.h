#pragma once
// The nesting layout as an SVG picture: the same lines as the nesting DXF,
// drawn on the program's SVG surface, ten inches wide.

#include <string>

#include "nesting/nesting_drawing.h"

namespace bravik {

std::string NestingSvg(const NestingDrawing& drawing);

}  // namespace bravik

#pragma once
// Nesting a design from end to end, as the command line and the desktop
// program run it: the parts, the checked layout, the summary, and the
// nesting DXF file and (when asked) its SVG picture. Anything refused or
// failing throws BravikError before a file is written.

#include <string>
#include <vector>

#include "app/hull_design.h"
#include "nesting/layout.h"
#include "nesting/nest_part.h"
#include "nesting/nesting_summary.h"
#include "nesting/stock.h"

namespace bravik {

struct NestRequest {
    StockSettings stock;
    PartsChoice parts;
    std::string dxfPath;  // empty: no DXF file
    std::string svgPath;  // empty: no picture
};

struct NestResult {
    std::vector<NestPart> parts;
    Layout layout;
    NestingSummary summary;
    std::vector<std::string> lines;  // the summary as text
};

// Develops every panel on the way (the record's development tables hold the
// last one afterwards).
NestResult RunNesting(HullDesign& d, const NestRequest& request);

}  // namespace bravik

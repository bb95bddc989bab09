#pragma once
// The parts of the data dump that come straight from the design record:
// the design parameters, the bottom lines, the thickness and overlap data,
// the mass budget and the hydrostatics tables. Numbers at full precision.

#include <nlohmann/json_fwd.hpp>

#include "app/hull_design.h"
#include "export/lap_strake.h"

namespace bravik::cli {

// Every design parameter the project file holds, by its name in the record.
nlohmann::json DesignParametersJson(const HullDesign& d);

// The bottom panel's generator ends: {"keel": {"X", "Y", "Z"}, "chine": ...},
// points 0 to 83.
nlohmann::json BottomLinesJson(const HullDesign& d);

// Thicknesses (m), the construction chosen, and per line 1 to lastLine - 1 the
// lap widths and chine bevels (m) at points 0 to 82.
nlohmann::json OverlapJson(const HullDesign& d);

// A cut or developed outline: {"lower": [[x, y]...], "upper": [[x, y]...]}.
nlohmann::json OutlineJson(const PanelOutline& o);

// Every row of the mass budget with its area, mass and centre, and the totals.
nlohmann::json MassBudgetJson(const HullDesign& d);

// The hydrostatics inputs and the per-station tables of the last computation.
nlohmann::json HydrostaticsTablesJson(const HullDesign& d);

}  // namespace bravik::cli

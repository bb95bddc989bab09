#pragma once
// The computed design as JSON for scripts and spreadsheets.

#include <string>
#include <vector>

#include "accuracy/development_accuracy.h"
#include "app/hull_design.h"
#include "cli/nesting_dump.h"
#include "geometry/hydrostatics.h"

namespace bravik::cli {

// The last result of the hydrostatics screen, if it computed one.
struct HydroResult {
    bool computed = false;
    double volume = 0;          // m³
    double waterplaneArea = 0;  // m²
    double waterlineZ = 0;      // m, at X = 0
    int status = -1;
    int mode = 0;                     // 0 waterline for a displacement, 1 displacement under a waterline
    std::vector<TrimStep> trimSteps;  // every search the screen made, in order
};

// Writes the dump atomically. Develops every panel on the way (the
// development tables are working values, overwritten by every development).
// `accuracy` becomes the dump's developmentAccuracy; a nesting run, when
// given, adds its section.
void WriteDesignDump(const std::string& path, HullDesign& d, int definitionStage, const HydroResult& hydro,
                     const DevelopmentAccuracy& accuracy, const NestingRun* nesting = nullptr);

// The dump as text, for tests.
std::string DesignDumpText(HullDesign& d, int definitionStage, const HydroResult& hydro,
                           const DevelopmentAccuracy& accuracy, const NestingRun* nesting = nullptr);

}  // namespace bravik::cli

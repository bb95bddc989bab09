#pragma once
// The "nesting" section of the JSON dump: the settings, the sheets per
// thickness, every blank and part placement, and the joints across parts.

#include <nlohmann/json.hpp>

#include "nesting/nest_command.h"

namespace bravik::cli {

struct NestingRun {
    NestRequest request;
    NestResult result;
};

nlohmann::json NestingJson(const NestingRun& run);

}  // namespace bravik::cli

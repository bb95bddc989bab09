#pragma once
// The development accuracy report as JSON, for the data dump.

#include <nlohmann/json.hpp>

#include "accuracy/development_accuracy.h"

namespace bravik::cli {

nlohmann::json AccuracyJson(const DevelopmentAccuracy& report);

}  // namespace bravik::cli

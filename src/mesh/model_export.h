#pragma once
// Writes the hull model to a 3D file: the model is built and checked first,
// so a failing check ends in one clear error and no file; the file itself is
// written atomically, replacing any earlier one only when complete.

#include <optional>
#include <string>
#include <string_view>

#include "app/hull_design.h"
#include "mesh/hull_model.h"

namespace bravik {

enum class ModelFormat { stl, obj, glb };

// "stl", "obj" or "glb".
std::optional<ModelFormat> ModelFormatNamed(std::string_view name);

struct ModelReport {
    std::size_t triangles = 0;
    double volume = 0;  // enclosed volume of the model, mm³ (the material, for a shell)
};

ModelReport WriteHullModel(const HullDesign& d, ModelFormat format, const ModelOptions& o, const std::string& path);

}  // namespace bravik

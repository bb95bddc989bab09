#pragma once
// The hull as a model to print or view: the mesh of the hull at a scale of
// 1:N in millimetres (metres in, millimetres out), solid or as a shell with
// walls of a given thickness, every point rounded to single precision as the
// 3D files store it, and checked closed, consistently oriented and outward
// before anything is written.

#include <string>
#include <vector>

#include "app/hull_design.h"
#include "mesh/mesh.h"

namespace bravik {

enum class ModelForm { solid, shell };

struct ModelOptions {
    ModelForm form = ModelForm::solid;
    double thickness = 2;  // shell wall, millimetres of the model
    double scale = 1;      // N of 1:N
};

// Reads "form=solid|shell", "thickness=MM" and "scale=1:N" (or "scale=N");
// anything else, or a value out of range, throws BravikError naming it.
ModelOptions ParseModelOptions(const std::vector<std::string>& words);

// Throws BravikError when the lines cannot make a model or the model fails
// its check (the message says what is wrong).
Mesh HullModel(const HullDesign& d, const ModelOptions& o);

}  // namespace bravik

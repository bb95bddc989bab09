/*
 * Turns command words into model options and builds the finished, checked mesh for a 3D file.
 * ParseModelOptions reads each key=value word in turn, so a later word overrides an earlier one.
 * HullModel goes from the hull mesh in metres to a mesh in model millimetres. It optionally makes
 * a shell, rounds every point to float and welds again. It then removes flat triangles and throws
 * unless CheckMesh finds the result sound.
 */
#include "mesh/hull_model.h"

#include <charconv>
#include <cmath>

#include "app/error.h"
#include "mesh/flat_triangles.h"
#include "mesh/hull_mesh.h"
#include "mesh/mesh_check.h"
#include "mesh/mesh_welder.h"
#include "mesh/shell_mesh.h"

namespace bravik {

namespace {

// A positive finite number, all of `text`.
bool PositiveNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    // from_chars accepts "inf" and "nan", which isfinite then rejects; empty text or trailing
    // characters such as "2mm" fail.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value) && value > 0;
}

}  // namespace

ModelOptions ParseModelOptions(const std::vector<std::string>& words) {
    ModelOptions o;
    for (const std::string& word : words) {
        const auto eq = word.find('=');
        const std::string key = word.substr(0, eq);
        // A word without '=' gets an empty value, so a bare "thickness" fails its number check,
        // and "form" or "form=cube" falls through to the unknown-option error.
        const std::string value = eq == std::string::npos ? "" : word.substr(eq + 1);
        if (key == "form" && (value == "solid" || value == "shell")) {
            o.form = value == "solid" ? ModelForm::solid : ModelForm::shell;
        } else if (key == "thickness") {
            if (!PositiveNumber(value, o.thickness) || o.thickness > 1000)
                throw BravikError("thickness must be a number of millimetres above 0 and at most 1000: \"" + value +
                                  "\"");
        } else if (key == "scale") {
            // Both "scale=1:50" and "scale=50" give scale 50.
            const std::string n = value.starts_with("1:") ? value.substr(2) : value;
            if (!PositiveNumber(n, o.scale) || o.scale > 1e6)
                throw BravikError("scale must be 1:N with N above 0 and at most 1000000: \"" + value + "\"");
        } else {
            throw BravikError("unknown model option \"" + word + "\" (form=solid|shell, thickness=MM, scale=1:N)");
        }
    }
    return o;
}

Mesh HullModel(const HullDesign& d, const ModelOptions& o) {
    // At scale 1:10 this is 100, so a 5 m hull comes out 500 mm long.
    const double mmPerMetre = 1000 / o.scale;
    Mesh m = Reweld(BuildHullMesh(d), [&](const Vec3& p) { return Vec3(p * mmPerMetre); });
    // The shell is made after scaling, so the thickness is in model millimetres.
    if (o.form == ModelForm::shell) m = ShellMesh(m, d.lastLine, DeckPanel(d), o.thickness);
    // What the files hold: single precision. Points that become one there are one vertex here.
    m = Reweld(m, [](const Vec3& p) { return Vec3(double(float(p.x())), double(float(p.y())), double(float(p.z()))); });
    // Rounding can make triangles degenerate, and CheckMesh would count them.
    RemoveFlatTriangles(m);
    const MeshCheck c = CheckMesh(m);
    if (!c.Sound()) throw BravikError("The 3D model was not written: " + c.Problem() + ".");
    return m;
}

}  // namespace bravik

// bravik-cli's 3D model exports (the hull as STL, OBJ or glTF binary) and
// the 3D view of the hull as an SVG picture.

#include <cstdio>
#include <vector>

#include "app/error.h"
#include "cli/session.h"
#include "files/atomic_file.h"
#include "mesh/hull_view.h"
#include "mesh/model_export.h"
#include "mesh/view_svg.h"

namespace bravik::cli {

void Session::ExportModel(const std::vector<std::string>& args) {
    const std::string& kind = args[0];
    if (args.size() < 2)
        throw BravikError("usage: export " + kind + " PATH [form=solid|shell] [thickness=MM] [scale=1:N]");
    RequireEnabled(screens_.board.fmenu_S_VRML, "export " + kind);
    // Options begin at the third argument, after the format name and the path.
    const ModelOptions options = ParseModelOptions(std::vector<std::string>(args.begin() + 2, args.end()));
    const ModelReport r = WriteHullModel(app_.design, *ModelFormatNamed(kind), options, args[1]);
    char volume[64];
    // The volume is divided by 1000 for the cm3 figure. %.6g prints at most six significant
    // digits.
    std::snprintf(volume, sizeof volume, "%.6g", r.volume / 1000);
    out_ << "export " << kind << ": " << args[1] << " (" << r.triangles << " triangles, closed, volume " << volume
         << " cm3)\n";
}

void Session::Draw3d(const std::vector<std::string>& args) {
    constexpr const char* usage = "usage: draw3d PATH.svg [view=profile|plan|body|perspective]";
    if (args.empty() || args.size() > 2) throw BravikError(usage);
    // With no second argument the picture shows the perspective view. A given view must match one
    // of the four "view=" words exactly.
    ViewPreset preset = ViewPreset::perspective;
    if (args.size() == 2) {
        const std::string& v = args[1];
        if (v == "view=profile")
            preset = ViewPreset::profile;
        else if (v == "view=plan")
            preset = ViewPreset::plan;
        else if (v == "view=body")
            preset = ViewPreset::bodyPlan;
        else if (v != "view=perspective")
            throw BravikError(usage);
    }
    RequireEnabled(screens_.board.fmenu_S_VRML, "draw3d");
    // A waterline is drawn only after the hydrostatics screen has a result. It uses that result's
    // z and the design's pitch angle.
    std::optional<WaterPlane> water;
    if (screens_.hydro.lastResult) water = WaterPlane{screens_.hydro.lastResult->z, app_.design.pitchAngle};
    // The same width and height go to the projection and to the SVG, so the projected scene fills
    // the picture.
    constexpr int kWidth = 1200, kHeight = 800;
    const HullScene scene = MakeHullScene(app_.design, water);
    WriteFileAtomically(args[0], ViewSvg(ProjectScene(scene, PresetCamera(preset), kWidth, kHeight), kWidth, kHeight));
    out_ << "draw3d: " << args[0] << '\n';
}

}  // namespace bravik::cli

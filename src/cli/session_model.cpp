// bravik-cli's 3D model exports: the hull as STL, OBJ or glTF binary.

#include <cstdio>
#include <vector>

#include "app/error.h"
#include "cli/session.h"
#include "mesh/model_export.h"

namespace bravik::cli {

void Session::ExportModel(const std::vector<std::string>& args) {
    const std::string& kind = args[0];
    if (args.size() < 2)
        throw BravikError("usage: export " + kind + " PATH [form=solid|shell] [thickness=MM] [scale=1:N]");
    RequireEnabled(board_.fmenu_S_VRML, "export " + kind);
    const ModelOptions options = ParseModelOptions(std::vector<std::string>(args.begin() + 2, args.end()));
    const ModelReport r = WriteHullModel(app_.design, *ModelFormatNamed(kind), options, args[1]);
    char volume[64];
    std::snprintf(volume, sizeof volume, "%.6g", r.volume / 1000);
    out_ << "export " << kind << ": " << args[1] << " (" << r.triangles << " triangles, closed, volume " << volume
         << " cm3)\n";
}

}  // namespace bravik::cli

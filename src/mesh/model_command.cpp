/*
 * Saves the hull model to a file whose name decides its format: STL, OBJ or binary glTF.
 * SaveHullModel asks for a file with the proposed format first in the filter. It takes the format
 * from the title's extension regardless of case, or adds the proposed extension to a name with
 * none. It refuses any other extension with a message in the application's language. It then
 * renames the hull after the title and writes through the export machinery, returning the format
 * written or nothing.
 */
#include "mesh/model_command.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "app/program_name.h"
#include "commands/export_command.h"
#include "files/data_file_names.h"

namespace bravik {

namespace {

constexpr const char* kFailureTitle = " - Saving 3D model";

struct FormatEntry {
    ModelFormat format;
    const char* filter;  // "Description|*.ext"
    const char* extension;
};
// This one table drives the filter, the extension lookup and the recognition of names, so a format
// added here is handled by all three.
constexpr std::array<FormatEntry, 3> kFormats = {{
    {ModelFormat::stl, "STL (*.stl)|*.stl", ".stl"},
    {ModelFormat::obj, "OBJ (*.obj)|*.obj", ".obj"},
    {ModelFormat::glb, "glTF binary (*.glb)|*.glb", ".glb"},
}};

// The dialog's filter, the proposed type first.
std::string Filter(ModelFormat proposed) {
    std::string filter;
    // With obj proposed the result is "OBJ (*.obj)|*.obj|STL (*.stl)|*.stl|glTF binary
    // (*.glb)|*.glb".
    auto add = [&](const FormatEntry& e) { filter += (filter.empty() ? "" : "|") + std::string(e.filter); };
    for (const FormatEntry& e : kFormats)
        if (e.format == proposed) add(e);
    for (const FormatEntry& e : kFormats)
        if (e.format != proposed) add(e);
    return filter;
}

// The extension of a file name: from its last point, when that point is not the first character.
std::string Extension(const std::string& fileName) {
    const auto dot = fileName.rfind('.');
    // "a.b.obj" gives ".obj", while "hull" and ".stl" give "", so a name starting with a dot
    // counts as having no extension.
    return dot == std::string::npos || dot == 0 ? "" : fileName.substr(dot);
}

}  // namespace

std::string ModelFormatExtension(ModelFormat f) {
    for (const FormatEntry& e : kFormats)
        if (e.format == f) return e.extension;
    return "";
}

std::optional<ModelFormat> ModelFormatOfFile(const std::string& fileName) {
    std::string ext = Extension(fileName);
    // Lower-casing lets "HULL.STL" match ".stl".
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const FormatEntry& e : kFormats)
        if (ext == e.extension) return e.format;
    return std::nullopt;
}

std::optional<ModelFormat> SaveHullModel(Application& app, Ui& ui, Dialogs& dialogs, const ModelOptions& options,
                                         ModelFormat proposed) {
    HullDesign& d = app.design;
    const auto choice = AskExportFile(
        ui, dialogs, {"", Filter(proposed), "Bravik2000", FileNamePart(d.hullName) + ModelFormatExtension(proposed)},
        kFailureTitle);
    if (!choice) return std::nullopt;
    std::string path = choice->path, title = choice->fileTitle;
    std::optional<ModelFormat> format = ModelFormatOfFile(title);
    // "hull" with glb proposed becomes "hull.glb"; "hull.txt" has an extension that matches no
    // format, so it keeps no format and is refused below.
    if (!format && Extension(title).empty()) {
        format = proposed;
        path += ModelFormatExtension(proposed);
        title += ModelFormatExtension(proposed);
    }
    if (!format) {
        dialogs.MessageBox(MessageKind::error,
                           app.Text("Le modèle 3D n'a pas été écrit : le nom du fichier doit finir par .stl, .obj "
                                    "ou .glb (« ",
                                    "The 3D model was not written: the file name must end in .stl, .obj or .glb (\"") +
                               title + app.Text(" »).", "\")."),
                           std::string(kProgramName) + kFailureTitle);
        return std::nullopt;
    }
    // The hull name follows the chosen title before writing and stays changed whatever the
    // export's outcome.
    d.hullName = HullNameFromFileTitle(title);
    // The model is built and written only inside AttemptExport, whose false result makes this
    // return nothing.
    const bool written = AttemptExport(ui, dialogs, kFailureTitle, [&] { WriteHullModel(d, *format, options, path); });
    if (!written) return std::nullopt;
    return format;
}

}  // namespace bravik

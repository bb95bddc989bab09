/*
 * The VRML command asks for a .WRL file through AskHullLinesFile and hands its path to VRML2,
 * which writes the whole design with WriteVrml.
 */
#include "commands/vrml_command.h"

#include "commands/export_command.h"
#include "export/vrml.h"

namespace bravik {

void VRML2(Application& app, Ui& ui, Dialogs& dialogs, const std::string& file) {
    WriteExportFile(ui, dialogs, file, " - Saving Hull VRML2",
                    [&](TextFileWriter& out) { WriteVrml(app.design, out); });
}

void fmenu_S_VRML_Click(Application& app, dessin& /*board*/, Ui& ui, Dialogs& dialogs) {
    HullDesign& d = app.design;
    const auto choice =
        AskHullLinesFile(ui, dialogs, d, {"", "VRML (*.WRL)|*.WRL", "Bravik2000", ""}, ".WRL", " - Saving Hull VRML2");
    if (!choice) return;
    // Text2 is not refreshed here, unlike the DXF and XYZ commands.
    VRML2(app, ui, dialogs, choice->path);
}

}  // namespace bravik

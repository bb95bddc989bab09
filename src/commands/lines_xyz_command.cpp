/*
 * Asks for an .XYZ file through AskHullLinesFile, shows the hull name in Text2, then writes the
 * lines with WriteLinesXyz, which also takes the application's language.
 */
#include "commands/lines_xyz_command.h"

#include "commands/export_command.h"
#include "export/lines_xyz.h"

namespace bravik {

void fmenu_S_XYZ_Click(Application& app, dessin& board, Ui& ui, Dialogs& dialogs) {
    HullDesign& d = app.design;
    const auto choice =
        AskHullLinesFile(ui, dialogs, d, {"", "Lines (*.XYZ)|*.XYZ", "Bravik2000", ""}, ".XYZ", " - Saving Hull XYZ");
    if (!choice) return;
    board.Text2.text = d.hullName;
    // The result of WriteExportFile is ignored, so unlike the DXF commands the focus is not moved
    // after a save.
    WriteExportFile(ui, dialogs, choice->path, " - Saving Hull XYZ",
                    [&](TextFileWriter& out) { WriteLinesXyz(d, app.Language, out); });
}

}  // namespace bravik

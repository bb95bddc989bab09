/*
 * Both Lines DXF menu commands share one helper. It asks for a .DXF file through AskHullLinesFile,
 * shows the hull name in Text2 and writes the file through WriteExportFile. The only differences
 * between the two commands are the dialog and error titles and the writer, WriteLines2dDxf or
 * WriteLines3dDxf, passed in as a function pointer.
 */
#include "commands/lines_dxf_commands.h"

#include "commands/export_command.h"
#include "export/lines_dxf.h"

namespace bravik {

namespace {

void SaveLinesDxf(Application& app, dessin& board, Ui& ui, Dialogs& dialogs, const char* dialogTitle,
                  const char* failureTitle, void (*writeFile)(const HullDesign&, TextFileWriter&)) {
    HullDesign& d = app.design;
    const auto choice = AskHullLinesFile(
        ui, dialogs, d, {std::string(kProgramName) + dialogTitle, "Lines (*.DXF)|*.DXF", "", ""}, ".DXF", failureTitle);
    if (!choice) return;
    // Text2 is refreshed from d.hullName only after a file was chosen; a cancelled dialog returns
    // above and leaves the box as it was.
    board.Text2.text = d.hullName;
    // Focus moves to the Cancel button only when WriteExportFile reports success.
    if (WriteExportFile(ui, dialogs, choice->path, failureTitle, [&](TextFileWriter& out) { writeFile(d, out); }))
        ui.SetFocus(Form::dessin, ControlId::Cancel);
}

}  // namespace

void fmenu_S_DXF2D_Click(Application& app, dessin& board, Ui& ui, Dialogs& dialogs) {
    SaveLinesDxf(app, board, ui, dialogs, " - Save hull lines as 2D DXF file", " - Saving Hull line 2D DXF",
                 WriteLines2dDxf);
}

void fmenu_S_DXF3D_Click(Application& app, dessin& board, Ui& ui, Dialogs& dialogs) {
    SaveLinesDxf(app, board, ui, dialogs, " - Save hull lines as 3D DXF file", " - Saving Hull line 3D DXF",
                 WriteLines3dDxf);
}

}  // namespace bravik

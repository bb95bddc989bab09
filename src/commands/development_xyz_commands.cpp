/*
 * Runs the development XYZ export, one file per panel. Each writer builds its default name from
 * ExportFileBase and a suffix, asks through the shared ExportBatch, and stages the file's content.
 * Plank and deck writers give the focus back to the board's Cancel when their file is staged.
 * Transom and bow writers do not. fmenu_SD_XYZ_Click calls them in order and commits the batch
 * once at the end.
 */
#include "commands/development_xyz_commands.h"

#include "app/number_pattern.h"
#include "commands/export_command.h"
#include "export/developed_panel.h"
#include "export/development_xyz.h"
#include "geometry/plate_development.h"

namespace bravik {

namespace {

// The title is the program name followed by `title`. The starting folder is left empty.
FileDialogRequest Request(const char* title, const char* filter, const std::string& name) {
    return {std::string(kProgramName) + title, filter, "", name};
}

}  // namespace

void WritePlankXyz(Application& app, Ui& ui, ExportBatch& batch, int k) {
    const HullDesign& d = app.design;
    // The plank number goes into the name through the "0" pattern, after "_P". The same name also
    // goes to the file writer.
    const std::string name = ExportFileBase(d.hullName) + "_P" + FormatNumber(k, "0") + ".XYZ";
    if (batch.Save(Request(" - Save developed plank as XYZ file", "Plank (*_P*.XYZ)|*.XYZ", name),
                   " - Saving Development Plank_XYZ", [&](TextFileWriter& out) { WritePlankXyzFile(d, k, name, out); }))
        ui.SetFocus(Form::dessin, ControlId::Cancel);
}

void WriteDeckXyz(Application& app, Ui& ui, ExportBatch& batch, int v) {
    const HullDesign& d = app.design;
    const std::string name = ExportFileBase(d.hullName) + "_D" + FormatNumber(v, "0") + ".XYZ";
    if (batch.Save(Request(" - Save developed deck as XYZ file", "Deck (*_P*.XYZ)|*.XYZ", name),
                   " - Saving Development Deck_XYZ", [&](TextFileWriter& out) { WriteDeckXyzFile(d, v, name, out); }))
        ui.SetFocus(Form::dessin, ControlId::Cancel);
}

// Unlike the plank and deck writers, this one moves no focus after staging.
void WriteTransomXyz(Application& app, ExportBatch& batch) {
    const HullDesign& d = app.design;
    const std::string name = ExportFileBase(d.hullName) + "_TR.XYZ";
    batch.Save(Request(" - Save Transom as XYZ file", "Transom (*_TR.XYZ)|*.XYZ", name), " - Saving transom XYZ",
               [&](TextFileWriter& out) { WriteTransomXyzFile(d, name, out); });
}

void WriteBowPlateXyz(Application& app, ExportBatch& batch) {
    const HullDesign& d = app.design;
    const std::string name = ExportFileBase(d.hullName) + "_BOW.XYZ";
    batch.Save(Request(" - Save bow plate as XYZ file", "Bow (*_BOW.XYZ)|*.XYZ", name), " - Saving bow XYZ",
               [&](TextFileWriter& out) { WriteBowPlateXyzFile(d, name, out); });
}

void fmenu_SD_XYZ_Click(Application& app, dessin& board, Ui& ui, Dialogs& dialogs) {
    // Each panel's writer shows the hourglass while it works and restores the
    // pointer before any message, so none is held over the whole sequence.
    // The files replace their targets together once every one is built.
    HullDesign& d = app.design;
    ExportBatch batch(ui, dialogs);
    WritePlankXyz(app, ui, batch, 0);
    if (board.definitionStage != 0) {
        // For example, with lastLine 4 the files are planks 0 to 3 and decks 1 to 4, then the
        // transom.
        for (int k = 1; k <= d.lastLine - 1; ++k) WritePlankXyz(app, ui, batch, k);
        for (int v = 1; v <= d.lastLine; ++v) WriteDeckXyz(app, ui, batch, v);
        // The transom, and the bow plate below, are developed just before their own files are
        // built, after the earlier dialogs.
        DevelopTransom(d);
        WriteTransomXyz(app, batch);
        if (EndsOnBowPlate(d)) {
            DevelopBowPlate(d);
            WriteBowPlateXyz(app, batch);
        }
    } else {
        // With stage 0, the files are only plank 0 and deck 1.
        WriteDeckXyz(app, ui, batch, 1);
    }
    batch.Commit();
}

}  // namespace bravik

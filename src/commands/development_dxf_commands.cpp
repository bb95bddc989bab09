/*
 * Runs the development DXF export. After the overlap screen closes, a planks file and a decks file
 * are each asked for and built into one ExportBatch. Both are written together in Commit. Which
 * planks and decks are included depends on the board's definition stage.
 */
#include "commands/development_dxf_commands.h"

#include "commands/export_command.h"
#include "export/developed_panel.h"
#include "export/development_dxf.h"
#include "geometry/plate_development.h"

namespace bravik {

void WritePlanksDxf(Application& app, Ui& ui, ExportBatch& batch, int lastPlank, bool lapStrake) {
    const HullDesign& d = app.design;
    if (batch.Save({std::string(kProgramName) + " - Save developed plank as DXF file", "Plank (*_PLANK.DXF)|*.DXF", "",
                    ExportFileBase(d.hullName) + "_PLANK.DXF"},
                   " - Saving plank development DXF",
                   [&](TextFileWriter& out) { WritePlanksDxfFile(d, lastPlank, lapStrake, out); }))
        ui.SetFocus(Form::dessin, ControlId::Cancel);
}

void WriteDecksDxf(Application& app, Ui& ui, ExportBatch& batch, int lastDeck) {
    const HullDesign& d = app.design;
    if (batch.Save({std::string(kProgramName) + " - Save developed plank as DXF file", "Plank (*_DECK.DXF)|*.DXF", "",
                    ExportFileBase(d.hullName) + "_DECK.DXF"},
                   " - Saving deck development DXF", [&](TextFileWriter& out) { WriteDecksDxfFile(d, lastDeck, out); }))
        ui.SetFocus(Form::dessin, ControlId::Cancel);
}

void fmenu_SD_DXF_Click(Application& app, dessin& board, Ui& ui, Dialogs& dialogs) {
    HullDesign& d = app.design;
    ui.Show(Form::overlap1, true);
    // overlap1 is shown modally, so overlapChoice already holds its exit choice here. A zero means
    // the user cancelled, and nothing is asked for.
    if (d.overlapChoice == 0) return;
    const bool lapStrake = d.overlapChoice == 2;
    ExportBatch batch(ui, dialogs);
    // At a nonzero stage, the transom and, on a bow plate, the bow plate are developed before the
    // files are built. The last plank is lastLine - 1 and the last deck is lastLine.
    if (board.definitionStage != 0) {
        DevelopTransom(d);
        if (EndsOnBowPlate(d)) DevelopBowPlate(d);
        WritePlanksDxf(app, ui, batch, d.lastLine - 1, lapStrake);
        WriteDecksDxf(app, ui, batch, d.lastLine);
    } else {
        // At stage 0 only plank 0 and deck 1 are written.
        WritePlanksDxf(app, ui, batch, 0, lapStrake);
        WriteDecksDxf(app, ui, batch, 1);
    }
    batch.Commit();
}

}  // namespace bravik

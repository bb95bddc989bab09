/*
 * Saves a single station as DXF. The menu command first runs a draw-station step, by default the
 * board's DessCouple_Click, which sets stationIndex. WriteStationDxf then writes that station
 * through SaveExportFile, suggesting a name built from the hull name and the station number.
 */
#include "commands/station_dxf_command.h"

#include "app/number_pattern.h"
#include "commands/export_command.h"
#include "export/station_dxf.h"

namespace bravik {

void WriteStationDxf(Application& app, Ui& ui, Dialogs& dialogs, int index) {
    const HullDesign& d = app.design;
    // The number is padded to two digits: index 5 gives the suggested name base_STAT_05.DXF, where
    // base comes from ExportFileBase(hullName).
    SaveExportFile(ui, dialogs,
                   {std::string(kProgramName) + " - Save current station as DXF file", "Station (*.DXF)|*.DXF", "",
                    ExportFileBase(d.hullName) + "_STAT_" + FormatNumber(index, "00") + ".DXF"},
                   " - Saving current station DXF", [&](TextFileWriter& out) { WriteStationDxfFile(d, index, out); });
}

void fmenu_Station_DXF_Click(Application& app, dessin& board, Ui& ui, Dialogs& dialogs) {
    fmenu_Station_DXF_Click(app, board, ui, dialogs, [&board] { board.DessCouple_Click(); });
}

void fmenu_Station_DXF_Click(Application& app, dessin& /*board*/, Ui& ui, Dialogs& dialogs,
                             const std::function<void()>& drawStation) {
    // An empty function skips drawing, and stationIndex is then whatever the last draw left.
    if (drawStation) drawStation();
    WriteStationDxf(app, ui, dialogs, app.design.stationIndex);
}

}  // namespace bravik

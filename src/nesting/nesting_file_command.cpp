/*
 * Runs File ▸ Save ▸ Nesting DXF. The stock is checked first, then the thickness and overlap
 * screen confirms the request, then the save dialog writes the drawing built from a nesting run.
 */
#include "nesting/nesting_file_command.h"

#include <exception>

#include "commands/export_command.h"
#include "nesting/nesting_dxf.h"
#include "nesting/nesting_error.h"

namespace bravik {

namespace {

constexpr const char* kFailureTitle = " - Saving nesting DXF";

}  // namespace

std::optional<NestRequest> ConfirmNestRequest(Application& app, const dessin& board, Ui& ui,
                                              const NestingSettings& settings) {
    ui.Show(Form::overlap1, true);
    // An exit choice of 0 on that screen means the screen was cancelled.
    if (app.design.overlapChoice == 0) return std::nullopt;
    NestRequest request;
    request.stock = settings.stock;
    request.parts.decks = settings.decks;
    // Unless the settings fix the cut, exit choice 2 means lap strake.
    request.parts.lapStrake = settings.lapStrake.value_or(app.design.overlapChoice == 2);
    // Definition stage 0 means only the bottom is defined, so no side parts are collected.
    request.parts.sidesDefined = board.definitionStage != 0;
    return request;
}

NestingDrawing NestedDrawing(HullDesign& d, const NestRequest& request) {
    // Both file paths are cleared, so the run names no file and only its parts and layout are
    // used.
    NestRequest noFiles = request;
    noFiles.dxfPath.clear();
    noFiles.svgPath.clear();
    const NestResult result = RunNesting(d, noFiles);
    return DrawLayout(result.parts, result.layout, request.stock);
}

bool SaveNestingDrawing(Application& app, Ui& ui, Dialogs& dialogs, const std::function<NestingDrawing()>& build) {
    HullDesign& d = app.design;
    const FileDialogRequest request{
        std::string(kProgramName) + app.Text(" - Enregistrer l'imbrication sur feuilles en fichier DXF",
                                             " - Save nesting on sheets as DXF file"),
        app.Text("Imbrication (*_NEST.DXF)|*.DXF", "Nesting (*_NEST.DXF)|*.DXF"), "",
        ExportFileBase(d.hullName) + "_NEST.DXF"};
    return SaveExportFile(ui, dialogs, request, kFailureTitle,
                          [&](TextFileWriter& out) { WriteNestingDxf(build(), d.hullName, out); });
}

void SaveNestingDxf(Application& app, const dessin& board, Ui& ui, Dialogs& dialogs, const NestingSettings& settings) {
    try {
        ValidateStock(settings.stock);
    } catch (const std::exception& e) {
        dialogs.MessageBox(MessageKind::error, MessageIn(e, app.Language), std::string(kProgramName) + kFailureTitle);
        return;
    }
    const std::optional<NestRequest> request = ConfirmNestRequest(app, board, ui, settings);
    if (!request) return;
    SaveNestingDrawing(app, ui, dialogs, [&] {
        try {
            // NestingError keeps English in what(), so it is rethrown as a plain BravikError
            // holding the text in the program's language.
            return NestedDrawing(app.design, *request);
        } catch (const NestingError& e) {
            throw BravikError(e.In(app.Language));  // shown as the saving's failure
        }
    });
}

}  // namespace bravik

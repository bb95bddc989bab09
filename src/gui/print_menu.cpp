/*
 * Binds each Print menu entry of the board to a call that runs one print function through Print,
 * on a job from the DesktopPrinter held here. Print names the document after the hull and asks the
 * printer for a job in the wanted orientation. It then runs the print on that job and turns a
 * missing printer or a BravikError into one error message box. The calibration window is made on
 * first use. Printer setup only names the documents and opens the printer's setup.
 */
#include "gui/print_menu.h"

#include <memory>
#include <string>

#include "app/error.h"
#include "app/program_name.h"
#include "files/data_file_names.h"
#include "gui/board_window.h"
#include "gui/calibration_dialog.h"
#include "gui/desktop_program.h"
#include "print/print_commands.h"

namespace bravik::gui {

// Made a QObject child of the board, so Qt deletes the menu with the board window.
PrintMenu::PrintMenu(DesktopProgram& program, BoardWindow& board) : QObject(&board), program_(program), board_(board) {
    setObjectName(QStringLiteral("PrintMenu"));
    Application& app = program.App();
    dessin& d = program.Board();
    DesktopProgram& ui = program;
    // Each entry prints in the default orientation; the lambdas below capture the application,
    // board and program by reference, so those must outlive the menu.
    auto bind = [this](const char* name, std::function<void(bravik::Printer&)> print) {
        board_.Bind(name, [this, p = std::move(print)] { Print(p); });
    };
    bind("fmenu_P_Data", [&app](bravik::Printer& p) { fmenu_P_Data_Click(app, p); });
    bind("fmenu_P_Dessin", [&app, &d, &ui](bravik::Printer& p) { fmenu_P_Dessin_Click(app, d, ui, p); });
    bind("fmenu_P_Develop", [&app, &d, &ui](bravik::Printer& p) { fmenu_P_Develop_Click(app, d, ui, p); });
    bind("fmenu_P_Station", [&app, &d, &ui](bravik::Printer& p) { fmenu_P_Station_Click(app, d, ui, p); });
    bind("fmenu_P_Tout", [&app, &d, &ui](bravik::Printer& p) { fmenu_P_Tout_Click(app, d, ui, p); });
    bind("fmenu_P_Templates", [&app, &d, &ui](bravik::Printer& p) { fmenu_P_Templates_Click(app, d, ui, p); });
    board.Bind("fmenu_P_Calibrate", [this] { Calibration().Open(); });
    // Every print has a document of its own and sets its own font: Printer
    // setup has no document to end, it only chooses the printer.
    board.Bind("fmenu_PSetup", [this] {
        NameDocuments();
        printer_.Setup(&board_);
    });
}

bool PrintMenu::Print(const std::function<void(bravik::Printer&)>& print,
                      std::optional<QPageLayout::Orientation> orientation) {
    const Application& app = program_.App();
    std::string failure;
    {
        // The busy pointer and the job live in this block only, so both are gone before any
        // message box opens.
        BusyPointer busy(program_);
        std::unique_ptr<QtPrinter> job;
        try {
            NameDocuments();
            // A null job means no printer is chosen; that case ends in a message, not an
            // exception.
            job = printer_.Job(orientation);
            if (job)
                print(*job);
            else
                failure = app.Text(
                    "Aucune imprimante n'est choisie : choisir une imprimante, ou un fichier PDF, "
                    "dans Choix imprimante.",
                    "No printer is chosen: choose a printer, or a PDF file, in Printer setup.");
        } catch (const BravikError& e) {
            // The job is abandoned only when one was started; a failure before it exists just
            // records the message.
            if (job) job->Abandon();
            failure = e.what();
        }
    }
    if (failure.empty()) return true;
    // The title is the program's name followed by " - Printing" in the interface language.
    program_.MessageBox(MessageKind::error, failure,
                        std::string(kProgramName) + app.Text(" - Impression", " - Printing"));
    return false;
}

// Print jobs and the PDF file the dialog proposes carry the hull's name.
void PrintMenu::NameDocuments() {
    const std::string& hull = program_.App().design.hullName;
    // Without a hull name the documents carry the program's name instead.
    printer_.SetDocumentName(hull.empty() ? std::string(kProgramName) : FileNamePart(hull));
}

CalibrationDialog& PrintMenu::Calibration() {
    // Made once, on the first request; later calls return the same window.
    if (!calibration_) calibration_ = new CalibrationDialog(program_, *this, &board_);
    return *calibration_;
}

// Not kept anywhere: the board, as its Qt parent, owns and deletes it.
void InstallPrinting(DesktopProgram& program, BoardWindow& board) { new PrintMenu(program, board); }

}  // namespace bravik::gui

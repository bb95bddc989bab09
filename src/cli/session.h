#pragma once
// The program as bravik-cli drives it: the same design record, drawing board
// and screen models as the desktop program, with the platform services
// answered from the script. Commands type into the same boxes and press the
// same buttons a person would.
//
// A definition screen is modal: the drawing board's button returns only when
// the screen is hidden. While a screen stays open after a refused
// validation, the following commands for the same screen type into it and
// press Validation again; any other command first presses Validation on it
// as it stands.

#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "accuracy/bend_allowance.h"
#include "accuracy/panel_verdict.h"
#include "app/application.h"
#include "app/dialogs.h"
#include "app/error.h"
#include "app/event_entry.h"
#include "app/ui.h"
#include "cli/design_dump.h"
#include "cli/print_request.h"
#include "cli/script_line.h"
#include "drawing/dessin.h"
#include "drawing/svg_surface.h"
#include "screens/screen_models.h"

namespace bravik::cli {

// The accuracy report's limits and bend table, as the last accuracy command
// set them.
struct AccuracySettings {
    AccuracyThresholds thresholds;
    BendAllowance allowance;
};

class Session : public Ui, public Dialogs {
public:
    // Results go to `out`, dialogs and messages to `log`.
    Session(std::ostream& out, std::ostream& log, bool keepGoing);

    // Runs the commands in order. Returns 0 when every command succeeded;
    // on the first failure writes one message naming the line to `log` and
    // returns 1.
    int Run(std::deque<ScriptLine> lines);

    Application& App() { return app_; }
    // How the print command makes its printer; without one it fails.
    void SetPrinterFactory(PrinterFactory factory) { printerFactory_ = std::move(factory); }
    void SetCalibrationStore(CalibrationStore store) { calibrationStore_ = std::move(store); }

    // ---- Ui ----------------------------------------------------------------
    void Beep() override;
    void SetMousePointer(MousePointer shape) override { pointer_ = shape; }
    MousePointer GetMousePointer() const override { return pointer_; }
    void Show(Form form, bool modal) override;
    void Hide(Form form) override;
    // The command line has no keyboard focus to move.
    void SetFocus(Form, ControlId) override {}
    void Refresh(Form) override {}
    void EndProgram() override { ended_ = true; }
    void EventFailed(std::string_view, const std::string& detail) override { eventFailure_ = detail; }

    // ---- Dialogs -----------------------------------------------------------
    std::optional<FileChoice> ShowOpen(const FileDialogRequest& request) override;
    std::optional<FileChoice> ShowSave(const FileDialogRequest& request) override;
    void MessageBox(MessageKind kind, const std::string& text, const std::string& title) override;
    bool PrinterSetup() override { return false; }

private:
    void Execute(const ScriptLine& line);
    void Start();

    // Commands.
    void DefinitionScreen(const ScriptLine& line, Form form, int button, const std::vector<std::string>& args);
    void TypeAndValidate(Form form, const std::vector<std::string>& args);
    void ReportValidation(Form form);
    // Why the screen refused a validation that corrected no box; empty otherwise.
    const std::string& Refusal(Form form) const;
    void Overlap(const std::vector<std::string>& args);
    void AnswerOverlapScreen();
    void OpenHydroScreens();
    void Hydro(const std::vector<std::string>& args);
    void Mass(const std::vector<std::string>& args);
    void Export(const std::vector<std::string>& args);
    void ExportModel(const std::vector<std::string>& args);
    void Draw3d(const std::vector<std::string>& args);
    void Station(const std::vector<std::string>& args);
    void Zoom(const std::vector<std::string>& args);
    void Pan(const std::vector<std::string>& args);
    void Name(const std::vector<std::string>& args);
    void Dump(const std::vector<std::string>& args);
    void Accuracy(const std::vector<std::string>& args);
    // Runs a command that writes a file; a failure to write is reported as
    // "COMMAND failed: Cannot write PATH: REASON".
    static void NamingTheCommand(const std::string& command, const std::function<void()>& run);
    void Nest(const std::vector<std::string>& args);
    void Print(const std::vector<std::string>& args);
    void CalibratePrinter(const std::vector<std::string>& args);
    void Draw(const std::vector<std::string>& args);
    void FileCommand(const std::string& what, const std::vector<std::string>& answers,
                     void (*command)(Application&, dessin&, Ui&, Dialogs&));

    // A definition screen shown modally: runs commands for it until it hides.
    void Load(Form form);
    void RunModal(Form form);
    void CloseOpenScreen();
    bool Visible(Form form) const { return visible_.count(form) != 0; }
    // Runs an event handler of the program through its event entry; a
    // handler that stopped on an exception fails the command with its text.
    template <class Handler>
    void Event(std::string_view name, Handler&& handler) {
        if (!RunEvent(app_, *this, name, std::forward<Handler>(handler))) throw BravikError(eventFailure_);
    }
    void RequireEnabled(const Control& entry, const std::string& what) const;
    std::optional<FileChoice> Answer(const char* kind, const FileDialogRequest& request);

    std::ostream& out_;
    std::ostream& log_;
    bool keepGoing_;

    Application app_;
    SvgSurface plan1_;
    ScreenModels screens_;

    std::deque<ScriptLine> source_;      // commands not run yet
    std::string where_;                  // place of the command running now
    std::optional<ScriptLine> pending_;  // screen command waiting for its screen
    std::set<Form> loaded_;
    std::set<Form> visible_;
    std::string eventFailure_;              // what stopped the last failed event
    std::deque<std::string> answers_;       // file dialog answers of the command running now
    std::vector<std::string> written_;      // paths the command running now chose
    std::vector<std::string> failures_;     // failure message boxes of the command running now
    std::vector<std::string> overlapArgs_;  // answers of the next thickness and overlap screen
    MousePointer pointer_ = MousePointer::Default;
    HydroResult lastHydro_;
    AccuracySettings accuracy_;
    std::optional<NestingRun> lastNesting_;  // the last layout "nest" wrote, for the dump
    bool ended_ = false;
    PrinterFactory printerFactory_;
    CalibrationStore calibrationStore_;
};

}  // namespace bravik::cli

/*
 * Runs a script of commands against the desktop program's screens without a GUI. Run feeds each
 * line to Execute, which checks the arguments, types text into the screens' controls, fires their
 * handlers through Event and prints what the screens then show to out_; dialogs and messages go to
 * log_. The session serves as the screens' Ui and Dialogs: file dialogs are answered from
 * answers_, answered paths collect in written_ and error messages in failures_, all three reset
 * for each command. A definition screen shown modally enters RunModal, which can take further
 * script lines from source_ until the screen is hidden.
 */
#include "cli/session.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <ostream>
#include <utility>

#include "app/error.h"
#include "app/number_text.h"
#include "cli/box_fields.h"
#include "cli/design_dump.h"
#include "cli/nest_options.h"
#include "cli/number_scanner.h"
#include "commands/development_dxf_commands.h"
#include "commands/development_xyz_commands.h"
#include "commands/lines_dxf_commands.h"
#include "commands/lines_xyz_command.h"
#include "commands/project_commands.h"
#include "commands/station_dxf_command.h"
#include "commands/vrml_command.h"
#include "export/development_dxf.h"
#include "export/development_xyz.h"
#include "export/lines_dxf.h"
#include "export/lines_xyz.h"
#include "export/station_dxf.h"
#include "export/vrml.h"
#include "files/data_file_names.h"
#include "geometry/hydrostatics.h"
#include "nesting/nesting_file_command.h"

namespace bravik::cli {

namespace {

// The desktop program's screen, as the command-line front end pretends it to be.
constexpr ScreenSize kScreen{28800, 16200};
// The size of plan1_; Pan also starts its drag at half these, (13500, 6500).
constexpr double kPlanWidth = 27000, kPlanHeight = 13000;  // twips of the drawing surface

// Maps a screen command to its form and to its index among the board's Command1 buttons. std::map
// iterates alphabetically, so CloseOpenScreen visits autoplank, bottom, planks in that order.
const std::map<std::string, std::pair<Form, int>> kScreenCommands = {
    {"bottom", {Form::bouchain1, 0}},
    {"planks", {Form::bouchain2, 1}},
    {"autoplank", {Form::bouchain3, 2}},
};

// The three named colours print by name; any other value is split into bytes, lowest first, so
// 0x00FF8000 prints as RGB(0, 128, 255).
std::string ColourName(Colour c) {
    if (c == kWhite) return "white";
    if (c == kYellow) return "yellow";
    if (c == kOrange) return "orange";
    char buf[32];
    std::snprintf(buf, sizeof buf, "RGB(%u, %u, %u)", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return buf;
}

}  // namespace

Session::Session(std::ostream& out, std::ostream& log, bool keepGoing)
    : out_(out),
      log_(log),
      keepGoing_(keepGoing),
      plan1_(kPlanWidth, kPlanHeight),
      screens_(app_, *this, *this, plan1_) {}

// ---- Running a script ---------------------------------------------------------

void Session::Start() {
    // As the program starts: the start screen loads the defaults in English
    // and loads the other windows; then "Create a hull".
    screens_.start.LoadOtherForms = [this] {
        // Load skips windows already loaded, so the start screen may call this more than once.
        for (Form form : {Form::dessin, Form::bouchain1, Form::bouchain2}) Load(form);
    };
    // LoadOtherForms is set before the first event so it is in place whenever the start screen
    // calls it.
    Event("menu2.Form_Load", [this] { Load(Form::menu2); });
    Event("menu2.Create_Click", [this] { screens_.start.Create_Click(); });
}

// where_ starts as "start" so a failure inside Start is reported there. Lines are taken one at a
// time because RunModal may pop further lines from source_ for an open screen. Any exception ends
// the script: it is logged with the place of the line being run and Run returns 1. It returns 0
// when the lines run out or ended_ is set.
int Session::Run(std::deque<ScriptLine> lines) {
    source_ = std::move(lines);
    try {
        where_ = "start";
        Start();
        while (!source_.empty() && !ended_) {
            ScriptLine line = std::move(source_.front());
            source_.pop_front();
            Execute(line);
        }
    } catch (const std::exception& e) {
        log_ << "bravik-cli: " << where_ << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

// answers_, written_ and failures_ hold only the current command's dialogs and messages.
// words.at(0) throws for a line with no words, which Run reports as a failure.
void Session::Execute(const ScriptLine& line) {
    where_ = line.where;
    answers_.clear();
    written_.clear();
    failures_.clear();
    const std::string& cmd = line.words.at(0);
    const std::vector<std::string> args(line.words.begin() + 1, line.words.end());

    // Screen commands skip the closing below: DefinitionScreen itself decides whether an open
    // screen takes the line or is validated first.
    if (auto s = kScreenCommands.find(cmd); s != kScreenCommands.end()) {
        DefinitionScreen(line, s->second.first, s->second.second, args);
        return;
    }
    // language, dump and draw leave an open definition screen as it is. Any other command first
    // runs that screen to validation, which may consume following screen lines.
    if (cmd != "language" && cmd != "dump" && cmd != "draw") CloseOpenScreen();

    if (cmd == "new") {
        if (!args.empty()) throw BravikError("new takes no arguments");
        FileCommand("new", {}, fmenu_New_Click);
    } else if (cmd == "open") {
        if (args.size() != 1) throw BravikError("usage: open PATH");
        FileCommand("open", args, fmenu_Open_Click);
    } else if (cmd == "save") {
        if (args.size() != 1) throw BravikError("usage: save PATH");
        FileCommand("save", args, fmenu_S_Data_Click);
    } else if (cmd == "language") {
        if (args.size() != 1 || (args[0] != "fr" && args[0] != "en")) throw BravikError("usage: language fr|en");
        // Index 0 picks French, 1 English.
        Event("menu2.Langue1_Click", [&] { screens_.start.Langue1_Click(args[0] == "fr" ? 0 : 1); });
        Event("dessin.Form_Activate", [this] { screens_.board.Form_Activate(); });
        out_ << "language: " << (args[0] == "fr" ? "Français" : "English") << '\n';
    } else if (cmd == "name") {
        Name(args);
    } else if (cmd == "overlap") {
        Overlap(args);
    } else if (cmd == "redraw") {
        if (!args.empty()) throw BravikError("redraw takes no arguments");
        // Throws when the board's Redraw entry is disabled, so the command fails where a greyed
        // menu item would refuse a click.
        RequireEnabled(screens_.board.dessine, "Redraw");
        Event("dessin.dessine_Click", [this] { screens_.board.dessine_Click(); });
        out_ << "redraw: done\n";
    } else if (cmd == "station") {
        Station(args);
    } else if (cmd == "develop") {
        if (!args.empty()) throw BravikError("develop takes no arguments");
        RequireEnabled(screens_.board.Developer, "Develop");
        Event("dessin.Developer_Click", [this] { screens_.board.Developer_Click(); });
        out_ << "develop: done\n";
    } else if (cmd == "zoom") {
        Zoom(args);
    } else if (cmd == "pan") {
        Pan(args);
    } else if (cmd == "full-view") {
        if (!args.empty()) throw BravikError("full-view takes no arguments");
        Event("dessin.Plan1_DblClick", [this] { screens_.board.Plan1_DblClick(); });
        out_ << "full-view: done\n";
    } else if (cmd == "hydro") {
        Hydro(args);
    } else if (cmd == "mass") {
        Mass(args);
    } else if (cmd == "export") {
        Export(args);
    } else if (cmd == "print") {
        // Wrapped so that a failure to write gets "print failed:" in front.
        NamingTheCommand("print", [&] { Print(args); });
    } else if (cmd == "calibrate-printer") {
        CalibratePrinter(args);
    } else if (cmd == "draw3d") {
        Draw3d(args);
    } else if (cmd == "draw") {
        Draw(args);
    } else if (cmd == "dump") {
        Dump(args);
    } else if (cmd == "accuracy") {
        Accuracy(args);
    } else if (cmd == "nest") {
        Nest(args);
    } else {
        throw BravikError("unknown command \"" + cmd + "\" (see bravik-cli --help)");
    }
}

// ---- Definition screens -------------------------------------------------------------

void Session::DefinitionScreen(const ScriptLine& line, Form form, int button, const std::vector<std::string>& args) {
    CheckScreenFields(form, args);  // a misspelt field fails before anything is pressed
    // pending_ holds the line so that CloseOpenScreen, if this same screen is still open, hands it
    // to RunModal as the fields to type; RunModal resets it when it takes it.
    pending_ = line;
    // A screen still open after a refused validation takes its own command;
    // another open screen is validated as it stands first.
    CloseOpenScreen();
    // The open screen took this line, so there is nothing left to click.
    if (!pending_) return;
    // If the click brings the screen up modally, RunModal takes pending_ as its first fields.
    RequireEnabled(screens_.board.Command1[button], ScreenTitle(form));
    Event("dessin.Command1_Click",
          [&] { screens_.board.Command1_Click(button); });  // returns when the screen is hidden
    // Cleared in case no screen took the line, so a stale line is never typed into a later screen.
    pending_.reset();
}

// Loops while the screen is shown. Each pass takes its fields from pending_ if it names this form,
// else from the next script line if that is a command for this form; otherwise it validates the
// screen as it stands with no fields. Without keepGoing_ any refusal throws at once. With it, a
// typed refusal waits for the next line, a second untyped refusal throws, and an untyped refusal
// with the script exhausted returns with the screen still open.
void Session::RunModal(Form form) {
    int refusedAsItStands = 0;
    while (Visible(form)) {
        std::vector<std::string> args;
        bool typed = false;
        // where_ follows the line taken, so an error names that line rather than the command that
        // opened the screen.
        if (pending_ && kScreenCommands.at(pending_->words[0]).first == form) {
            args.assign(pending_->words.begin() + 1, pending_->words.end());
            where_ = pending_->where;
            pending_.reset();
            typed = true;
        } else if (!source_.empty() && kScreenCommands.count(source_.front().words[0]) != 0 &&
                   kScreenCommands.at(source_.front().words[0]).first == form) {
            const ScriptLine next = std::move(source_.front());
            source_.pop_front();
            where_ = next.where;
            args.assign(next.words.begin() + 1, next.words.end());
            // A line taken straight from the script never went through DefinitionScreen, so its
            // field names are checked here.
            CheckScreenFields(form, args);
            typed = true;
        }
        TypeAndValidate(form, args);
        if (!Visible(form)) return;
        if (!keepGoing_) {
            const std::string& why = Refusal(form);
            throw BravikError("validation refused: " + (why.empty() ? "the corrected fields are shown above" : why));
        }
        // For example, with keepGoing_ set and no further lines for this screen, a refused screen
        // is validated as it stands; a second refusal of that kind throws instead of looping.
        if (!typed && ++refusedAsItStands >= 2)
            throw BravikError("the screen refuses its own corrections; give the fields explicitly");
        if (!typed && source_.empty()) return;
    }
}

void Session::CloseOpenScreen() {
    // Each visible definition screen is run to validation in map order; a refusal without
    // keepGoing_ throws out of whichever command triggered the closing.
    for (const auto& [cmd, screen] : kScreenCommands) {
        if (Visible(screen.first)) RunModal(screen.first);
    }
}

// Each argument is split into a name and a value by KeyValue. Any form other than the first two is
// handled as the autoplank screen.
void Session::TypeAndValidate(Form form, const std::vector<std::string>& args) {
    std::vector<std::pair<std::string, std::string>> fields;
    for (const auto& a : args) fields.push_back(KeyValue(a));
    if (form == Form::bouchain1) {
        TypeBottomFields(screens_.bottom, fields);
        Event("bouchain1.Valider_Click", [this] { screens_.bottom.Valider_Click(); });
    } else if (form == Form::bouchain2) {
        TypePlankFields(screens_.planks, fields);
        Event("bouchain2.Valider_Click", [this] { screens_.planks.Valider_Click(); });
    } else {
        TypeAutoPlankFields(screens_.autoPlanks, fields);
        Event("bouchain3.Valider_Click", [this] { screens_.autoPlanks.Valider_Click(); });
    }
    ReportValidation(form);
}

void Session::ReportValidation(Form form) {
    // A screen still shown after its validate handler has refused.
    const std::string name = form == Form::bouchain1 ? "bottom" : form == Form::bouchain2 ? "planks" : "autoplank";
    if (!Visible(form)) {
        out_ << name << ": accepted\n";
        return;
    }
    out_ << name << ": refused\n";
    if (!Refusal(form).empty()) out_ << "  " << Refusal(form) << '\n';
    for (const auto& field : CorrectedFields(form, screens_.bottom, screens_.planks, screens_.autoPlanks))
        out_ << "  " << field.name << " =" << (field.text.empty() || field.text[0] != ' ' ? " " : "") << field.text
             << " (" << ColourName(field.colour) << ")\n";
}

const std::string& Session::Refusal(Form form) const {
    return form == Form::bouchain1   ? screens_.bottom.refusal
           : form == Form::bouchain2 ? screens_.planks.refusal
                                     : screens_.autoPlanks.refusal;
}

// ---- Ui -------------------------------------------------------------------------------

// A beep comes with an orange box or a refused name, which the output
// already reports.
void Session::Beep() {}

// insert reports false for a form already in loaded_, so screens_.Load runs once per form.
void Session::Load(Form form) {
    // A window loads once, the first time it is loaded or shown.
    if (loaded_.insert(form).second) screens_.Load(form, kScreen);
}

void Session::Show(Form form, bool modal) {
    // Loading first means that showing a window that was never loaded also loads it.
    Load(form);
    const bool wasVisible = Visible(form);
    visible_.insert(form);
    // A window activates as it comes to the front; the thickness screen,
    // answered at once, each time it is shown.
    if (form == Form::overlap1) {
        screens_.Activate(form);
        // The thickness screen is answered and dropped from visible_ inside this call, so it never
        // stays open.
        AnswerOverlapScreen();
        return;
    }
    if (!wasVisible) screens_.Activate(form);
    const bool definitionScreen = form == Form::bouchain1 || form == Form::bouchain2 || form == Form::bouchain3;
    // A modal definition screen holds Show here until RunModal returns, as a modal window holds
    // its caller.
    if (modal && definitionScreen) RunModal(form);
}

void Session::Hide(Form form) {
    // Only a window that is shown can lose the front. Leaving a screen
    // deactivates it; the bottom and side-planks screens validate again.
    if (visible_.erase(form) == 0) return;
    // The autoplank screen is only dropped from visible_; it has no deactivate step here.
    if (form == Form::bouchain1)
        screens_.bottom.Form_Deactivate();
    else if (form == Form::bouchain2)
        screens_.planks.Form_Deactivate();
}

// ---- Dialogs ----------------------------------------------------------------------

std::optional<FileChoice> Session::Answer(const char* kind, const FileDialogRequest& request) {
    // Every dialog is logged, whether answered or not.
    log_ << "dialog: " << kind << " \"" << request.title << "\" filter \"" << request.filter << "\" folder \""
         << request.initialDir << "\" name \"" << request.fileName << "\"";
    // No queued answer means cancel: "new" queues none, so any dialog it opens is cancelled.
    if (answers_.empty()) {
        log_ << " -> cancel\n";
        return std::nullopt;
    }
    std::string path = answers_.front();
    answers_.pop_front();
    // A folder answers every dialog with the name the dialog proposes.
    if (!path.empty() && path.back() == '/') path += request.fileName;
    // For example, the answer "out/" to a dialog proposing "hull.dxf" gives "out/hull.dxf".
    log_ << " -> " << path << '\n';
    // Every answered path is kept in written_ for the command's report.
    written_.push_back(path);
    return FileChoice{path, std::filesystem::path(path).filename().string()};
}

std::optional<FileChoice> Session::ShowOpen(const FileDialogRequest& request) { return Answer("open", request); }
std::optional<FileChoice> Session::ShowSave(const FileDialogRequest& request) { return Answer("save", request); }

void Session::MessageBox(MessageKind kind, const std::string& text, const std::string& title) {
    log_ << "message: " << title << ": " << text << '\n';
    // Only error messages count as failures. FileCommand and Export throw with the first one after
    // their event returns, so later errors of the same command are only logged.
    if (kind == MessageKind::error) failures_.push_back(text);
}

void Session::RequireEnabled(const Control& entry, const std::string& what) const {
    if (!entry.enabled) throw BravikError(what + " is not available at this stage of the design");
}

// ---- Commands ---------------------------------------------------------------------

void Session::FileCommand(const std::string& what, const std::vector<std::string>& answers,
                          void (*command)(Application&, dessin&, Ui&, Dialogs&)) {
    // Answers are queued before the event so the command's dialogs take them in order.
    answers_.assign(answers.begin(), answers.end());
    Event(what, [&] { command(app_, screens_.board, *this, *this); });
    if (!failures_.empty()) throw BravikError(what + " failed: " + failures_.front());
    // The report is read from the design after the command: new and open show the hull name it now
    // has, and save passes the first answered path through DataFilePath.
    if (what == "new")
        out_ << "new: default design \"" << app_.design.hullName << "\"\n";
    else if (what == "open")
        out_ << "open: " << answers.front() << " (\"" << app_.design.hullName << "\")\n";
    else
        out_ << "save: " << DataFilePath(written_.front()) << '\n';
}

void Session::Name(const std::vector<std::string>& args) {
    if (args.empty()) throw BravikError("usage: name TEXT");
    std::string text;
    // Arguments are joined by single spaces. SplitWords has already dropped runs of blanks, so a
    // name must be quoted to keep them.
    for (const auto& a : args) text += (text.empty() ? "" : " ") + a;
    screens_.board.Text2.text = text;
    Event("dessin.Text2_KeyPress", [this] { screens_.board.Text2_KeyPress(kEnterKey); });
    // The name is printed before the check so that a refused name shows too; refusal is read from
    // the box's background colour after Enter.
    out_ << "name: " << screens_.board.Text2.text << " (" << ColourName(screens_.board.Text2.backColour) << ")\n";
    if (screens_.board.Text2.backColour == kNameRefused)
        throw BravikError("hull name refused: it needs 3 characters or more");
}

void Session::Station(const std::vector<std::string>& args) {
    if (args.size() != 1) throw BravikError("usage: station X");
    RequireEnabled(screens_.board.DessCouple, "Draw station");
    // The X text goes into the box as typed and the board reads it on the click. The report shows
    // the box and the station index as they are after the click.
    screens_.board.Text1.text = args[0];
    Event("dessin.DessCouple_Click", [this] { screens_.board.DessCouple_Click(); });
    out_ << "station: point " << app_.design.stationIndex << " at X =" << screens_.board.Text1.text << '\n';
}

void Session::Zoom(const std::vector<std::string>& args) {
    if (args.size() != 4) throw BravikError("usage: zoom X1 Y1 X2 Y2 (twips on the drawing)");
    // Scanned first so that a malformed coordinate fails before any mouse event.
    const double x1 = ScanNumber(args[0], "X1"), y1 = ScanNumber(args[1], "Y1");
    const double x2 = ScanNumber(args[2], "X2"), y2 = ScanNumber(args[3], "Y2");
    // A left-button drag from (x1, y1) to (x2, y2): press, one move, release.
    Event("dessin.Plan1_MouseDown", [&] { screens_.board.Plan1_MouseDown(kLeftButton, 0, x1, y1); });
    Event("dessin.Plan1_MouseMove", [&] { screens_.board.Plan1_MouseMove(kLeftButton, 0, x2, y2); });
    Event("dessin.Plan1_MouseUp", [&] { screens_.board.Plan1_MouseUp(kLeftButton, 0, x2, y2); });
    out_ << "zoom: done\n";
}

void Session::Pan(const std::vector<std::string>& args) {
    if (args.size() != 2) throw BravikError("usage: pan DX DY (twips on the drawing)");
    const double dx = ScanNumber(args[0], "DX"), dy = ScanNumber(args[1], "DY");
    // The drag starts at the centre, (13500, 6500), so "pan 100 -200" moves the right button to
    // (13600, 6300).
    const double x = kPlanWidth / 2, y = kPlanHeight / 2;
    Event("dessin.Plan1_MouseDown", [&] { screens_.board.Plan1_MouseDown(kRightButton, 0, x, y); });
    Event("dessin.Plan1_MouseMove", [&] { screens_.board.Plan1_MouseMove(kRightButton, 0, x + dx, y + dy); });
    Event("dessin.Plan1_MouseUp", [&] { screens_.board.Plan1_MouseUp(kRightButton, 0, x + dx, y + dy); });
    out_ << "pan: done\n";
}

// A BravikError with no path is rethrown unchanged; one with a path gets the command's name in
// front and keeps its path. Any other std::exception becomes a BravikError with no path.
void Session::NamingTheCommand(const std::string& command, const std::function<void()>& run) {
    try {
        run();
    } catch (const BravikError& e) {
        // A usage message already names its command; a failure to write
        // (which names the file) gets the command's name in front.
        if (e.path().empty()) throw;
        throw BravikError(command + " failed: " + e.what(), e.path());
    } catch (const std::exception& e) {
        throw BravikError(command + " failed: " + e.what());
    }
}

void Session::Draw(const std::vector<std::string>& args) {
    if (args.size() != 1) throw BravikError("usage: draw PATH.svg");
    NamingTheCommand("draw", [&] { plan1_.Save(args[0]); });
    out_ << "draw: " << args[0] << '\n';
}

void Session::Dump(const std::vector<std::string>& args) {
    if (args.size() != 1) throw BravikError("usage: dump PATH.json");
    NamingTheCommand("dump", [&] {
        // Accuracy is measured now, with the current allowance and thresholds. The nesting pointer
        // is null until a nest command has succeeded.
        WriteDesignDump(args[0], app_.design, screens_.board.definitionStage, lastHydro_,
                        MeasureDevelopmentAccuracy(app_.design, screens_.board.definitionStage, accuracy_.allowance,
                                                   accuracy_.thresholds),
                        lastNesting_ ? &*lastNesting_ : nullptr);
    });
    out_ << "dump: " << args[0] << '\n';
}

void Session::Nest(const std::vector<std::string>& args) {
    const NestOptions options = ParseNestOptions(args);
    // The thicknesses and the construction come from the thickness and
    // overlap screen, shown as the development DXF export shows it.
    std::optional<NestRequest> request = ConfirmNestRequest(
        app_, screens_.board, *this, {options.request.stock, options.request.parts.decks, options.lapStrake});
    // An empty request means the screen was cancelled: nothing is nested and lastNesting_ keeps
    // the previous run.
    if (!request) {
        out_ << "nest: cancelled\n";
        return;
    }
    // The confirmed request takes its output paths from the command's options.
    request->dxfPath = options.request.dxfPath;
    request->svgPath = options.request.svgPath;
    NestingRun run{*request, {}};
    NamingTheCommand("nest", [&] { run.result = RunNesting(app_.design, run.request); });
    out_ << "nest: " << run.request.dxfPath;
    if (!run.request.svgPath.empty()) out_ << ' ' << run.request.svgPath;
    out_ << '\n';
    for (const std::string& line : run.result.lines) out_ << "  " << line << '\n';
    // Reached only when RunNesting returned, so a failed run never replaces the kept one.
    lastNesting_ = std::move(run);
}

}  // namespace bravik::cli

namespace bravik::cli {

// ---- Thickness and overlap screen -------------------------------------------------

void Session::Overlap(const std::vector<std::string>& args) {
    // Only choice is checked here. The other fields are typed into the screen, which judges them,
    // each time it is shown. These answers replace any kept before and serve every later showing.
    std::vector<std::string> fields;
    bool choice = false;
    for (const auto& [name, value] : KeyValues(args)) {
        if (name == "choice") {
            if (value != "cancel" && value != "strip" && value != "lap")
                throw BravikError("choice takes cancel, strip or lap");
            choice = true;
        }
        fields.push_back(name + "=" + value);
    }
    if (!choice) throw BravikError("overlap needs choice=cancel|strip|lap");
    overlapArgs_ = fields;
    out_ << "overlap: answers kept for the next development DXF export\n";
}

void Session::AnswerOverlapScreen() {
    // Without an "overlap" command the screen is left with the button of the
    // construction chosen last (strip planking for a new design).
    int button = app_.design.overlapChoice == 2 ? 2 : 1;
    Fields typed;
    // The kept "name=value" strings are parsed again: choice picks the button, with cancel as 0,
    // and the rest are typed before the click.
    for (const auto& [name, value] : KeyValues(overlapArgs_)) {
        if (name == "choice")
            button = value == "cancel" ? 0 : value == "strip" ? 1 : 2;
        else
            typed.emplace_back(name, value);
    }
    TypeOverlapFields(screens_.overlap, typed);
    log_ << "screen: thickness and overlap -> "
         << (button == 0   ? "cancel"
             : button == 1 ? "strip planking"
                           : "lap strake")
         << '\n';
    screens_.overlap.Command1_Click(button);
    // Dropped from visible_ directly rather than through Hide, so no deactivate handler runs.
    visible_.erase(Form::overlap1);
}

// ---- Exports ------------------------------------------------------------------------

void Session::Export(const std::vector<std::string>& args) {
    using Command = void (*)(Application&, dessin&, Ui&, Dialogs&);
    // A row of the table: the command word, the board menu entry that must be enabled, the handler
    // to fire, and how many paths it takes as dialog answers.
    struct Kind {
        const char* name;
        Control dessin::*entry;
        Command command;
        int paths;
    };
    static const Kind kinds[] = {
        {"lines-dxf2d", &dessin::fmenu_S_DXF2D, fmenu_S_DXF2D_Click, 1},
        {"lines-dxf3d", &dessin::fmenu_S_DXF3D, fmenu_S_DXF3D_Click, 1},
        {"lines-xyz", &dessin::fmenu_S_XYZ, fmenu_S_XYZ_Click, 1},
        {"vrml", &dessin::fmenu_S_VRML, fmenu_S_VRML_Click, 1},
        {"station-dxf", &dessin::fmenu_Station_DXF, fmenu_Station_DXF_Click, 1},
        {"dev-dxf", &dessin::fmenu_SD_DXF, fmenu_SD_DXF_Click, 2},
        {"dev-xyz", &dessin::fmenu_SD_XYZ, fmenu_SD_XYZ_Click, 1},
    };
    if (args.empty()) throw BravikError("usage: export KIND PATH... (see bravik-cli --help)");
    // Model exports are handled by ExportModel, with their own argument rules.
    if (args[0] == "stl" || args[0] == "obj" || args[0] == "glb") return ExportModel(args);
    for (const auto& k : kinds) {
        if (args[0] != k.name) continue;
        // A wrong count is reported before the menu entry is checked.
        if (static_cast<int>(args.size()) != k.paths + 1)
            throw BravikError(std::string("export ") + k.name +
                              (k.paths == 2 ? " needs two paths" : " needs one path"));
        RequireEnabled(screens_.board.*(k.entry), std::string("export ") + k.name);
        std::vector<std::string> answers(args.begin() + 1, args.end());
        if (args[0] == std::string("dev-xyz")) {
            // The folder is created first; each dialog of the sequence is then answered with it
            // and the name that dialog proposes.
            std::filesystem::create_directories(answers[0]);
            std::string dir = answers[0];
            // A trailing slash makes Answer treat each answer as a folder.
            if (dir.back() != '/') dir += '/';
            // One answer per file of the sequence: the folder and the proposed name.
            answers.assign(3 * (kMaxLine + 2), dir);
        }
        answers_.assign(answers.begin(), answers.end());
        Event(k.name, [&] { k.command(app_, screens_.board, *this, *this); });
        if (!failures_.empty()) throw BravikError(std::string("export ") + k.name + " failed: " + failures_.front());
        // Answers were queued, so an empty written_ means the command opened no dialog.
        if (written_.empty()) {
            out_ << "export " << k.name << ": nothing written\n";
            return;
        }
        for (const auto& p : written_) out_ << "export " << k.name << ": " << p << '\n';
        return;
    }
    throw BravikError("unknown export \"" + args[0] +
                      "\" (lines-dxf2d, lines-dxf3d, lines-xyz, vrml, station-dxf, "
                      "dev-dxf, dev-xyz, stl, obj, glb)");
}

}  // namespace bravik::cli

namespace bravik::cli {

// ---- Analysis screens ---------------------------------------------------------------

namespace {

// Names a box of the mass screen: row indexes its Text arrays and column picks Text1, Text3 or
// Text4. No entry names row 0; Mass reads that row back as the totals.
struct MassBox {
    const char* name;
    int row;
    int column;  // 1 density, 3 mass, 4 position
};

constexpr MassBox kMassBoxes[] = {
    {"bottom", 1, 1},      {"plank1", 2, 1},        {"plank2", 3, 1},      {"other-planks", 4, 1},
    {"transom", 5, 1},     {"bow-plate", 6, 1},     {"bulkhead1", 7, 1},   {"bulkhead2", 8, 1},
    {"bulkhead1-x", 7, 4}, {"bulkhead2-x", 8, 4},   {"engine", 13, 3},     {"engine-x", 13, 4},
    {"ballast", 14, 3},    {"ballast-x", 14, 4},    {"passengers", 15, 3}, {"passengers-x", 15, 4},
    {"equipment1", 16, 3}, {"equipment1-x", 16, 4}, {"equipment2", 17, 3}, {"equipment2-x", 17, 4},
    {"equipment3", 18, 3}, {"equipment3-x", 18, 4}, {"floor1", 21, 1},     {"floor2", 22, 1},
    {"deck", 23, 1},       {"deck-1", 24, 1},
};

// The screen's last computation as a HydroResult flagged true, or a default one when nothing has
// been computed yet.
HydroResult Result(const hydro1& screen) {
    const auto& r = screen.lastResult;
    if (!r) return {};
    return {true, r->V, r->Awp, r->z, r->status, screen.computeMode, r->trimSteps};
}

}  // namespace

// Hmenu_Click opens the hydro and mass screens. It is skipped when both are already shown, and the
// enabled check is skipped with it.
void Session::OpenHydroScreens() {
    if (Visible(Form::hydro1) && Visible(Form::mass1)) return;
    RequireEnabled(screens_.board.Hmenu, "The Hydro menu");
    Event("dessin.Hmenu_Click", [this] { screens_.board.Hmenu_Click(); });
}

void Session::Hydro(const std::vector<std::string>& args) {
    bool displacement = false, waterline = false, pitch = false;
    std::string given[3];
    // A field given twice keeps its last value.
    for (const auto& [name, value] : KeyValues(args)) {
        if (name == "displacement")
            displacement = true, given[0] = value;
        else if (name == "waterline")
            waterline = true, given[1] = value;
        else if (name == "pitch")
            pitch = true, given[2] = value;
        else
            throw BravikError("unknown hydro field \"" + name + "\" (displacement, waterline, pitch)");
    }
    // Exactly one of displacement and waterline is allowed; both or neither is refused.
    if (displacement == waterline) throw BravikError("hydro takes displacement=V or waterline=Z");
    OpenHydroScreens();
    if (pitch) screens_.hydro.Text3[0].text = given[2];
    // Box 0 takes a displacement and box 1 a waterline; Enter in that box runs the computation.
    const int box = displacement ? 0 : 1;
    screens_.hydro.Text1[static_cast<std::size_t>(box)].text = displacement ? given[0] : given[1];
    Event("hydro1.Text1_KeyPress", [&] { screens_.hydro.Text1_KeyPress(box, kEnterKey); });
    if (!screens_.hydro.refusal.empty()) {
        // The screen is quit before throwing so it does not stay open over the next command.
        Event("hydro1.cdQuit_Click", [this] { screens_.hydro.cdQuit_Click(); });
        throw BravikError("hydro refused: " + screens_.hydro.refusal);
    }
    lastHydro_ = Result(screens_.hydro);
    out_ << "hydro: displacement " << screens_.hydro.Text1[0].text << " m3, waterline " << screens_.hydro.Text1[1].text
         << " m, pitch " << screens_.hydro.Text3[0].text << " deg\n";
    out_ << "  " << screens_.hydro.Label2[0].text << '\n';
    std::string results = screens_.hydro.Label2[1].text;
    // Each line break gets two spaces after it, and the search resumes past the three characters
    // inserted: "a\nb" becomes "a\n  b".
    for (std::size_t p = 0; (p = results.find('\n', p)) != std::string::npos; p += 3) results.replace(p, 1, "\n  ");
    // Printed only when it holds something other than spaces.
    if (results.find_first_not_of(' ') != std::string::npos) out_ << "  " << results << '\n';
    // Quit: back to the drawing board, with the waterline drawn on it.
    Event("hydro1.cdQuit_Click", [this] { screens_.hydro.cdQuit_Click(); });
}

void Session::Mass(const std::vector<std::string>& args) {
    // Every name is checked before the screens open, so a misspelt field changes nothing; the
    // error lists the valid names.
    Fields typed = KeyValues(args);
    for (const auto& [name, value] : typed) {
        bool known = false;
        for (const auto& b : kMassBoxes) known = known || name == b.name;
        if (!known) {
            std::string names;
            for (const auto& b : kMassBoxes) names += (names.empty() ? "" : ", ") + std::string(b.name);
            throw BravikError("unknown mass field \"" + name + "\" (fields: " + names + ")");
        }
    }
    OpenHydroScreens();
    for (const auto& [name, value] : typed) {
        for (const auto& b : kMassBoxes) {
            if (name != b.name) continue;
            const auto row = static_cast<std::size_t>(b.row);
            Control& box = b.column == 1   ? screens_.mass.Text1[row]
                           : b.column == 3 ? screens_.mass.Text3[row]
                                           : screens_.mass.Text4[row];
            // Values go into the boxes as typed, and the screen reads them when Calcul1_Click
            // runs. A name given twice ends with its last value.
            box.text = value;
        }
    }
    Event("mass1.Calcul1_Click", [this] { screens_.mass.Calcul1_Click(); });
    // lastHydro_ is read again from the hydro screen after the calculation, so a later dump sees
    // the screen's current state.
    lastHydro_ = Result(screens_.hydro);
    out_ << "mass: area " << screens_.mass.Text2[0].text << " m2, mass " << screens_.mass.Text3[0].text
         << " kg, centre X " << screens_.mass.Text4[0].text << " m\n";
    // Rows whose mass box is blank or whose label is empty are left out of the report.
    for (int row = 1; row < mass1::kRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        const std::string mass = screens_.mass.Text3[r].text;
        if (mass.find_first_not_of(' ') == std::string::npos || screens_.mass.Label3[r].text.empty()) continue;
        out_ << "  " << screens_.mass.Label3[r].text << ": " << mass << " kg at X " << screens_.mass.Text4[r].text
             << '\n';
    }
    out_ << "hydro: displacement " << screens_.hydro.Text1[0].text << " m3, waterline " << screens_.hydro.Text1[1].text
         << " m\n";
    out_ << "  " << screens_.hydro.Label2[0].text << '\n';
}

}  // namespace bravik::cli

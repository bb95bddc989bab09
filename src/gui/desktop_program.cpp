#include "gui/desktop_program.h"
#include "app/program_name.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/event_entry.h"
#include "commands/project_commands.h"
#include "files/data_file_names.h"
#include "gui/board_window.h"
#include "gui/form_window.h"
#include "gui/plan_widget.h"
#include "gui/screen_views.h"
#include "gui/tool_windows.h"
#include "gui/user_settings.h"

namespace bravik::gui {

namespace {

ScreenSize AvailableScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->availableSize() : QSize(1920, 1080);
    const double tpp = TwipsPerPixel();
    return {static_cast<int>(std::lround(size.width() * tpp)), static_cast<int>(std::lround(size.height() * tpp))};
}

Qt::CursorShape Shape(MousePointer p) {
    switch (p) {
        case MousePointer::Hourglass: return Qt::WaitCursor;
        case MousePointer::SizeNESW: return Qt::SizeBDiagCursor;
        case MousePointer::SizeNS: return Qt::SizeVerCursor;
        case MousePointer::SizeNWSE: return Qt::SizeFDiagCursor;
        case MousePointer::SizeWE: return Qt::SizeHorCursor;
        case MousePointer::Default: break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

DesktopProgram::DesktopProgram(Dialogs& dialogs)
    : dialogs_(dialogs),
      plan1_(QSize(800, 600), qApp->devicePixelRatio(), 1440.0 / TwipsPerPixel()),
      screens_(app_, *this, *this, plan1_) {
    overlapPlacement_.text = "Bravik2005";
    overlapPlacement_.width = 7000;
    overlapPlacement_.height = 5000;
    // Centred on the screen, over the board that opens it.
    const ScreenSize screen = AvailableScreen();
    overlapPlacement_.left = std::max(0, (screen.width - overlapPlacement_.width) / 2);
    overlapPlacement_.top = std::max(0, (screen.height - overlapPlacement_.height) / 2);
    BuildWindows();
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &DesktopProgram::FocusWindowChanged);
}

DesktopProgram::~DesktopProgram() = default;

void DesktopProgram::BuildWindows() {
    boardWindow_ = std::make_unique<BoardWindow>(*this);
    windows_[Form::menu2] = MakeStartWindow(*this);
    windows_[Form::bouchain1] = MakeBottomWindow(*this);
    windows_[Form::bouchain2] = MakePlanksWindow(*this);
    windows_[Form::bouchain3] = MakeAutoPlanksWindow(*this);
    windows_[Form::overlap1] = MakeOverlapWindow(*this, overlapPlacement_);
    windows_[Form::hydro1] = MakeHydroWindow(*this);
    windows_[Form::mass1] = MakeMassWindow(*this);

    const ScreenSize screen = AvailableScreen();
    for (Form form : {Form::menu2, Form::dessin, Form::bouchain1, Form::bouchain2, Form::bouchain3, Form::overlap1,
                      Form::hydro1, Form::mass1}) {
        FormEntry& f = forms_[form];
        f.load = [this, form, screen] { screens_.Load(form, screen); };
        f.activate = [this, form] { screens_.Activate(form); };
        f.deactivate = [this, form] { screens_.Deactivate(form); };
    }
    forms_[Form::dessin].load = [this, screen] {
        screens_.Load(Form::dessin, screen);
        boardWindow_->Place();
    };
    forms_[Form::dessin].window = boardWindow_.get();
    forms_[Form::dessin].refresh = [this] { boardWindow_->Refresh(); };
    for (auto& [name, w] : windows_) {
        FormWindow* window = w.get();
        forms_[name].window = window;
        forms_[name].refresh = [window] { window->Refresh(); };
    }
    InstallTools(*this, *boardWindow_);
}

DesktopProgram::FormEntry& DesktopProgram::Entry(Form form) { return forms_.at(form); }

QWidget* DesktopProgram::Window(Form form) const {
    auto it = forms_.find(form);
    return it == forms_.end() ? nullptr : it->second.window;
}

bool DesktopProgram::Visible(Form form) const {
    auto it = forms_.find(form);
    return it != forms_.end() && it->second.visible;
}

// ---- Start -----------------------------------------------------------------------------

void DesktopProgram::Start() {
    RunEvent("menu2.Form_Load", [this] {
        start_.LoadOtherForms = [this] {
            for (Form form : {Form::dessin, Form::bouchain1, Form::bouchain2}) Load(form);
        };
        Load(Form::menu2);
    });
    history_.Reset(app_.design);
}

void DesktopProgram::OpenAtStart(const std::string& path) {
    Start();
    // As "Create a hull" would, but the board then opens the file.
    RunEvent("dessin.fmenu_Open_Click", [this, path] {
        Hide(Form::menu2);
        Show(Form::dessin, false);
        nextOpen_ = path;
        fmenu_Open_Click(app_, board_, *this, *this);
    });
}

void DesktopProgram::StartOnDefaultHull() {
    Start();
    validateOnShow_ = Form::bouchain1;
    RunEvent("menu2.Create_Click", [this] { start_.Create_Click(); });
    validateOnShow_ = Form::bouchain2;
    RunEvent("dessin.Command1_Click", [this] { board_.Command1_Click(1); });
    validateOnShow_.reset();
}

// ---- Events ------------------------------------------------------------------------------

void DesktopProgram::RunEvent(std::string_view event, const std::function<void()>& handler) {
    ++eventDepth_;
    bravik::RunEvent(app_, *this, event, handler);
    --eventDepth_;
    ShowRefusals();
    // A whole user action is one step, with every screen it went through.
    if (eventDepth_ == 0) RecordHistory();
    RefreshVisible();
    // A window switch that came while the handler ran.
    if (eventDepth_ == 0 && deferredFocus_) {
        QWindow* window = deferredFocus_;
        deferredFocus_.clear();
        FocusWindowChanged(window);
    }
}

// A definition screen that refused lines out of all proportion keeps the
// design as it was and says why, once.
void DesktopProgram::ShowRefusals() {
    for (std::string* refusal : {&bottom_.refusal, &planks_.refusal, &autoPlanks_.refusal}) {
        if (refusal->empty()) continue;
        const std::string text = std::exchange(*refusal, std::string());
        dialogs_.MessageBox(MessageKind::error, text, kProgramName);
    }
}

void DesktopProgram::RecordHistory() { history_.Record(app_.design); }

void DesktopProgram::RefreshVisible() {
    for (auto& [name, f] : forms_)
        if (f.visible && f.refresh) f.refresh();
    for (const auto& hook : refreshHooks_) hook();
    boardWindow_->Plan().UpdateDrawn();
    emit Refreshed();
}

void DesktopProgram::Load(Form form) {
    FormEntry& f = Entry(form);
    if (f.loaded) return;
    f.loaded = true;
    if (f.load) f.load();
    if (auto it = windows_.find(form); it != windows_.end()) it->second->Place();
}

// ---- Ui ------------------------------------------------------------------------------------

void DesktopProgram::Beep() { QApplication::beep(); }

void DesktopProgram::SetMousePointer(MousePointer shape) {
    pointer_ = shape;
    // The pointer is a state, not a stack: whatever was pushed goes.
    if (shape == MousePointer::Default) {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    } else if (QApplication::overrideCursor()) {
        QApplication::changeOverrideCursor(QCursor(Shape(shape)));
    } else {
        QApplication::setOverrideCursor(QCursor(Shape(shape)));
    }
}

void DesktopProgram::Show(Form form, bool modal) {
    Load(form);
    FormEntry& f = Entry(form);
    const bool wasVisible = f.visible;
    f.visible = true;
    if (!wasVisible && f.activate) {
        activeForm_ = form;
        f.activate();
    }
    activeForm_ = form;
    if (f.refresh) f.refresh();
    if (modal && validateOnShow_ == form) {
        validateOnShow_.reset();
        if (form == Form::bouchain1) bottom_.Valider_Click();
        if (form == Form::bouchain2) planks_.Valider_Click();
    }
    if (modal && !f.modal) {
        auto* dialog = static_cast<FormWindow*>(f.window);
        // Everything up to here is one step of the design: what follows
        // happens on the screen.
        RecordHistory();
        RefreshVisible();
        f.modal = true;
        dialog->setWindowModality(Qt::ApplicationModal);
        if (f.visible) dialog->exec();  // returns when the model hides the screen
        f.modal = false;
        return;
    }
    if (f.visible) {
        f.window->show();
        f.window->raise();
        f.window->activateWindow();
        // The windowing system reports this activation later; focus reports
        // for windows shown before it are stale until then.
        programActivation_ = form;
        programActivationClock_.start();
    }
}

void DesktopProgram::Hide(Form form) {
    FormEntry& f = Entry(form);
    if (!f.visible) return;
    // Hidden first: a deactivation that validates again and hides the
    // screen itself finds it gone already.
    f.visible = false;
    if (activeForm_ == form) {
        activeForm_.reset();
        if (f.deactivate) f.deactivate();
    }
    if (auto* dialog = qobject_cast<QDialog*>(f.window); dialog && f.modal)
        dialog->done(QDialog::Rejected);
    else
        f.window->hide();
}

void DesktopProgram::SetFocus(Form form, ControlId control) {
    BoundControls& controls =
        form == Form::dessin ? boardWindow_->Controls() : static_cast<FormWindow*>(Entry(form).window)->Controls();
    // A focus move only: the program never waits for a focus handler.
    const char* name = control == ControlId::Command1_1   ? "Command1_1"
                       : control == ControlId::Command1_2 ? "Command1_2"
                                                          : nullptr;
    controls.FocusWithoutEvent(name ? name : std::string(ControlName(control)));
}

void DesktopProgram::Refresh(Form form) {
    FormEntry& f = Entry(form);
    if (!f.visible || !f.refresh) return;
    f.refresh();
    if (form == Form::dessin) boardWindow_->Plan().UpdateDrawn();
    // Paint now, in the middle of a long computation, without taking input.
    f.window->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void DesktopProgram::EndProgram() {
    ended_ = true;
    for (auto& [name, f] : forms_) {
        f.visible = false;
        if (auto* dialog = qobject_cast<QDialog*>(f.window); dialog && f.modal) dialog->done(QDialog::Rejected);
        f.window->hide();
    }
    QCoreApplication::exit(0);
}

void DesktopProgram::FocusWindowChanged(QWindow* window) {
    if (!window) return;
    // Inside a handler (a Refresh paints and lets window-system events in),
    // the change waits until the handler has finished.
    if (eventDepth_ > 0) {
        deferredFocus_ = window;
        return;
    }
    std::optional<Form> now;
    for (auto& [form, f] : forms_)
        if (f.visible && f.window->windowHandle() == window) now = form;
    // Windows the program showed one after another (Hydro shows two) are
    // reported active in turn, late: only the last one shown counts, for a
    // moment, so that no screen is deactivated and activated again for nothing.
    if (programActivation_) {
        const bool stale = now != programActivation_ && programActivationClock_.elapsed() < 1000;
        if (now == programActivation_ || !stale) programActivation_.reset();
        if (stale) return;
    }
    // Only a move between two of our windows activates: a message box, a
    // file dialog, a menu or another program leaves the active window as it is.
    if (!now || now == activeForm_) return;
    const std::optional<Form> before = activeForm_;
    RunEvent(std::string(FormName(*now)) + ".Form_Activate", [this, before, now] {
        activeForm_ = now;
        if (before && Visible(*before)) {
            if (const auto& deactivate = Entry(*before).deactivate) deactivate();
        }
        if (const auto& activate = Entry(*now).activate) activate();
    });
}

// ---- Dialogs ----------------------------------------------------------------------------------

std::string DesktopProgram::StartFolder(const FileDialogRequest& request) const {
    const QString last = LastFolder();
    if (!last.isEmpty() && QDir(last).exists()) return last.toStdString();
    // The program's own folder names are kept under the user's documents.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString dir = QString::fromStdString(request.initialDir);
    const QString folder = QDir::isAbsolutePath(dir) ? dir : QDir(documents).filePath(dir);
    // A folder that is not there opens the dialog where the user keeps files,
    // never in whatever folder the program was started from.
    if (QDir(folder).exists()) return folder.toStdString();
    if (QDir(documents).exists()) return documents.toStdString();
    return QDir::homePath().toStdString();
}

void DesktopProgram::RememberFolder(const std::string& path) {
    SetLastFolder(QFileInfo(QString::fromStdString(path)).absolutePath());
}

std::optional<FileChoice> DesktopProgram::ShowOpen(const FileDialogRequest& request) {
    std::optional<FileChoice> choice;
    if (nextOpen_) {
        const std::string path = *std::exchange(nextOpen_, std::nullopt);
        choice = FileChoice{path, QFileInfo(QString::fromStdString(path)).fileName().toStdString()};
    } else {
        FileDialogRequest r = request;
        r.initialDir = StartFolder(request);
        choice = dialogs_.ShowOpen(r);
    }
    if (choice) {
        RememberFolder(choice->path);
        AddRecentFile(QFileInfo(QString::fromStdString(choice->path)).absoluteFilePath());
    }
    return choice;
}

std::optional<FileChoice> DesktopProgram::ShowSave(const FileDialogRequest& request) {
    FileDialogRequest r = request;
    r.initialDir = StartFolder(request);
    auto choice = dialogs_.ShowSave(r);
    if (choice) RememberFolder(choice->path);
    // A saved project file is one the user will want to open again.
    if (choice && request.filter.find("*.D50") != std::string::npos)
        AddRecentFile(QFileInfo(QString::fromStdString(DataFilePath(choice->path))).absoluteFilePath());
    return choice;
}

void DesktopProgram::MessageBox(MessageKind kind, const std::string& text, const std::string& title) {
    dialogs_.MessageBox(kind, text, title);
}

void DesktopProgram::EventFailed(std::string_view event, const std::string& detail) {
    // For the developer: the handler and what stopped it. For the builder:
    // only that the action did not complete, the design as it stands.
    qWarning("bravik: %.*s stopped: %s", static_cast<int>(event.size()), event.data(), detail.c_str());
    SetMousePointer(MousePointer::Default);
    dialogs_.MessageBox(MessageKind::error,
                        app_.Text("Cette action n'a pas pu aboutir. La carène en mémoire est conservée.",
                                  "This action could not be completed. The hull in memory is kept."),
                        "Bravik2005");
}

// ---- Board commands -------------------------------------------------------------------------------

void DesktopProgram::OpenRecent(const std::string& path) {
    nextOpen_ = path;
    fmenu_Open_Click(app_, board_, *this, *this);
    nextOpen_.reset();
}

void DesktopProgram::Undo() {
    if (!history_.Undo(app_.design)) return;
    board_.Text2.text = app_.design.hullName;
    if (board_.dessine.enabled) board_.dessine_Click();
}

void DesktopProgram::Redo() {
    if (!history_.Redo(app_.design)) return;
    board_.Text2.text = app_.design.hullName;
    if (board_.dessine.enabled) board_.dessine_Click();
}

}  // namespace bravik::gui

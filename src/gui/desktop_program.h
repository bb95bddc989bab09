#pragma once
// The desktop program: the design record, every screen model and its Qt
// window, and the platform services the models call (Ui here; Dialogs
// forwarded to the service given, which is Qt's own or a scripted one in
// tests). Every user action enters through RunEvent: the program's event
// entry runs the model's handler (a programming error stops there and is
// logged), then every visible window is refreshed from its model.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "app/dialogs.h"
#include "app/ui.h"
#include "drawing/dessin.h"
#include "gui/design_history.h"
#include "gui/qimage_surface.h"
#include "screens/screen_models.h"

class QWidget;
class QWindow;

namespace bravik::gui {

class BoardWindow;
class FormWindow;

class DesktopProgram : public QObject, public Ui, public Dialogs {
    Q_OBJECT
public:
    explicit DesktopProgram(Dialogs& dialogs);
    ~DesktopProgram() override;

    // Loads the start screen, which shows itself and loads the other windows.
    void Start();
    // Start for `bravik FILE.D50`: the board opens on that file.
    void OpenAtStart(const std::string& path);
    // Start for `bravik --default-hull`: "Create a hull", then the bottom and
    // side planks screens validated as they stand; the board shows the hull.
    void StartOnDefaultHull();

    // The event boundary; see the class comment. `event` names the handler
    // ("bouchain1.Valider_Click").
    void RunEvent(std::string_view event, const std::function<void()>& handler);
    void RefreshVisible();
    // Runs `hook` after every refresh of the visible windows: a tool window
    // follows the design and the language with it.
    void WhenRefreshed(std::function<void()> hook) { refreshHooks_.push_back(std::move(hook)); }

    // ---- Ui ----------------------------------------------------------------
    void Beep() override;
    void SetMousePointer(MousePointer shape) override;
    MousePointer GetMousePointer() const override { return pointer_; }
    void Show(Form form, bool modal) override;
    void Hide(Form form) override;
    void SetFocus(Form form, ControlId control) override;
    void Refresh(Form form) override;
    void EndProgram() override;
    void EventFailed(std::string_view event, const std::string& detail) override;

    // ---- Dialogs: the given service, with the last folder and recent files --
    std::optional<FileChoice> ShowOpen(const FileDialogRequest& request) override;
    std::optional<FileChoice> ShowSave(const FileDialogRequest& request) override;
    void MessageBox(MessageKind kind, const std::string& text, const std::string& title) override;
    bool PrinterSetup() override { return dialogs_.PrinterSetup(); }

    // ---- Board commands beyond the models ------------------------------------
    void OpenRecent(const std::string& path);
    void Undo();
    void Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }

    // ---- For tests and the views --------------------------------------------
    Application& App() { return app_; }
    dessin& Board() { return board_; }
    menu2& StartScreen() { return start_; }
    bouchain1& Bottom() { return bottom_; }
    bouchain2& Planks() { return planks_; }
    bouchain3& AutoPlanks() { return autoPlanks_; }
    overlap1& Overlap() { return overlap_; }
    hydro1& Hydro() { return hydro_; }
    mass1& Mass() { return mass_; }
    QImageSurface& Plan1() { return plan1_; }
    QWidget* Window(Form form) const;
    bool Visible(Form form) const;
    bool Ended() const { return ended_; }

signals:
    // After every refresh of the visible windows: windows of the tools that
    // follow the design (the 3D view) resync from it here.
    void Refreshed();

private:
    struct FormEntry {
        std::function<void()> load, activate, deactivate;
        QWidget* window = nullptr;
        std::function<void()> refresh;
        bool loaded = false;
        bool visible = false;
        bool modal = false;
    };
    FormEntry& Entry(Form form);
    void BuildWindows();
    void Load(Form form);
    void FocusWindowChanged(QWindow* window);
    void RememberFolder(const std::string& path);
    std::string StartFolder(const FileDialogRequest& request) const;
    void RecordHistory();
    void ShowRefusals();

    Dialogs& dialogs_;
    Application app_;
    QImageSurface plan1_;
    ScreenModels screens_;
    dessin& board_ = screens_.board;
    menu2& start_ = screens_.start;
    bouchain1& bottom_ = screens_.bottom;
    bouchain2& planks_ = screens_.planks;
    bouchain3& autoPlanks_ = screens_.autoPlanks;
    overlap1& overlap_ = screens_.overlap;
    hydro1& hydro_ = screens_.hydro;
    mass1& mass_ = screens_.mass;
    Control overlapPlacement_;  // the thickness screen has no form control of its own

    std::map<Form, FormEntry> forms_;
    std::unique_ptr<BoardWindow> boardWindow_;
    std::map<Form, std::unique_ptr<FormWindow>> windows_;
    std::optional<Form> activeForm_;         // our window that has the front, if any
    std::optional<Form> programActivation_;  // last window the program activated, not yet reported
    QElapsedTimer programActivationClock_;
    QPointer<QWindow> deferredFocus_;  // a focus change that came during a handler
    MousePointer pointer_ = MousePointer::Default;
    std::optional<Form> validateOnShow_;   // a screen validated as it stands instead of shown
    std::optional<std::string> nextOpen_;  // answer of the next open dialog (Recent, start file)
    DesignHistory history_;
    std::vector<std::function<void()>> refreshHooks_;
    int eventDepth_ = 0;
    bool ended_ = false;
};

}  // namespace bravik::gui

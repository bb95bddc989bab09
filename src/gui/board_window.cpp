/*
 * Builds the drawing board's main window: the bound controls and the plan widget in a client area,
 * a menu bar laid out from MenuTree, and an added Edit menu and recent-files submenu. Every click,
 * menu command, resize and close goes through the program's RunEvent under a name prefixed with
 * "dessin.". Leaf menu entries get their handler from FileCommands, from a few board methods, or
 * later from tool windows through Bind; hasCommand_ records which entries have one, so that
 * Refresh can disable the rest. Refresh copies the captions, enabled states and title from the
 * board model, while Place and LayOut convert between pixels and twips and run the board's resize
 * rules before placing the widgets.
 */
#include "gui/board_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <cmath>

#include "commands/board_quit.h"
#include "commands/development_dxf_commands.h"
#include "commands/development_xyz_commands.h"
#include "commands/lines_dxf_commands.h"
#include "commands/lines_xyz_command.h"
#include "commands/project_commands.h"
#include "commands/station_dxf_command.h"
#include "commands/vrml_command.h"
#include "drawing/dessin_menu.h"
#include "gui/desktop_program.h"
#include "gui/form_window.h"
#include "gui/plan_widget.h"
#include "gui/user_settings.h"

namespace bravik::gui {

namespace {

using Command = void (*)(Application&, dessin&, Ui&, Dialogs&);

// The menu entries that run a file or export command. The entries beyond
// them get their handlers from the tool windows (Bind).
const std::map<std::string, Command>& FileCommands() {
    // Built once, on the first call, and shared by every later lookup.
    static const std::map<std::string, Command> commands = {
        {"fmenu_New", fmenu_New_Click},
        {"fmenu_Open", fmenu_Open_Click},
        {"fmenu_S_Data", fmenu_S_Data_Click},
        {"fmenu_S_XYZ", fmenu_S_XYZ_Click},
        {"fmenu_S_DXF2D", fmenu_S_DXF2D_Click},
        {"fmenu_S_DXF3D", fmenu_S_DXF3D_Click},
        {"fmenu_SD_XYZ", fmenu_SD_XYZ_Click},
        {"fmenu_SD_DXF", fmenu_SD_DXF_Click},
        {"fmenu_Station_DXF", fmenu_Station_DXF_Click},
        {"fmenu_S_VRML", fmenu_S_VRML_Click},
    };
    return commands;
}

std::vector<Binding> BoardBindings(DesktopProgram& p) {
    dessin& d = p.Board();
    std::vector<Binding> b;
    // The returned pointer is valid only until the next push_back may reallocate the vector, so
    // callers set gotFocus or keyPress on it at once.
    auto bind = [&b](const char* name, Control& c, ControlKind kind, std::function<void()> click = {}) {
        Binding x;
        x.name = name;
        x.control = &c;
        x.kind = kind;
        x.click = std::move(click);
        b.push_back(std::move(x));
        return &b.back();
    };
    // The three buttons of the control array are named Command1_0 to Command1_2, and each passes
    // its own index to the board.
    for (int i = 0; i < 3; ++i) {
        Binding x;
        x.name = "Command1_" + std::to_string(i);
        x.control = &d.Command1[i];
        x.kind = ControlKind::Button;
        x.click = [&d, i] { d.Command1_Click(i); };
        b.push_back(std::move(x));
    }
    bind("dessine", d.dessine, ControlKind::Button, [&d] { d.dessine_Click(); })->gotFocus = [&d] {
        d.dessine_GotFocus();
    };
    bind("DessCouple", d.DessCouple, ControlKind::Button, [&d] { d.DessCouple_Click(); });
    bind("Developer", d.Developer, ControlKind::Button, [&d] { d.Developer_Click(); });
    bind("Cancel", d.Cancel, ControlKind::Button, [&p, &d] { Cancel_Click(p.App(), d, p, p); });
    bind("Label1", d.Label1, ControlKind::Label);
    bind("Text1", d.Text1, ControlKind::TextBox);
    bind("Label2", d.Label2, ControlKind::Label);
    bind("Text2", d.Text2, ControlKind::TextBox)->keyPress = [&d](int key) { d.Text2_KeyPress(key); };
    return b;
}

// The least client area the board's resize rules lay out, in twips.
constexpr int kResizeMinWidth = 10000;
constexpr int kResizeMinHeight = 4000;

// Rounds to the nearest pixel: 10015 twips at 15 twips per pixel gives 667.67, so 668.
int Pixels(int twips, double tpp) { return static_cast<int>(std::lround(twips / tpp)); }

}  // namespace

BoardWindow::BoardWindow(DesktopProgram& program) : program_(program) {
    setObjectName(QStringLiteral("dessin"));
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("dessin_client"));
    setCentralWidget(client_);
    // Every event from the controls and the plan is named under the board form, such as
    // "dessin.Developer_Click".
    const EventRunner run = [&program](const std::string& event, const std::function<void()>& h) {
        program.RunEvent("dessin." + event, h);
    };
    controls_ = new BoundControls(client_, BoardBindings(program), run);
    plan_ = new PlanWidget(client_, program.Plan1(), program.Board(), run);
    // Resizes of the client area, not of the whole window, trigger LayOut.
    client_->installEventFilter(this);
    BuildMenus();
}

void BoardWindow::BuildMenus() {
    dessin& d = program_.Board();
    // menus[l] is the menu opened last at level l, so an entry at level l goes into menus[l-1]; a
    // separator entry is added to the menu at its level minus one.
    QMenu* menus[3] = {nullptr, nullptr, nullptr};
    for (const MenuItem& item : MenuTree()) {
        if (!item.entry) {
            if (menus[item.level - 1]) menus[item.level - 1]->addSeparator();
            continue;
        }
        const std::string name(item.name);
        QAction* action = nullptr;
        std::function<void()> handler;
        // An entry opens a submenu when the entry after it in MenuTree is one level deeper; the
        // last entry never does.
        const bool submenuFollows = [&] {
            const auto tree = MenuTree();
            for (std::size_t i = 0; i + 1 < tree.size(); ++i)
                if (&tree[i] == &item) return tree[i + 1].level > item.level;
            return false;
        }();
        if (submenuFollows) {
            // The submenu's own action is stored too, so Refresh sets its text and enabled state
            // like any other entry.
            QMenu* menu = item.level == 0 ? menuBar()->addMenu(QString()) : menus[item.level - 1]->addMenu(QString());
            menus[item.level] = menu;
            action = menu->menuAction();
        } else {
            action = item.level == 0 ? menuBar()->addAction(QString()) : menus[item.level - 1]->addAction(QString());
            if (!item.shortcut.empty())
                action->setShortcut(
                    QKeySequence(QString::fromUtf8(item.shortcut.data(), static_cast<int>(item.shortcut.size()))));
            if (auto cmd = FileCommands().find(name); cmd != FileCommands().end()) {
                Command f = cmd->second;
                handler = [this, f] { f(program_.App(), program_.Board(), program_, program_); };
            } else if (name == "fmenu_Quit") {
                handler = [&d] { d.fmenu_Quit_Click(); };
            } else if (name == "Hmenu") {
                handler = [&d] { d.Hmenu_Click(); };
            }
            // Every leaf starts without a command; Bind later marks it. Submenu entries are never
            // recorded here, so Refresh enables them by the gate alone.
            hasCommand_[name] = false;
        }
        action->setObjectName(QString::fromStdString(name));
        actions_[name] = action;
        // Bind looks the action up in actions_, so it has to come after the action was stored.
        if (handler) Bind(name, std::move(handler));
        if (name == "fmenu_Open") {
            // The recent-files submenu goes into the top menu that holds Open, right after it.
            recent_ = menus[0]->addMenu(QString());
            recent_->setObjectName(QStringLiteral("fmenu_Recent"));
        }
    }
    // Edit sits beside File, as in every desktop program.
    QMenu* edit = new QMenu(this);
    // Edit is inserted before the action named tmenu.
    menuBar()->insertMenu(actions_["tmenu"], edit);
    edit->menuAction()->setObjectName(QStringLiteral("emenu"));
    actions_["emenu"] = edit->menuAction();
    undo_ = edit->addAction(QString());
    undo_->setObjectName(QStringLiteral("emenu_Undo"));
    undo_->setShortcut(QKeySequence::Undo);
    // Undo and Redo run through RunEvent under their own event names, like the model's menu
    // entries.
    connect(undo_, &QAction::triggered, this,
            [this] { program_.RunEvent("dessin.emenu_Undo_Click", [this] { program_.Undo(); }); });
    redo_ = edit->addAction(QString());
    redo_->setObjectName(QStringLiteral("emenu_Redo"));
    redo_->setShortcut(QKeySequence::Redo);
    connect(redo_, &QAction::triggered, this,
            [this] { program_.RunEvent("dessin.emenu_Redo_Click", [this] { program_.Redo(); }); });
    actions_["emenu_Undo"] = undo_;
    actions_["emenu_Redo"] = redo_;
    RebuildRecent();
}

void BoardWindow::RebuildRecent() {
    // Null until BuildMenus has met the Open entry.
    if (!recent_) return;
    recent_->clear();
    for (const QString& path : RecentFiles()) {
        QAction* a = recent_->addAction(QFileInfo(path).fileName());
        a->setToolTip(path);
        // The path is captured by value, so each action opens its own file.
        connect(a, &QAction::triggered, this, [this, path] {
            program_.RunEvent("dessin.fmenu_Recent_Click", [this, path] { program_.OpenRecent(path.toStdString()); });
        });
    }
}

void BoardWindow::Bind(const std::string& name, std::function<void()> handler) {
    // at throws for a name that is not in the menu tree, so only MenuTree entries can be bound.
    QAction* action = actions_.at(name);
    hasCommand_[name] = true;
    // Each call adds another connection: binding one name twice runs both handlers.
    connect(action, &QAction::triggered, this,
            [this, name, h = std::move(handler)] { program_.RunEvent("dessin." + name + "_Click", h); });
}

QAction* BoardWindow::Action(const std::string& name) const {
    auto it = actions_.find(name);
    // Unknown names give nullptr here instead of throwing.
    return it == actions_.end() ? nullptr : it->second;
}

void BoardWindow::Refresh() {
    dessin& d = program_.Board();
    const bool french = program_.App().Language == kFrench;
    // The title always names the hull the board shows.
    QString title = QString::fromStdString(d.caption);
    const QString hull = QString::fromStdString(program_.App().design.hullName);
    // For example, the caption "Board" and the hull "Skiff" give "Board — Skiff".
    if (!title.contains(hull)) title = title.trimmed() + QStringLiteral(" — ") + hull;
    if (windowTitle() != title) setWindowTitle(title);

    for (const MenuItem& item : MenuTree()) {
        if (!item.entry) continue;
        const std::string name(item.name);
        // item.entry selects the board member whose Control holds this entry's caption.
        const Control& c = d.*(item.entry);
        QAction* a = actions_[name];
        const QString text = QString::fromStdString(c.text);
        if (a->text() != text) a->setText(text);
        auto command = hasCommand_.find(name);
        // Enabled when the gate allows it and the entry either is a submenu or has been given a
        // handler.
        a->setEnabled(EnabledGate(d, item).enabled && (command == hasCommand_.end() || command->second));
    }
    actions_["emenu"]->setText(french ? QStringLiteral("Édition") : QStringLiteral("Edit"));
    undo_->setText(french ? QStringLiteral("Annuler") : QStringLiteral("Undo"));
    redo_->setText(french ? QStringLiteral("Rétablir") : QStringLiteral("Redo"));
    undo_->setEnabled(program_.CanUndo());
    redo_->setEnabled(program_.CanRedo());
    recent_->setTitle(french ? QStringLiteral("Fichiers récents") : QStringLiteral("Recent files"));
    // Only the counts are compared; the list is rebuilt when the number of recent files changed.
    if (recent_->actions().size() != RecentFiles().size()) RebuildRecent();
    recent_->setEnabled(!recent_->actions().isEmpty());
    controls_->Refresh();
    // Captions in Linux fonts or in French may be wider than the model's widths.
    if (controls_->WidenToCaptions(TwipsPerPixel())) LayOut(true);
}

void BoardWindow::Place() {
    const double tpp = TwipsPerPixel();
    const dessin& d = program_.Board();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint();
    // Below this the board's resize rules stop placing the controls.
    client_->setMinimumSize(Pixels(kResizeMinWidth + 15, tpp), Pixels(kResizeMinHeight + 15, tpp));
    resize(Pixels(d.form.width, tpp), Pixels(d.form.height, tpp));
    // Offset from the top-left of the primary screen's available area.
    move(origin + QPoint(Pixels(d.form.left, tpp), Pixels(d.form.top, tpp)));
    LayOut();
}

void BoardWindow::LayOut(bool force) {
    // The board's resize rules on the client area, in twips.
    const double tpp = TwipsPerPixel();
    dessin& d = program_.Board();
    const int width = static_cast<int>(std::lround(client_->width() * tpp));
    const int height = static_cast<int>(std::lround(client_->height() * tpp));
    // Skips the rules when the size in twips is unchanged and the plan has already been given a
    // real geometry.
    if (!force && width == d.form.width && height == d.form.height && plan_->width() > 1) return;
    // The new size is written before Form_Resize, whose rules read it from form.width and
    // form.height.
    program_.RunEvent("dessin.Form_Resize", [&d, width, height] {
        d.form.width = width;
        d.form.height = height;
        d.Form_Resize();
    });
    // Once the rules have moved the controls in twips, the widgets follow them in pixels.
    controls_->PlaceFromTwips(tpp);
    const Control& p = d.Plan1Layout;
    plan_->setGeometry(Pixels(p.left, tpp), Pixels(p.top, tpp), Pixels(p.width, tpp), Pixels(p.height, tpp));
}

bool BoardWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) LayOut();
    // Passes the event on, so the resize still reaches the client area.
    return QMainWindow::eventFilter(watched, event);
}

void BoardWindow::closeEvent(QCloseEvent* event) {
    // Ignored so that Qt does not close the window itself; the board's unload runs and the program
    // then hides the form.
    event->ignore();
    program_.RunEvent("dessin.Form_Unload", [this] {
        program_.Board().Form_Unload();
        program_.Hide(Form::dessin);
    });
}

}  // namespace bravik::gui

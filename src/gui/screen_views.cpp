/*
 * Builds the desktop windows for the start, bottom, side planks, automatic planking, thickness and
 * overlap, hydrostatics and mass budget screens. Each maker binds the screen object's controls and
 * control arrays by name to widget kinds and event handlers. It then passes the bindings, a
 * placement control and a layout function to a FormWindow. The layout functions place widgets
 * found by those names, and every event reaches its screen through DesktopProgram::RunEvent.
 * onClose sets what closing each window does.
 */
#include "gui/screen_views.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/desktop_program.h"

namespace bravik::gui {

namespace {

using Handler = std::function<void()>;

// Bundles a control with its name, kind and optional click handler; an empty click means the
// control has no click event.
Binding Bind(const std::string& name, Control& c, ControlKind kind, Handler click = {}) {
    Binding b;
    b.name = name;
    b.control = &c;
    b.kind = kind;
    b.click = std::move(click);
    return b;
}

EventRunner Runner(DesktopProgram& p) {
    // Each event goes through RunEvent under its name; the lambda holds the program by reference.
    return [&p](const std::string& event, const Handler& h) { p.RunEvent(event, h); };
}

// The name of element i of a control array as the layouts look it up: "Text1" and 3 give
// "Text1_3".
std::string Name(const char* array, int i) { return std::string(array) + "_" + std::to_string(i); }

// A row of a form: a caption and its box.
void AddRow(QGridLayout* grid, int row, int column, QWidget* label, QWidget* box) {
    grid->addWidget(label, row, column);
    grid->addWidget(box, row, column + 1);
}

QHBoxLayout* RightAligned(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    // The stretch before the widgets pushes them to the right edge.
    row->addStretch();
    for (QWidget* w : widgets) row->addWidget(w);
    return row;
}

// Tab goes through the named controls in this order.
void TabOrder(FormWindow& w, const std::vector<std::string>& names) {
    // Each control is linked to the one before it; fewer than two names set nothing.
    for (std::size_t i = 1; i < names.size(); ++i) QWidget::setTabOrder(w.W(names[i - 1]), w.W(names[i]));
}

}  // namespace

// ---- Start screen -------------------------------------------------------------------

std::unique_ptr<FormWindow> MakeStartWindow(DesktopProgram& p) {
    menu2& m = p.StartScreen();
    std::vector<Binding> b;
    b.push_back(Bind("Label1", m.Label1, ControlKind::Label));
    b.push_back(Bind("Create", m.Create, ControlKind::Button, [&m] { m.Create_Click(); }));
    b.push_back(Bind("Terminate", m.Terminate, ControlKind::Button, [&m] { m.Terminate_Click(); }));
    // Each option button of Langue1 passes its own index to Langue1_Click.
    BindArray(b, "Langue1", m.Langue1, ControlKind::Option,
              [&m](Binding& x, int i) { x.click = [&m, i] { m.Langue1_Click(i); }; });
    auto w = std::make_unique<FormWindow>(Form::menu2, m.form, std::move(b), Runner(p), nullptr);
    if (auto* title = qobject_cast<QLabel*>(w->W("Label1"))) {
        title->setAlignment(Qt::AlignCenter);
        QFont f = title->font();
        // The title is 1.8 times the default point size, in bold.
        f.setPointSizeF(f.pointSizeF() * 1.8);
        f.setBold(true);
        title->setFont(f);
    }
    // Closing the start screen ends the program, whatever else is open.
    w->onClose = [&m] { m.Form_Unload(); };
    return w;
}

// ---- Bottom screen --------------------------------------------------------------------

std::unique_ptr<FormWindow> MakeBottomWindow(DesktopProgram& p) {
    bouchain1& s = p.Bottom();
    std::vector<Binding> b;
    BindArray(b, "titre1", s.titre1, ControlKind::Label, [](Binding& x, int) { x.wordWrap = true; });
    BindArray(b, "Label1", s.Label1, ControlKind::Label);
    BindArray(b, "Text1", s.Text1, ControlKind::TextBox,
              [&s](Binding& x, int i) { x.change = [&s, i] { s.Text1_Change(i); }; });
    BindArray(b, "Label2", s.Label2, ControlKind::Label);
    BindArray(b, "Text2", s.Text2, ControlKind::TextBox);
    b.push_back(Bind("Valider", s.Valider, ControlKind::Button, [&s] { s.Valider_Click(); }));
    auto layout = [](FormWindow& w) {
        auto* top = new QVBoxLayout(&w);
        top->addWidget(w.W("titre1_0"));
        top->addWidget(w.W("titre1_1"));
        auto* grid = new QGridLayout;
        // The third and fourth titles head the two halves of the grid, each spanning a caption
        // column and a box column.
        grid->addWidget(w.W("titre1_2"), 0, 0, 1, 2);
        grid->addWidget(w.W("titre1_3"), 0, 2, 1, 2);
        // Seven Label1/Text1 rows go in columns 0 and 1 and eight Label2/Text2 rows in columns 2
        // and 3, all below the titles' row.
        for (int i = 0; i < 7; ++i) AddRow(grid, i + 1, 0, w.W(Name("Label1", i)), w.W(Name("Text1", i)));
        for (int i = 0; i < 8; ++i) AddRow(grid, i + 1, 2, w.W(Name("Label2", i)), w.W(Name("Text2", i)));
        // Only the box columns widen with the window.
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        top->addLayout(grid);
        top->addStretch();
        top->addLayout(RightAligned({w.W("Valider")}));
    };
    auto w = std::make_unique<FormWindow>(Form::bouchain1, s.form, std::move(b), Runner(p), layout);
    // Closing the screen is a validation: it goes only when the values stand.
    w->onClose = [&s] { s.Valider_Click(); };
    return w;
}

// ---- Side planks screen ---------------------------------------------------------------

std::unique_ptr<FormWindow> MakePlanksWindow(DesktopProgram& p) {
    bouchain2& s = p.Planks();
    std::vector<Binding> b;
    BindArray(b, "titre1", s.titre1, ControlKind::Label, [](Binding& x, int) { x.wordWrap = true; });
    BindArray(b, "Label1", s.Label1, ControlKind::Label, [](Binding& x, int) { x.wordWrap = true; });
    BindArray(b, "Label2", s.Label2, ControlKind::Label);
    BindArray(b, "Text1", s.Text1, ControlKind::TextBox);
    BindArray(b, "Text2", s.Text2, ControlKind::TextBox);
    BindArray(b, "Text3", s.Text3, ControlKind::TextBox);
    BindArray(b, "Text4", s.Text4, ControlKind::TextBox);
    BindArray(b, "OptShear", s.OptShear, ControlKind::Option,
              [&s](Binding& x, int i) { x.click = [&s, i] { s.OptShear_Click(i); }; });
    BindArray(b, "OptTableau", s.OptTableau, ControlKind::Option,
              [&s](Binding& x, int i) { x.click = [&s, i] { s.OptTableau_Click(i); }; });
    BindArray(b, "OptMarotte", s.OptMarotte, ControlKind::Option,
              [&s](Binding& x, int i) { x.click = [&s, i] { s.OptMarotte_Click(i); }; });
    b.push_back(Bind("Valider", s.Valider, ControlKind::Button, [&s] { s.Valider_Click(); }));
    auto layout = [](FormWindow& w) {
        auto* top = new QVBoxLayout(&w);
        top->addWidget(w.W("titre1_0"));
        auto* grid = new QGridLayout;
        // The headings Label1_1 to Label1_7 sit in row 0 over the four text columns and three
        // option columns, aligned to the bottom.
        for (int c = 1; c <= 7; ++c) grid->addWidget(w.W(Name("Label1", c)), 0, c, Qt::AlignBottom);
        for (int k = 0; k < bouchain2::kRows; ++k) {
            // Example: plank 0 goes in row kRows, the bottom one, and plank kRows - 1 in row 1,
            // just under the headings.
            const int row = bouchain2::kRows - k;  // the highest plank on top, as on the hull
            grid->addWidget(w.W(Name("Label2", k)), row, 0);
            int c = 1;
            // c runs from 1 to 4 for the text boxes and goes on to 5, 6 and 7 for the options.
            for (const char* col : {"Text1", "Text2", "Text3", "Text4"}) grid->addWidget(w.W(Name(col, k)), row, c++);
            for (const char* col : {"OptShear", "OptTableau", "OptMarotte"})
                grid->addWidget(w.W(Name(col, k)), row, c++, Qt::AlignCenter);
        }
        top->addLayout(grid);
        top->addStretch();
        top->addLayout(RightAligned({w.W("Valider")}));
        // Label1_0 has no cell in the grid, so it is hidden.
        w.W("Label1_0")->hide();
        // Tab goes across a plank's row, the planks from the top as shown.
        std::vector<std::string> order;
        for (int k = bouchain2::kRows - 1; k >= 0; --k)
            for (const char* col : {"Text1", "Text2", "Text3", "Text4", "OptShear", "OptTableau", "OptMarotte"})
                order.push_back(Name(col, k));
        order.push_back("Valider");
        TabOrder(w, order);
    };
    auto w = std::make_unique<FormWindow>(Form::bouchain2, s.form, std::move(b), Runner(p), layout);
    w->onClose = [&s] { s.Valider_Click(); };
    return w;
}

// ---- Automatic planking screen --------------------------------------------------------

std::unique_ptr<FormWindow> MakeAutoPlanksWindow(DesktopProgram& p) {
    bouchain3& s = p.AutoPlanks();
    std::vector<Binding> b;
    // Only the first Label0, the heading, wraps.
    BindArray(b, "Label0", s.Label0, ControlKind::Label, [](Binding& x, int i) { x.wordWrap = i == 0; });
    b.push_back(Bind("Text0", s.Text0, ControlKind::TextBox));
    BindArray(b, "Label1", s.Label1, ControlKind::Label);
    BindArray(b, "Text1", s.Text1, ControlKind::TextBox);
    BindArray(b, "Label2", s.Label2, ControlKind::Label);
    BindArray(b, "Text2", s.Text2, ControlKind::TextBox);
    b.push_back(Bind("Label4", s.Label4, ControlKind::Label));
    b.push_back(Bind("Text4", s.Text4, ControlKind::TextBox));
    b.push_back(Bind("Label3", s.Label3, ControlKind::Label));
    b.push_back(Bind("Valider", s.Valider, ControlKind::Button, [&s] { s.Valider_Click(); }));
    auto layout = [](FormWindow& w) {
        auto* top = new QVBoxLayout(&w);
        top->addWidget(w.W("Label0_0"));
        auto* grid = new QGridLayout;
        int row = 0;
        // Rows from 0: Text0, the first Text1, four Text2 boxes and Text4, each after its caption.
        AddRow(grid, row++, 0, w.W("Label0_1"), w.W("Text0"));
        AddRow(grid, row++, 0, w.W("Label1_0"), w.W("Text1_0"));
        for (int i = 0; i < 4; ++i) AddRow(grid, row++, 0, w.W(Name("Label2", i)), w.W(Name("Text2", i)));
        AddRow(grid, row++, 0, w.W("Label4"), w.W("Text4"));
        top->addLayout(grid);
        top->addWidget(w.W("Label3"));
        top->addStretch();
        top->addLayout(RightAligned({w.W("Valider")}));
        w.setMinimumWidth(560);
    };
    auto w = std::make_unique<FormWindow>(Form::bouchain3, s.form, std::move(b), Runner(p), layout);
    w->onClose = [&s] { s.Valider_Click(); };
    return w;
}

// ---- Thickness and overlap screen ---------------------------------------------------------

std::unique_ptr<FormWindow> MakeOverlapWindow(DesktopProgram& p, const Control& placement) {
    overlap1& s = p.Overlap();
    std::vector<Binding> b;
    b.push_back(Bind("Label0", s.Label0, ControlKind::Label));
    b.back().wordWrap = true;
    BindArray(b, "Label1", s.Label1, ControlKind::Label);
    // Both typing in a box and leaving it are passed on with the box's index.
    BindArray(b, "Text1", s.Text1, ControlKind::TextBox, [&s](Binding& x, int i) {
        x.change = [&s, i] { s.Text1_Change(i); };
        x.lostFocus = [&s, i] { s.Text1_LostFocus(i); };
    });
    BindArray(b, "Label2", s.Label2, ControlKind::Label);
    BindArray(b, "Text2", s.Text2, ControlKind::TextBox, [&s](Binding& x, int i) {
        x.change = [&s, i] { s.Text2_Change(i); };
        x.lostFocus = [&s, i] { s.Text2_LostFocus(i); };
    });
    BindArray(b, "Label3", s.Label3, ControlKind::Label);
    BindArray(b, "Text3", s.Text3, ControlKind::TextBox,
              [&s](Binding& x, int i) { x.change = [&s, i] { s.Text3_Change(i); }; });
    BindArray(b, "Label8", s.Label8, ControlKind::Label, [](Binding& x, int) { x.wordWrap = true; });
    BindArray(b, "Command1", s.Command1, ControlKind::Button,
              [&s](Binding& x, int i) { x.click = [&s, i] { s.Command1_Click(i); }; });
    // The screen has no first thickness-and-overlap row: Label3(0) and Text3(0) stay unshown.
    std::erase_if(b, [](const Binding& x) { return x.name == "Label3_0" || x.name == "Text3_0"; });
    auto layout = [](FormWindow& w) {
        auto* top = new QVBoxLayout(&w);
        top->addWidget(w.W("Label0"));
        auto* grid = new QGridLayout;
        int row = 0;
        // The six caption and box pairs, one per grid row, in this order.
        for (const char* pair : {"1_0", "1_1", "2_0", "2_1", "3_1", "3_2"})
            AddRow(grid, row++, 0, w.W(std::string("Label") + pair), w.W(std::string("Text") + pair));
        // The caption column takes the extra width, so the boxes keep their size.
        grid->setColumnStretch(0, 1);
        top->addLayout(grid);
        top->addWidget(w.W("Label8_0"));
        top->addWidget(w.W("Label8_1"));
        top->addStretch();
        top->addLayout(RightAligned({w.W("Command1_0"), w.W("Command1_1"), w.W("Command1_2")}));
    };
    // Placed by the control passed in, not by the screen's own form.
    auto w = std::make_unique<FormWindow>(Form::overlap1, placement, std::move(b), Runner(p), layout);
    // Closed without a choice is Cancel: the development export then writes nothing.
    w->onClose = [&s] { s.Command1_Click(0); };
    return w;
}

// ---- Hydrostatics screen ---------------------------------------------------------------------

std::unique_ptr<FormWindow> MakeHydroWindow(DesktopProgram& p) {
    hydro1& s = p.Hydro();
    std::vector<Binding> b;
    BindArray(b, "Label1", s.Label1, ControlKind::Label, [](Binding& x, int) { x.wordWrap = true; });
    BindArray(b, "Option1", s.Option1, ControlKind::Option,
              [&s](Binding& x, int i) { x.click = [&s, i] { s.Option1_Click(i); }; });
    BindArray(b, "Text1", s.Text1, ControlKind::TextBox,
              [&s](Binding& x, int i) { x.keyPress = [&s, i](int key) { s.Text1_KeyPress(i, key); }; });
    BindArray(b, "Label3", s.Label3, ControlKind::Label);
    BindArray(b, "Text3", s.Text3, ControlKind::TextBox);
    b.push_back(Bind("Calcul1", s.Calcul1, ControlKind::Button, [&s] { s.Calcul1_Click(); }));
    b.push_back(Bind("cdQuit", s.cdQuit, ControlKind::Button, [&s] { s.cdQuit_Click(); }));
    BindArray(b, "Label2", s.Label2, ControlKind::Label, [](Binding& x, int) { x.wordWrap = true; });
    b.push_back(Bind("Label4", s.Label4, ControlKind::Label));
    auto layout = [](FormWindow& w) {
        auto* top = new QVBoxLayout(&w);
        for (int i = 0; i < 3; ++i) top->addWidget(w.W(Name("Label1", i)));
        auto* grid = new QGridLayout;
        AddRow(grid, 0, 0, w.W("Option1_0"), w.W("Text1_0"));
        AddRow(grid, 1, 0, w.W("Option1_1"), w.W("Text1_1"));
        AddRow(grid, 2, 0, w.W("Label3_0"), w.W("Text3_0"));
        top->addLayout(grid);
        top->addLayout(RightAligned({w.W("Calcul1"), w.W("cdQuit")}));
        top->addWidget(w.W("Label2_0"));
        top->addWidget(w.W("Label2_1"));
        top->addWidget(w.W("Label4"));
        top->addStretch();
        // Tab goes from each option to its box, then to the last box and the two buttons.
        TabOrder(w, {"Option1_0", "Text1_0", "Option1_1", "Text1_1", "Text3_0", "Calcul1", "cdQuit"});
    };
    auto w = std::make_unique<FormWindow>(Form::hydro1, s.form, std::move(b), Runner(p), layout);
    // Closing unloads the screen and then hides its window.
    w->onClose = [&s, &p] {
        s.Form_Unload();
        p.Hide(Form::hydro1);
    };
    return w;
}

// ---- Mass budget screen ----------------------------------------------------------------------

std::unique_ptr<FormWindow> MakeMassWindow(DesktopProgram& p) {
    mass1& s = p.Mass();
    std::vector<Binding> b;
    b.push_back(Bind("Label1", s.Label1, ControlKind::Label));
    b.back().wordWrap = true;
    BindArray(b, "Label2", s.Label2, ControlKind::Label);
    BindArray(b, "Label3", s.Label3, ControlKind::Label);
    // Binds one column of boxes; keyPress and lost are the mass1 handlers for that column, each
    // called with the box's row.
    auto column = [&](const char* name, auto& boxes, void (mass1::*keyPress)(int, int), void (mass1::*lost)(int)) {
        BindArray(b, name, boxes, ControlKind::TextBox, [&s, &boxes, keyPress, lost](Binding& x, int row) {
            // Only the green boxes take typing; the others show results.
            x.readOnly = boxes[static_cast<std::size_t>(row)].backColour != kInputBoxColour;
            x.keyPress = [&s, keyPress, row](int key) { (s.*keyPress)(row, key); };
            x.lostFocus = [&s, lost, row] { (s.*lost)(row); };
        });
    };
    column("Text1", s.Text1, &mass1::Text1_KeyPress, &mass1::Text1_LostFocus);
    column("Text2", s.Text2, &mass1::Text2_KeyPress, &mass1::Text2_LostFocus);
    column("Text3", s.Text3, &mass1::Text3_KeyPress, &mass1::Text3_LostFocus);
    column("Text4", s.Text4, &mass1::Text4_KeyPress, &mass1::Text4_LostFocus);
    b.push_back(Bind("Frame1", s.Frame1, ControlKind::Frame));
    b.push_back(Bind("Frame2", s.Frame2, ControlKind::Frame));
    b.push_back(Bind("Frame3", s.Frame3, ControlKind::Frame));
    b.push_back(Bind("Frame4", s.Frame4, ControlKind::Frame));
    b.push_back(Bind("Calcul1", s.Calcul1, ControlKind::Button, [&s] { s.Calcul1_Click(); }));
    auto layout = [](FormWindow& w) {
        auto* top = new QVBoxLayout(&w);
        top->addWidget(w.W("Label1"));
        // One grid, so that the headings, every frame's rows and the totals
        // share their columns; each frame lies behind its rows. Columns: a
        // margin inside the frames, the row captions, the four boxes, a margin.
        auto* grid = new QGridLayout;
        // Columns 0 and 6 are the margins inside the frames, column 1 holds the captions, and
        // columns 2 to 5 hold the boxes and share the extra width.
        grid->setColumnMinimumWidth(0, 8);
        grid->setColumnMinimumWidth(6, 8);
        for (int c = 2; c <= 5; ++c) grid->setColumnStretch(c, 1);
        int at = 0;
        // The column headings go in grid row 0, above the boxes.
        for (int c = 0; c < 4; ++c) grid->addWidget(w.W(Name("Label2", c)), at, c + 2, Qt::AlignBottom);
        ++at;
        std::vector<std::string> order;
        // Places one data row at the next grid row and appends its four boxes to the Tab order.
        auto rowOf = [&](int row) {
            grid->addWidget(w.W(Name("Label3", row)), at, 1);
            for (int c = 1; c <= 4; ++c) {
                // Example: row 3 of column 2 gives "Text2_3".
                const std::string box = Name(("Text" + std::to_string(c)).c_str(), row);
                grid->addWidget(w.W(box), at, c + 1);
                order.push_back(box);
            }
            ++at;
        };
        // Room for a frame's title: the font's line height plus 8 pixels.
        const int titleHeight = w.fontMetrics().height() + 8;
        struct Group {
            const char* frame;
            int first, last;
        };
        for (const Group& g :
             {Group{"Frame1", 1, 6}, Group{"Frame2", 7, 8}, Group{"Frame4", 13, 18}, Group{"Frame3", 21, 24}}) {
            QWidget* frame = w.W(g.frame);
            const int from = at;
            grid->setRowMinimumHeight(at++, titleHeight);  // the frame's title
            for (int row = g.first; row <= g.last; ++row) rowOf(row);
            grid->setRowMinimumHeight(at++, 6);  // its lower edge
            // The frame spans all seven columns from its title row to its edge row: the first
            // group starts at grid row 1, its six rows fill rows 2 to 7 and its edge is row 8, so
            // it spans 8 rows.
            grid->addWidget(frame, from, 0, at - from, 7);
            // Lowered so that the rows' captions and boxes stay above it.
            frame->lower();
        }
        // Row 0, the totals, comes last, below every frame.
        rowOf(0);
        top->addLayout(grid);
        top->addStretch();
        top->addLayout(RightAligned({w.W("Calcul1")}));
        order.push_back("Calcul1");
        TabOrder(w, order);  // across each row, the rows from the top
    };
    auto w = std::make_unique<FormWindow>(Form::mass1, s.form, std::move(b), Runner(p), layout);
    // Closing only hides the mass window.
    w->onClose = [&p] { p.Hide(Form::mass1); };
    return w;
}

}  // namespace bravik::gui

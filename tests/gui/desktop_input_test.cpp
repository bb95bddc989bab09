// What the program shows and hears while it works and while the user types:
// the automatic planking progress line painted during the computation, and
// Ctrl+A going to the text box that has the focus, not to the menu.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <set>
#include <vector>

#include "desktop_program_fixture.h"

namespace bravik::gui {
namespace {

using namespace testing;

// Remembers what a label showed each time it was really painted.
class PaintLog : public QObject {
public:
    explicit PaintLog(QLabel* label) : label_(label) { label->installEventFilter(this); }
    std::vector<QString> shown;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) shown.push_back(label_->text());
        return false;
    }

private:
    QLabel* label_;
};

TEST_F(DesktopProgramTest, TheAutomaticPlankingProgressLineIsPaintedWhileItComputes) {
    CreateDefaultHull();
    std::unique_ptr<PaintLog> log;
    WithModal(
        Form::bouchain3, [&] { Press(Form::dessin, "Command1_2"); },
        [&] {
            // As a user would, once the screen is on the display.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(program_->Window(Form::bouchain3)));
            log = std::make_unique<PaintLog>(Find<QLabel>(Form::bouchain3, "Label3"));
            Type(Form::bouchain3, "Text0", "4");
            Press(Form::bouchain3, "Valider");
        });
    ASSERT_FALSE(program_->Visible(Form::bouchain3));
    // Every step of the computation reached the screen before the screen
    // went: four chines placed, four lines and their points.
    const std::set<QString> painted(log->shown.begin(), log->shown.end());
    for (int line = 2; line <= 5; ++line) {
        // Numbers as the program writes them, a blank before each.
        const QString n = " " + QString::number(line);
        for (const QString& step :
             {"Positioning chine " + n, "Computing line " + n + "  of  5", "Computing points of line " + n + "  of  5"})
            EXPECT_TRUE(painted.count(step)) << step.toStdString();
    }
}

TEST_F(DesktopProgramTest, CtrlAInATextBoxSelectsItsTextAndOnTheBoardReachesPrintAllOffsets) {
    CreateDefaultHull();
    QWidget* board = program_->Window(Form::dessin);
    board->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(board));
    QAction* printAll = static_cast<BoardWindow*>(board)->Action("fmenu_P_Tout");
    ASSERT_NE(printAll, nullptr);
    EXPECT_EQ(printAll->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    // Only where the key goes counts here, not the printing it starts.
    QObject::disconnect(printAll, &QAction::triggered, nullptr, nullptr);
    int printed = 0;
    QObject::connect(printAll, &QAction::triggered, [&printed] { ++printed; });

    auto* name = Find<QLineEdit>(Form::dessin, "Text2");
    name->setFocus();
    QTest::keyClicks(name, "dinghy");
    printAll->setEnabled(true);  // as after a Redraw; whatever the print commands need
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(name->selectedText(), name->text());
    EXPECT_EQ(printed, 0) << "the text box keeps its own Ctrl+A";

    auto* develop = Find<QPushButton>(Form::dessin, "Developer");
    develop->setFocus();
    printAll->setEnabled(true);
    QTest::keyClick(develop, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(printed, 1) << "elsewhere on the board Ctrl+A is Print > All offsets";
}

TEST_F(DesktopProgramTest, EscOnTheThicknessScreenCancelsTheExportAndOnADefinitionScreenValidates) {
    CreateDefaultHull();
    ValidatePlanks();
    dialogs_.requests.clear();
    program_->App().design.overlapChoice = 2;  // lap strake, chosen last time
    WithModal(
        Form::overlap1, [&] { Trigger("fmenu_SD_DXF"); },
        [&] { QTest::keyClick(program_->Window(Form::overlap1), Qt::Key_Escape); });
    EXPECT_FALSE(program_->Visible(Form::overlap1));
    EXPECT_EQ(program_->App().design.overlapChoice, 0);
    EXPECT_TRUE(dialogs_.requests.empty()) << "no file is asked for, none written";

    // Esc on the bottom screen is its Validation: a refused value keeps it open.
    WithModal(
        Form::bouchain1, [&] { Press(Form::dessin, "Command1_0"); },
        [&] {
            Type(Form::bouchain1, "Text1_5", "9");
            QTest::keyClick(program_->Window(Form::bouchain1), Qt::Key_Escape);
            EXPECT_TRUE(program_->Visible(Form::bouchain1));
            QTest::keyClick(program_->Window(Form::bouchain1), Qt::Key_Escape);
        });
    EXPECT_FALSE(program_->Visible(Form::bouchain1));
}

TEST_F(DesktopProgramTest, EnterInTheAnalysisScreensBoxesComputes) {
    CreateDefaultHull();
    ValidatePlanks();
    Trigger("Hmenu");
    ASSERT_TRUE(program_->Visible(Form::mass1));
    // Twice the bottom's density, twice its mass.
    Press(Form::mass1, "Calcul1");
    auto* mass = Find<QLineEdit>(Form::mass1, "Text3_1");
    const double before = mass->text().toDouble();
    auto* density = Find<QLineEdit>(Form::mass1, "Text1_1");
    Type(Form::mass1, "Text1_1", QString::number(2 * density->text().toDouble()));
    QTest::keyClick(density, Qt::Key_Return);
    EXPECT_NEAR(mass->text().toDouble(), 2 * before, 0.002);
    ASSERT_TRUE(program_->Visible(Form::mass1)) << "Enter is the box's, not the window's";

    // A waterline typed on the hydrostatics screen: its option and a new result.
    auto* results = Find<QLabel>(Form::hydro1, "Label2_1");
    const QString shown = results->text();
    Type(Form::hydro1, "Text1_1", "0.2");
    QTest::keyClick(Find<QLineEdit>(Form::hydro1, "Text1_1"), Qt::Key_Return);
    EXPECT_TRUE(Find<QRadioButton>(Form::hydro1, "Option1_1")->isChecked());
    EXPECT_NE(results->text(), shown);
}

}  // namespace
}  // namespace bravik::gui

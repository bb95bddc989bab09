/*
 * Drives the desktop program through its real widgets: the language switch and its captions, the
 * modal bottom screen and what its Validation opens on the board, refused values shown by box
 * colour or by an error message, the hull name box, a zoom drag on the plan, and Undo/Redo checked
 * through saved data files. Each test starts from the fixture's fresh program, private settings
 * and empty folder, and most first build the default hull, often with its planks too. Modal
 * screens are worked inside a WithModal callback, because its polling timer only fires while the
 * trigger's press runs the screen's event loop.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "cli/session.h"
#include "desktop_program_fixture.h"
#include "gui/board_window.h"
#include "gui/desktop_program.h"
#include "gui/plan_widget.h"

namespace bravik::gui {
namespace {

using namespace testing;

// English is the start language with Langue1_1 checked; clicking Langue1_0 is what the test
// expects to bring the French captions.
TEST_F(DesktopProgramTest, StartsInEnglishAndTheLanguageButtonsSwitchEveryCaption) {
    ASSERT_TRUE(program_->Visible(Form::menu2));
    EXPECT_EQ(Find<QPushButton>(Form::menu2, "Create")->text(), "Create a hull");
    EXPECT_EQ(Find<QPushButton>(Form::menu2, "Terminate")->text(), "Quit");
    EXPECT_TRUE(Find<QRadioButton>(Form::menu2, "Langue1_1")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(Form::menu2, "Langue1_0")->isChecked());
    Grab(Form::menu2, "menu2.png");

    // The captions already on screen change at once, and the radio group leaves only the clicked
    // button checked.
    Find<QRadioButton>(Form::menu2, "Langue1_0")->click();
    EXPECT_EQ(Find<QPushButton>(Form::menu2, "Create")->text(), "Créer une carène");
    EXPECT_EQ(Find<QPushButton>(Form::menu2, "Terminate")->text(), "Quitter");
    EXPECT_TRUE(Find<QRadioButton>(Form::menu2, "Langue1_0")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(Form::menu2, "Langue1_1")->isChecked());

    // The other windows take the language as they open.
    WithModal(
        Form::bouchain1, [&] { Press(Form::menu2, "Create"); },
        [&] {
            // Inside the callback the bottom screen is already built in French, so its own caption
            // and title are checked before Valider closes it.
            EXPECT_EQ(Find<QPushButton>(Form::bouchain1, "Valider")->text(), "Valider");
            EXPECT_EQ(program_->Window(Form::bouchain1)->windowTitle(), "  Fond ");
            Press(Form::bouchain1, "Valider");
        });
    // After Validation the board is up, and both its buttons and its menu actions, looked up by
    // object name through BoardWindow::Action, carry French text.
    EXPECT_EQ(Find<QPushButton>(Form::dessin, "dessine")->text(), "Redessiner");
    auto* board = static_cast<BoardWindow*>(program_->Window(Form::dessin));
    EXPECT_EQ(board->Action("fmenu")->text(), "Fichier");
    EXPECT_EQ(board->Action("fmenu_S_Data")->text(), "Données");
}

TEST_F(DesktopProgramTest, CreateOpensTheBottomScreenModallyAndItsValidationDrawsTheBoard) {
    // Nothing is drawn before a hull exists, so every pixel of the plan image is still white.
    EXPECT_EQ(InkedPixels(program_->Plan1().Image()), 0);
    // It starts true, so this check fails only when the callback ran and found Developer enabled;
    // a screen that never opened is reported by WithModal.
    bool boardWaited = true;
    WithModal(
        Form::bouchain1, [&] { Press(Form::menu2, "Create"); },
        [&] {
            Grab(Form::bouchain1, "bouchain1.png");
            // The board is shown behind the screen but takes no input.
            EXPECT_TRUE(program_->Window(Form::dessin)->isVisible());
            // Read from the board model, not the widget: the model's Developer must be off while
            // the bottom screen is modal.
            boardWaited = !program_->Board().Developer.enabled;
            Press(Form::bouchain1, "Valider");
        });
    EXPECT_TRUE(boardWaited);
    EXPECT_FALSE(program_->Visible(Form::menu2));
    // Validation hides menu2 and enables Developer and Command1_1, the Planks button.
    EXPECT_TRUE(Find<QPushButton>(Form::dessin, "Developer")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(Form::dessin, "Command1_1")->isEnabled());
    // A loose bound of 500 inked pixels proves a hull was drawn without tying the test to exact
    // rendering.
    EXPECT_GT(InkedPixels(program_->Plan1().Image()), 500);
    EXPECT_TRUE(program_->Window(Form::dessin)->windowTitle().contains("BRAVIK2005"));

    // DessCouple is checked only after ValidatePlanks, because the planks must be validated first.
    ValidatePlanks();
    Grab(Form::dessin, "dessin.png");
    EXPECT_TRUE(Find<QPushButton>(Form::dessin, "DessCouple")->isEnabled());
}

TEST_F(DesktopProgramTest, ARefusedValueTurnsItsBoxYellowAndTheScreenStaysOpen) {
    WithModal(
        Form::bouchain1, [&] { Press(Form::menu2, "Create"); },
        [&] {
            // Text1_5 is given 9, above its top of 5, so Valider must refuse it instead of
            // closing.
            Type(Form::bouchain1, "Text1_5", "9");  // the power of X forward goes up to 5
            Press(Form::bouchain1, "Valider");
            EXPECT_TRUE(program_->Visible(Form::bouchain1));
            EXPECT_TRUE(program_->Window(Form::bouchain1)->isVisible());
            auto* box = Find<QLineEdit>(Form::bouchain1, "Text1_5");
            // The refused box turns yellow and its text is replaced by the nearest allowed value,
            // 5, while boxes that passed, such as Text1_0, stay white.
            EXPECT_EQ(BoxColour(box), QColor(255, 255, 0));
            EXPECT_EQ(box->text().trimmed(), "5");
            EXPECT_EQ(BoxColour(Find<QLineEdit>(Form::bouchain1, "Text1_0")), QColor(255, 255, 255));
            // The corrected value stands on the next press.
            Press(Form::bouchain1, "Valider");
            EXPECT_FALSE(program_->Visible(Form::bouchain1));
        });
}

TEST_F(DesktopProgramTest, TheHullNameBoxActsOnEnter) {
    CreateDefaultHull();
    auto* name = Find<QLineEdit>(Form::dessin, "Text2");
    struct Case {
        QString typed;
        QString shown;
        QColor colour;
        std::string hullName;
    };
    // On Enter, "ab" is refused: the box shows BRAVIK in orange and the design keeps BRAVIK2005;
    // "dinghy" is upper-cased and taken; a 21-character name is cut to its first 15 characters and
    // flagged yellow.
    const Case cases[] = {
        {"ab", "BRAVIK", QColor(255, 127, 0), "BRAVIK2005"},
        {"dinghy", "DINGHY", QColor(255, 255, 255), "DINGHY"},
        {"a very long hull name", "A VERY LONG HUL", QColor(255, 255, 0), "A VERY LONG HUL"},
    };
    for (const Case& c : cases) {
        // Selecting all first makes each case replace the previous text rather than append to it.
        name->selectAll();
        QTest::keyClicks(name, c.typed);
        // Each keystroke already reaches the board model's Text2, so before Enter the model holds
        // the raw typing, still lower case and uncut.
        EXPECT_EQ(program_->Board().Text2.text, c.typed.toStdString()) << "the model follows the typing";
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_EQ(name->text(), c.shown);
        EXPECT_EQ(BoxColour(name), c.colour) << c.typed.toStdString();
        EXPECT_EQ(program_->App().design.hullName, c.hullName);
    }
}

TEST_F(DesktopProgramTest, LinesOutOfAllProportionAreRefusedWithAMessageThatSaysWhy) {
    CreateDefaultHull();
    // The last line's X at 82 is kept so the test can show that a refused Validation leaves the
    // design unchanged.
    const double sheerX = program_->App().design.X(program_->App().design.lastLine, 82);
    const std::vector<std::pair<std::string, QString>> absurd = {
        {"Text0", "4"},      {"Text1_0", "45"},  {"Text2_0", "85"}, {"Text2_1", "3"},
        {"Text2_2", "1.05"}, {"Text2_3", "1.1"}, {"Text4", "0"},
    };
    WithModal(
        Form::bouchain3, [&] { Press(Form::dessin, "Command1_2"); },
        [&] {
            // The texts the screen showed are kept first, so the same values can be typed back
            // later and accepted.
            std::vector<QString> typed;
            for (const auto& [box, text] : absurd) typed.push_back(Find<QLineEdit>(Form::bouchain3, box)->text());
            for (const auto& [box, text] : absurd) Type(Form::bouchain3, box, text);
            Press(Form::bouchain3, "Valider");
            // The error comes through ScriptedDialogs as exactly one message, and the screen stays
            // open for a correction.
            ASSERT_EQ(dialogs_.messages.size(), 1u);
            EXPECT_EQ(dialogs_.messages[0].kind, MessageKind::error);
            EXPECT_NE(dialogs_.messages[0].text.find("Line 4 leaves the hull's envelope"), std::string::npos)
                << dialogs_.messages[0].text;
            EXPECT_TRUE(program_->Visible(Form::bouchain3)) << "the screen stays for a correction";
            EXPECT_EQ(program_->App().design.X(program_->App().design.lastLine, 82), sheerX) << "the design stays";
            // Back to what the screen showed: accepted, and nothing more is said.
            for (std::size_t i = 0; i < absurd.size(); ++i) Type(Form::bouchain3, absurd[i].first, typed[i]);
            // Validating the original values closes the screen, and the final count of still one
            // message shows that nothing more was said.
            Press(Form::bouchain3, "Valider");
        });
    EXPECT_FALSE(program_->Visible(Form::bouchain3));
    EXPECT_EQ(dialogs_.messages.size(), 1u);
}

TEST_F(DesktopProgramTest, AZoomDragChangesTheViewAndLeavesNoRubberBand) {
    CreateDefaultHull();
    ValidatePlanks();
    // plan is the board's drawing widget; its events go in here, while program_->Plan1() is read
    // for the image and the overlay.
    auto& plan = static_cast<BoardWindow*>(program_->Window(Form::dessin))->Plan();
    const QImage before = program_->Plan1().Image();
    const QPoint from(plan.width() / 4, plan.height() / 4), to(plan.width() / 2, plan.height() / 2);
    // The press is given in widget pixels, and the board must receive it converted into its own
    // user scale by plan.UserPoint.
    QTest::mousePress(&plan, Qt::LeftButton, {}, from);
    // The board hears the press in its own user scale.
    EXPECT_DOUBLE_EQ(program_->Board().dragStartX, plan.UserPoint(QPointF(from)).x());
    EXPECT_DOUBLE_EQ(program_->Board().dragStartY, plan.UserPoint(QPointF(from)).y());
    // The move is built by hand with no button changing and LeftButton held, so the plan sees a
    // drag in progress.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), plan.mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&plan, &move);
    EXPECT_TRUE(program_->Plan1().HasOverlay()) << "the rubber band follows the drag";
    QTest::mouseRelease(&plan, Qt::LeftButton, {}, to);
    // Release clears the rubber band and zooms, so the new image differs from the one taken
    // before.
    EXPECT_FALSE(program_->Plan1().HasOverlay());
    EXPECT_NE(program_->Plan1().Image(), before);
}

TEST_F(DesktopProgramTest, UndoThenRedoGivesBackTheSameDataFile) {
    // Every save goes to its own folder under the same name: the name is in the file.
    auto save = [&](const std::string& folder) {
        fs::create_directories(dir_ / folder);
        dialogs_.Answer((dir_ / folder / "hull.D50").string());
        Trigger("fmenu_S_Data");
        return ReadFile(dir_ / folder / "hull.D50");
    };
    CreateDefaultHull();
    ValidatePlanks();
    const std::string before = save("before");
    // An empty first save would make every comparison below pass trivially.
    ASSERT_FALSE(before.empty());

    WithModal(
        Form::bouchain1, [&] { Press(Form::dessin, "Command1_0"); },
        [&] {
            Type(Form::bouchain1, "Text1_0", "5.5");
            Press(Form::bouchain1, "Valider");
        });
    // A bottom line length of exactly 5.5 confirms the change was accepted before the "changed"
    // save.
    ASSERT_EQ(program_->App().design.lineLength(0), 5.5);
    const std::string changed = save("changed");
    ASSERT_NE(changed, before);

    // Undo must give back the bytes saved before the change, and Redo the changed ones.
    Trigger("emenu_Undo");
    EXPECT_EQ(save("undone"), before);
    Trigger("emenu_Redo");
    EXPECT_EQ(save("redone"), changed);
}

}  // namespace
}  // namespace bravik::gui

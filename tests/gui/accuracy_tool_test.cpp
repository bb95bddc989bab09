// The development accuracy tool in the desktop program: the report window
// against bravik-cli's report, its limits and bend table, the colours on the
// board's developments and the verdicts in the board's status bar.

#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "accuracy/deviation_picture.h"
#include "cli/script_words.h"
#include "cli/session.h"
#include "desktop_program_fixture.h"
#include "gui/accuracy_window.h"
#include "gui/board_window.h"
#include "gui/desktop_program.h"
#include "pixel_colours.h"
#include "scripted_dialogs.h"

namespace bravik::gui {
namespace {

// A hull whose first plank twists at the raked transom (its stern quad's
// free diagonal is 7.4 mm long on the flat): bottom screen boxes and values.
const std::vector<std::pair<std::string, QString>> kTwistedBottom = {
    {"Text1_1", "2.4"},   {"Text1_4", "0.66"}, {"Text1_6", "3.5"}, {"Text2_1", "0.3"},
    {"Text2_2", "-0.16"}, {"Text2_3", "13"},   {"Text2_6", "27"},
};

// Runs the commands in-process through cli::Session, each tagged with "test" as its source, and
// returns the report text. A non-zero result fails the test and prints the session log.
std::string CliReport(const std::vector<std::string>& commands) {
    std::deque<cli::ScriptLine> lines;
    for (const std::string& c : commands) lines.push_back({"test", cli::SplitWords(c)});
    std::ostringstream out, log;
    cli::Session session(out, log, false);
    EXPECT_EQ(session.Run(lines), 0) << log.str();
    return out.str();
}

// Pixels that show `c` at nearly full strength.
int PixelsOf(const QImage& image, Colour c, QRect area = {}) {
    // An empty area means the whole image; both bounds are inclusive.
    if (area.isNull()) area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (bravik::testing::Coverage(image.pixel(x, y), c) > 0.9) ++n;
    return n;
}

class AccuracyToolTest : public testing::DesktopProgramTest {
protected:
    // The default hull, or the twisted one, with its bottom validated.
    void CreateHull(bool twisted = false) {
        // The bottom screen is modal, so WithModal opens it by pressing Create and then fills in
        // the twisted values and validates.
        if (!twisted) return CreateDefaultHull();
        WithModal(
            Form::bouchain1, [&] { Press(Form::menu2, "Create"); },
            [&] {
                for (const auto& [box, text] : kTwistedBottom) Type(Form::bouchain1, box, text);
                Press(Form::bouchain1, "Valider");
            });
        // The screen closes only when Valider accepts every value.
        ASSERT_FALSE(program_->Visible(Form::bouchain1));
    }
    AccuracyWindow* OpenReport() {
        Trigger("tmenu_Accuracy");
        // Looked up by object name under the board. The result may be null after a failed
        // expectation, so callers ASSERT_NE on it.
        auto* w = Board().findChild<AccuracyWindow*>(QStringLiteral("accuracy"));
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    // The report's panel rows (every other row is a verdict's sentence).
    std::vector<QTreeWidgetItem*> PanelRows(AccuracyWindow* w) {
        auto* tree = w->findChild<QTreeWidget*>(QStringLiteral("report"));
        std::vector<QTreeWidgetItem*> rows;
        // Steps by 2 because each panel row is followed by its verdict sentence; Sentence reads
        // row 2·panel + 1.
        for (int i = 0; i < tree->topLevelItemCount(); i += 2) rows.push_back(tree->topLevelItem(i));
        return rows;
    }
    QTreeWidgetItem* Sentence(AccuracyWindow* w, int panel) {
        return w->findChild<QTreeWidget*>(QStringLiteral("report"))->topLevelItem(2 * panel + 1);
    }
    QString Status() { return Board().findChild<QLabel*>(QStringLiteral("accuracyStatus"))->text(); }
    void Grab(QWidget* w, const std::string& file) {
        // Screenshots are saved only when BRAVIK_GUI_GRAB names a directory; otherwise nothing is
        // written.
        if (const char* dir = std::getenv("BRAVIK_GUI_GRAB"))
            w->grab().save(QString::fromStdString(std::string(dir) + "/" + file));
    }
};

TEST_F(AccuracyToolTest, ReportWindowListsEveryPanelWithTheNumbersOfTheCli) {
    CreateHull();
    ValidatePlanks();
    AccuracyWindow* w = OpenReport();
    ASSERT_NE(w, nullptr);
    const std::string cli = CliReport({"planks", "accuracy"});
    const auto rows = PanelRows(w);
    // bottom, planks 1 to 4, decks 1 to 5, transom
    ASSERT_EQ(rows.size(), 11u);
    for (const QTreeWidgetItem* row : rows) {
        const std::string name = row->text(0).toStdString();
        // The panel name must start a CLI line and be followed by a space; the next line cuts out
        // that whole line.
        const std::size_t at = cli.find("\n" + name + " ");
        ASSERT_NE(at, std::string::npos) << name;
        const std::string line = cli.substr(at + 1, cli.find('\n', at + 1) - at - 1);
        // Columns 1–6, 8 and 9 must each appear in the CLI line with the surrounding words and
        // units of the CLI's format.
        for (const std::string& piece :
             {" " + row->text(1).toStdString() + " ",
              " " + row->text(2).toStdString() + " mm (" + row->text(3).toStdString() + "), ",
              ", " + row->text(4).toStdString() + " per mille (" + row->text(5).toStdString() + "), ",
              "RMS " + row->text(6).toStdString() + " mm",
              "radius " + row->text(8).toStdString() + " m at " + row->text(9).toStdString()})
            EXPECT_NE(line.find(piece), std::string::npos) << piece << " in " << line;
    }
    EXPECT_EQ(Sentence(w, 0)->text(0).trimmed(),
              "Lies on the hull as cut: every diagonal of the cut shape is true within 2.0 mm.");
    Grab(w, "accuracy_en.png");

    // In French, the same numbers; and it follows a change of the lines.
    const QString bottomRadius = rows[0]->text(8);
    // Switching language through RunEvent refreshes the open window: names and verdicts change,
    // numbers do not.
    program_->RunEvent("test.language", [&] { program_->App().Language = kFrench; });
    EXPECT_EQ(PanelRows(w)[0]->text(0), "fond");
    EXPECT_EQ(PanelRows(w)[0]->text(1), "correct");
    EXPECT_EQ(PanelRows(w)[10]->text(0), "tableau arrière");
    EXPECT_EQ(PanelRows(w)[0]->text(8), bottomRadius);
    EXPECT_TRUE(Sentence(w, 0)->text(0).contains("Se pose sur la coque telle que découpée"));
    Grab(w, "accuracy_fr.png");
    // Changing the bottom's length to 5 drops the planks, so the report keeps only the bottom,
    // with a new radius.
    WithModal(
        Form::bouchain1, [&] { Press(Form::dessin, "Command1_0"); },
        [&] {
            Type(Form::bouchain1, "Text1_0", "5");
            Press(Form::bouchain1, "Valider");
        });
    ASSERT_FALSE(program_->Visible(Form::bouchain1));
    EXPECT_NE(PanelRows(w)[0]->text(8), bottomRadius);
    EXPECT_EQ(PanelRows(w).size(), 1u) << "with the bottom alone, the bottom alone";
}

TEST_F(AccuracyToolTest, LimitsAndBendTableChangeTheVerdictsAtOnceAndAreRemembered) {
    CreateHull(true);
    ValidatePlanks();
    AccuracyWindow* w = OpenReport();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(PanelRows(w)[1]->text(0), "plank 1");
    EXPECT_EQ(PanelRows(w)[1]->text(1), "not developable");
    EXPECT_TRUE(Sentence(w, 1)->text(0).contains(
        "Cannot be cut from a flat sheet: a diagonal of the cut shape is off by up to 7.4 mm"));
    Grab(w, "accuracy_twisted_en.png");

    auto* ndMm = w->findChild<QDoubleSpinBox*>(QStringLiteral("notDevelopableMm"));
    auto* ndPerMille = w->findChild<QDoubleSpinBox*>(QStringLiteral("notDevelopablePerMille"));
    auto* fairMm = w->findChild<QDoubleSpinBox*>(QStringLiteral("fairMm"));
    // Raising both not-developable limits turns plank 1's verdict to "forced" at once and stores
    // the value in QSettings.
    ndMm->setValue(20);
    ndPerMille->setValue(100);
    EXPECT_EQ(PanelRows(w)[1]->text(1), "forced");
    EXPECT_EQ(QSettings().value("accuracy/notDevelopablePerMille").toDouble(), 100);

    // Limits out of order are refused with a word, the report stays.
    fairMm->setValue(30);
    auto* problem = w->findChild<QLabel*>(QStringLiteral("problem"));
    EXPECT_FALSE(problem->text().isEmpty());
    EXPECT_GE(problem->height(), problem->heightForWidth(problem->width())) << "the whole message shows";
    Grab(w, "accuracy_refused_en.png");
    EXPECT_EQ(PanelRows(w)[1]->text(1), "forced");
    EXPECT_EQ(QSettings().value("accuracy/fairMm").toDouble(), 2);

    // A bend table for a bottom of 9 mm: 20 mm per mm across the grain.
    program_->RunEvent("test.thickness", [&] { program_->App().design.plankThickness(0) = 0.009; });
    EXPECT_TRUE(PanelRows(w)[0]->text(10).startsWith("1.350 for 9.0 mm")) << PanelRows(w)[0]->text(10).toStdString();
    // The three-number table changes column 10 from 1.350 to 0.180. The two-number table cannot be
    // read, so the previous one stays in use.
    w->findChild<QPlainTextEdit*>(QStringLiteral("bendTable"))->setPlainText("1 10 20");
    EXPECT_TRUE(PanelRows(w)[0]->text(10).startsWith("0.180 for 9.0 mm")) << PanelRows(w)[0]->text(10).toStdString();
    w->findChild<QPlainTextEdit*>(QStringLiteral("bendTable"))->setPlainText("1 10");
    EXPECT_TRUE(PanelRows(w)[0]->text(10).startsWith("0.180")) << "a table that cannot be read is not used";

    // The next run starts with what was set.
    program_.reset();
    program_ = std::make_unique<DesktopProgram>(dialogs_);
    program_->Start();
    CreateHull(true);
    ValidatePlanks();
    w = OpenReport();
    EXPECT_EQ(PanelRows(w)[1]->text(1), "forced");
    EXPECT_EQ(w->findChild<QPlainTextEdit*>(QStringLiteral("bendTable"))->toPlainText(), "1 10 20")
        << "the last table that could be read";
}

TEST_F(AccuracyToolTest, ColoursOnTheBoardAfterDevelopAndNothingChangedWithoutThem) {
    CreateHull(true);
    ValidatePlanks();
    const QImage& plan = program_->Plan1().Image();
    Press(Form::dessin, "Developer");
    // The uncoloured developments, kept as the reference for the later comparisons.
    const QImage plain = plan.copy();
    EXPECT_TRUE(Status().startsWith("Develop: 5 of 6 panels fair; plank 1 not developable (+7.38 mm)"))
        << Status().toStdString();

    // Without the tool, Develop draws exactly the same.
    auto hook = std::exchange(program_->Board().AfterDevelop, nullptr);
    Press(Form::dessin, "dessine");
    EXPECT_TRUE(Status().isEmpty()) << "Redraw clears the developments and what was said of them";
    Press(Form::dessin, "Developer");
    EXPECT_EQ(plan, plain);
    program_->Board().AfterDevelop = hook;

    Trigger("tmenu_DevColours");
    EXPECT_TRUE(Board().Action("tmenu_DevColours")->isChecked());
    EXPECT_TRUE(QSettings().value("accuracy/colours").toBool());
    Press(Form::dessin, "dessine");
    Press(Form::dessin, "Developer");
    const QImage coloured = plan.copy();
    // Fraction 0 and fraction 1 of the deviation scale: the two ends of the legend's colour bar.
    const Colour green = DeviationColour(0, 1), red = DeviationColour(1, 1);
    // (The lines of the hull have a green and a red of their own.)
    EXPECT_GT(PixelsOf(coloured, green), PixelsOf(plain, green) + 2000) << "the true quads";
    EXPECT_GT(PixelsOf(coloured, red), PixelsOf(plain, red) + 20) << "plank 1's stern quad and its ring";
    // The legend's colour bar in the bottom right corner, green to red.
    const QRect corner(coloured.width() / 2, coloured.height() * 88 / 100, coloured.width() / 2,
                       coloured.height() * 12 / 100);
    EXPECT_GT(PixelsOf(coloured, green, corner), 20);
    EXPECT_GT(PixelsOf(coloured, red, corner), 20);
    EXPECT_EQ(PixelsOf(plain, green, corner) + PixelsOf(plain, red, corner), 0);
    Grab(&Board(), "board_colours_en.png");
    // French screenshots only when grabbing; English is restored for the checks that follow.
    if (std::getenv("BRAVIK_GUI_GRAB")) {
        program_->RunEvent("test.language", [&] { program_->App().Language = kFrench; });
        Press(Form::dessin, "dessine");
        Press(Form::dessin, "Developer");
        Grab(&Board(), "board_colours_fr.png");
        program_->RunEvent("test.language", [&] { program_->App().Language = kEnglish; });
    }

    // Switched while developments show, they are drawn again without or with colours.
    Trigger("tmenu_DevColours");
    EXPECT_FALSE(QSettings().value("accuracy/colours").toBool());
    EXPECT_EQ(plan, plain);
    Trigger("tmenu_DevColours");
    EXPECT_EQ(plan, coloured);
}

TEST_F(AccuracyToolTest, DevelopTellsTheVerdictsInTheStatusBarInBothLanguages) {
    CreateHull();
    Press(Form::dessin, "Developer");
    EXPECT_EQ(Status(),
              "Develop: bottom fair — Lies on the hull as cut: every diagonal of the cut shape is true within 2.0 mm.");
    ValidatePlanks();
    // Validating the planks gives new lines, which clears the earlier verdict.
    EXPECT_TRUE(Status().isEmpty()) << "new lines, nothing developed yet";
    Press(Form::dessin, "Developer");
    EXPECT_TRUE(Status().startsWith("Develop: all 6 panels drawn are fair (worst diagonal 0.000"))
        << Status().toStdString();
    program_->RunEvent("test.language", [&] { program_->App().Language = kFrench; });
    EXPECT_TRUE(Status().startsWith("Développer : les 6 panneaux dessinés sont corrects")) << Status().toStdString();
}

}  // namespace
}  // namespace bravik::gui

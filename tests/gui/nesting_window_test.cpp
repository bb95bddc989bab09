// The nesting window and File ▸ Save ▸ Nesting DXF over the real models,
// against what bravik-cli's nest command prints and writes.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/script_words.h"
#include "cli/session.h"
#include "desktop_program_fixture.h"
#include "gui/board_window.h"
#include "gui/desktop_program.h"
#include "gui/nesting_settings_store.h"
#include "gui/nesting_window.h"
#include "scripted_dialogs.h"

namespace bravik::gui {
namespace {

namespace fs = std::filesystem;
using bravik::testing::ScriptedDialogs;
using testing::ReadFile;

// What bravik-cli prints for the commands, one line each.
std::vector<std::string> RunCli(const std::vector<std::string>& commands) {
    // Every command becomes one script line tagged "test", split by the CLI's own word splitter,
    // so paths and key=value words come out as bravik-cli would read them.
    std::deque<cli::ScriptLine> lines;
    for (const std::string& c : commands) lines.push_back({"test", cli::SplitWords(c)});
    std::ostringstream out, log;
    cli::Session session(out, log, false);
    // A non-zero exit fails the test and prints the session's log; the lines printed so far are
    // still returned.
    EXPECT_EQ(session.Run(lines), 0) << log.str();
    std::vector<std::string> printed;
    std::istringstream in(out.str());
    // The standard output is split at newlines, so each element is one printed line without its
    // newline.
    for (std::string line; std::getline(in, line);) printed.push_back(line);
    return printed;
}

// Every test starts with the default hull and its planks validated, the same state as the "bottom"
// and "planks" commands of the reference CLI runs.
class NestingWindowTest : public testing::DesktopProgramTest {
protected:
    void SetUp() override {
        DesktopProgramTest::SetUp();
        CreateDefaultHull();
        ValidatePlanks();
    }

    // The window is found on each call by object name among the board's children, so it gives null
    // if the board holds no such child.
    NestingWindow* Window() const { return Board().findChild<NestingWindow*>(QStringLiteral("nesting")); }
    template <class W>
    W* Child(const char* name) const {
        W* w = Window()->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // An ASSERT in a void helper only returns from this helper: the test goes on, with the failure
    // already recorded.
    static void Click(QWidget* window, const char* name) {
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    // `trigger` runs through the thickness and overlap screen, left with
    // Lap strake (Strip planking sets every thickness to 0) after typing
    // the boxes given (name, mm).
    void ThroughThicknessScreen(const std::function<void()>& trigger,
                                const std::vector<std::pair<const char*, const char*>>& typed = {}) {
        // The thickness screen is modal, so the boxes are typed and Command1_2 is pressed inside
        // the callback; if the screen never opens, WithModal reports it.
        WithModal(Form::overlap1, trigger, [&] {
            QWidget* screen = program_->Window(Form::overlap1);
            for (const auto& [name, mm] : typed) {
                auto* box = screen->findChild<QLineEdit*>(QString::fromLatin1(name));
                ASSERT_NE(box, nullptr) << name;
                box->selectAll();
                QTest::keyClicks(box, QString::fromLatin1(mm));
            }
            Click(screen, "Command1_2");
        });
    }
    // Bottom 9 mm, side planks 6 mm, transom 12 mm.
    const std::vector<std::pair<const char*, const char*>> kThicknesses = {
        {"Text1_0", "9"}, {"Text2_0", "6"}, {"Text3_1", "12"}};
    void OpenWindow() {
        Trigger("tmenu_Nesting");
        ASSERT_NE(Window(), nullptr);
        ASSERT_TRUE(Window()->isVisible());
    }
    // With no boxes given, the thicknesses stay as the design holds them, which is 0 in a new
    // design.
    void PressNest(const std::vector<std::pair<const char*, const char*>>& typed = {}) {
        ThroughThicknessScreen([&] { Click(Window(), "Nest"); }, typed);
    }
    void Grab(const std::string& file) {
        if (const char* dir = std::getenv("BRAVIK_GUI_GRAB"))
            Window()->grab().save(QString::fromStdString(std::string(dir) + "/" + file));
    }
};

TEST_F(NestingWindowTest, NestShowsTheLayoutAndSummaryOfTheCommandLineAndSavesItsBytes) {
    // The reference run uses the same hull, thicknesses, sheet, gap, scarf ratio and cut that the
    // window receives below.
    const std::vector<std::string> cli =
        RunCli({"bottom", "planks", "overlap bottom=9 planks=6 transom=12 choice=lap",
                "nest " + Path("cli.dxf") + " sheet=3050x1525 gap=8 scarf-ratio=10 cut=plain"});
    OpenWindow();
    auto* size = Child<QComboBox>("sheetSize");
    // Index 2 is the 3050 x 1525 sheet, as the saved settings show at the end; setCurrentIndex
    // does not emit activated, which is a user-action signal, so it is emitted by hand.
    size->setCurrentIndex(2);
    emit size->activated(2);
    Child<QDoubleSpinBox>("gap")->setValue(8);
    Child<QDoubleSpinBox>("scarfRatio")->setValue(10);
    Child<QComboBox>("cut")->setCurrentIndex(1);  // plain
    PressNest(kThicknesses);
    // Shown is null when nesting was refused, and the message label's text is then printed to say
    // why.
    ASSERT_NE(Window()->Shown(), nullptr) << Child<QLabel>("message")->text().toStdString();
    EXPECT_FALSE(Child<QLabel>("message")->isVisible());

    // The summary the window shows is the one the command line prints.
    const std::vector<std::string>& lines = Window()->Shown()->lines;
    // The CLI prints a "nest: " header and then the summary, each line indented by two spaces; the
    // header plus the window's lines must make up the end of the output, one for one.
    const auto nest =
        std::find_if(cli.begin(), cli.end(), [](const std::string& l) { return l.rfind("nest: ", 0) == 0; });
    ASSERT_EQ(cli.end() - nest, static_cast<std::ptrdiff_t>(lines.size() + 1));
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(nest[static_cast<std::ptrdiff_t>(i + 1)], "  " + lines[i]);
    // The summary box's first line is the first summary line itself, without the indent.
    EXPECT_EQ(Child<QPlainTextEdit>("summary")->toPlainText().split('\n').first().toStdString(), lines[0]);
    Grab("nesting_en.png");

    // Its Save button writes the layout shown, byte for byte the command line's.
    dialogs_.Answer(Path("window_NEST.DXF"));
    // The window's Save writes a DXF identical byte for byte to the one the CLI wrote.
    Click(Window(), "Save");
    EXPECT_EQ(ReadFile(Path("window_NEST.DXF")), ReadFile(Path("cli.dxf")));

    // File ▸ Save ▸ Nesting DXF nests again with the settings remembered.
    dialogs_.Answer(Path("menu_NEST.DXF"));
    // The menu path shows the thickness screen again, with no boxes typed, and still writes the
    // same bytes.
    ThroughThicknessScreen([&] { Trigger("fmenu_S_Nesting"); });
    EXPECT_EQ(ReadFile(Path("menu_NEST.DXF")), ReadFile(Path("cli.dxf")));
    ASSERT_EQ(dialogs_.requests.size(), 2u);
    // The window's Save was request 0, so request 1 is the menu's, proposing the hull name
    // followed by _NEST.DXF.
    EXPECT_EQ(dialogs_.requests[1].fileName, "BRAVIK2005_NEST.DXF");
    EXPECT_EQ(dialogs_.requests[1].filter, "Nesting (*_NEST.DXF)|*.DXF");
    EXPECT_TRUE(dialogs_.messages.empty());

    // A cancelled dialog writes nothing.
    dialogs_.Answer(std::nullopt);
    Click(Window(), "Save");
    // cli.dxf, window_NEST.DXF and menu_NEST.DXF remain, and the cancelled save added no fourth
    // file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);

    // The settings outlive the program.
    const NestingSettings kept = LoadNestingSettings();
    EXPECT_EQ(kept.stock.sheetLength, 3050);
    EXPECT_EQ(kept.stock.sheetWidth, 1525);
    EXPECT_EQ(kept.stock.gap, 8);
    EXPECT_EQ(kept.stock.scarfRatio, 10);
}

TEST_F(NestingWindowTest, RefusalsNameThePartOrTheSettingAndWriteNothing) {
    OpenWindow();
    Grab("nesting_before_nest.png");
    auto* message = Child<QLabel>("message");
    // A new design's thicknesses are 0 until given.
    PressNest();
    EXPECT_EQ(Window()->Shown(), nullptr);
    EXPECT_TRUE(message->isVisible());
    // With every thickness still 0, the first part the refusal names is p00 port.
    EXPECT_TRUE(message->text().startsWith("p00 port has no thickness (0 mm)")) << message->text().toStdString();
    // The default hull's transom is wider than a 2440 x 1220 sheet.
    PressNest(kThicknesses);
    EXPECT_EQ(Window()->Shown(), nullptr);
    EXPECT_NE(message->text().indexOf("transom (1906.3 x 1229.8 mm) is wider than the sheet, 1220 mm."), -1)
        << message->text().toStdString();

    // File ▸ Save ▸ Nesting DXF with the same settings: asked for a name, says why, writes nothing.
    dialogs_.Answer(Path("refused_NEST.DXF"));
    // The refusal comes back as the first dialog message, of the error kind.
    ThroughThicknessScreen([&] { Trigger("fmenu_S_Nesting"); });
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].kind, MessageKind::error);
    EXPECT_NE(dialogs_.messages[0].text.find("transom (1906.3 x 1229.8 mm)"), std::string::npos);
    EXPECT_FALSE(fs::exists(Path("refused_NEST.DXF")));

    // A setting that cannot work is refused before any screen or dialog.
    Child<QDoubleSpinBox>("gap")->setValue(400);
    Click(Window(), "Nest");
    EXPECT_NE(message->text().indexOf("Saw gap 400 mm cannot be used"), -1) << message->text().toStdString();
    const std::size_t asked = dialogs_.requests.size();
    Trigger("fmenu_S_Nesting");
    // No file name was asked for, and the only trace of the menu command is a second error
    // message.
    EXPECT_EQ(dialogs_.requests.size(), asked);
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_NE(dialogs_.messages[1].text.find("Saw gap 400 mm"), std::string::npos);

    // In French, the refusals are in French.
    program_->App().Language = kFrench;
    // RefreshVisible re-captions the open windows, and the label's refusal is given again in
    // French on the next Nest.
    program_->RefreshVisible();
    Click(Window(), "Nest");
    EXPECT_NE(message->text().indexOf("Trait de scie de 400 mm impossible"), -1) << message->text().toStdString();
    // The gap goes back to 6 mm so the refusal is the transom's again; PressNest with no boxes
    // keeps the thicknesses typed earlier in this test.
    Child<QDoubleSpinBox>("gap")->setValue(6);
    PressNest();
    EXPECT_NE(message->text().indexOf("tableau (1906.3 x 1229.8 mm) est plus large que les feuilles, 1220 mm."), -1)
        << message->text().toStdString();
    dialogs_.Answer(Path("refused_NEST.DXF"));
    ThroughThicknessScreen([&] { Trigger("fmenu_S_Nesting"); });
    ASSERT_EQ(dialogs_.messages.size(), 3u);
    EXPECT_NE(dialogs_.messages[2].text.find("tableau (1906.3 x 1229.8 mm) est plus large"), std::string::npos)
        << dialogs_.messages[2].text;
    Grab("nesting_refused_fr.png");
    // Every refusal in this test wrote nothing, so the test's folder is still empty.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 0);
}

TEST_F(NestingWindowTest, ALayoutIsMarkedOutOfDateWhenTheHullChangesAndFollowsTheLanguage) {
    OpenWindow();
    Child<QComboBox>("sheetSize")->setCurrentIndex(2);
    emit Child<QComboBox>("sheetSize")->activated(2);
    // On the 3050 x 1525 sheet the 1229.8 mm transom fits, so this nest succeeds and the layout
    // starts current.
    PressNest(kThicknesses);
    ASSERT_NE(Window()->Shown(), nullptr);
    EXPECT_FALSE(Window()->Stale());

    program_->App().Language = kFrench;
    program_->RefreshVisible();
    // After RefreshVisible the button and the summary already shown read in French, with this
    // test's untouched gap and scarf ratio.
    EXPECT_EQ(Child<QPushButton>("Nest")->text(), "Imbriquer");
    EXPECT_TRUE(Child<QPlainTextEdit>("summary")->toPlainText().startsWith(
        "Feuilles 3050 x 1525 mm, entures 8:1, trait de scie 6 mm :"));
    Grab("nesting_fr.png");

    // A longer bottom: new lines, so the layout shown no longer fits the hull.
    WithModal(
        Form::bouchain1, [&] { Press(Form::dessin, "Command1_0"); },
        [&] {
            auto* length = program_->Window(Form::bouchain1)->findChild<QLineEdit*>(QStringLiteral("Text1_0"));
            ASSERT_NE(length, nullptr);
            length->selectAll();
            QTest::keyClicks(length, QStringLiteral("5.5"));
            Press(Form::bouchain1, "Valider");
        });
    // A new bottom length means new lines, so the layout shown is marked stale.
    EXPECT_TRUE(Window()->Stale());
    Grab("nesting_stale.png");
    // Nesting again with the thicknesses already held clears the stale mark.
    PressNest();
    EXPECT_FALSE(Window()->Stale());
}

}  // namespace
}  // namespace bravik::gui

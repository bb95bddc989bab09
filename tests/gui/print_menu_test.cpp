// The Print menu of the desktop program, printed into PDF files that
// poppler's tools read back: page counts against bravik-cli's print of the
// same design, the calibration window's effect on the printed frame, and
// the messages of prints that fail.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <deque>
#include <sstream>

#include "cli/session.h"
#include "desktop_program_fixture.h"
#include "gui/calibration_dialog.h"
#include "gui/print_menu.h"
#include "print/qt/qt_printer.h"

namespace bravik::gui {
namespace {

using namespace testing;

// Pages of a PDF file as pdfinfo reads them; 0 when it cannot.
int PdfPages(const std::string& path) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QString::fromStdString(path)});
    if (!info.waitForFinished(60000) || info.exitCode() != 0) return 0;
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAll()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Width and height in mm of what is inked on page 1 below the page's first
// 20 mm (the calibration page's frame, whose heading stands above it).
std::pair<double, double> InkedSizeMm(const std::string& pdf) {
    constexpr int kDpi = 254;  // 10 pixels per mm
    const QString prefix = QString::fromStdString(pdf + "-page");
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {"-r", QString::number(kDpi), "-gray", "-f", "1", "-l", "1", "-singlefile",
                                              QString::fromStdString(pdf), prefix});
    if (!render.waitForFinished(60000) || render.exitCode() != 0) return {0, 0};
    const QImage page(prefix + ".pgm");
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = 200; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {(right - left + 1) / 10.0, (bottom - top + 1) / 10.0};
}

// With BRAVIK_GUI_GRAB=DIR, a copy of the file in DIR to look at.
void KeepForLooking(const std::string& path) {
    if (const char* dir = std::getenv("BRAVIK_GUI_GRAB"))
        fs::copy_file(path, fs::path(dir) / fs::path(path).filename(), fs::copy_options::overwrite_existing);
}

class PrintMenuTest : public DesktopProgramTest {
protected:
    void SetUp() override {
        DesktopProgramTest::SetUp();
        auto* board = static_cast<BoardWindow*>(program_->Window(Form::dessin));
        menu_ = board->findChild<PrintMenu*>(QStringLiteral("PrintMenu"));
        ASSERT_NE(menu_, nullptr);
        // The factors stay in this test, never in the user's settings.
        menu_->Printer().SetCalibrationStore(
            {[this] { return stored_; }, [this](const PrinterCalibration& c) { stored_ = c; }});
    }

    // Printer setup, answered as a person choosing "Print to file" on A4
    // portrait would answer the printer dialog.
    void PrintTo(const std::string& path) {
        menu_->Printer().SetChooser([path](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(path));
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            return true;
        });
        Trigger("fmenu_PSetup");
        ASSERT_EQ(menu_->Printer().OutputFile(), path);
    }

    PrintMenu* menu_ = nullptr;
    PrinterCalibration stored_;
};

TEST_F(PrintMenuTest, EveryPrintEntryPrintsAsManyPagesAsBravikCli) {
    // bravik-cli's session prints the same default hull with its planks.
    std::ostringstream out, log;
    cli::Session session(out, log, false);
    session.SetPrinterFactory([](const cli::PrintRequest& r) -> std::unique_ptr<Printer> {
        return std::make_unique<PdfPrinter>(r.path, PaperSize::A4, QPageLayout::Portrait);
    });
    const struct {
        const char* entry;
        const char* kind;
    } prints[] = {{"fmenu_P_Data", "data"},       {"fmenu_P_Dessin", "drawing"}, {"fmenu_P_Develop", "development"},
                  {"fmenu_P_Station", "station"}, {"fmenu_P_Tout", "all"},       {"fmenu_P_Templates", "templates"}};
    std::deque<cli::ScriptLine> script = {{"-e 1", {"planks"}}, {"-e 2", {"redraw"}}};
    for (const auto& p : prints)
        script.push_back({"-e", {"print", p.kind, Path(std::string("cli-") + p.kind + ".pdf")}});
    ASSERT_EQ(session.Run(script), 0) << log.str();

    CreateDefaultHull();
    ValidatePlanks();
    // In either language: the French words make no page longer.
    for (const std::int16_t language : {kEnglish, kFrench}) {
        program_->App().Language = language;
        for (const auto& p : prints) {
            const std::string name = std::string(language == kFrench ? "fr-" : "en-") + p.kind + ".pdf";
            PrintTo(Path(name));
            Trigger(p.entry);
            const int pages = PdfPages(Path(name));
            EXPECT_GT(pages, 0) << name;
            EXPECT_EQ(pages, PdfPages(Path(std::string("cli-") + p.kind + ".pdf"))) << name;
            KeepForLooking(Path(name));
        }
    }
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_EQ(program_->GetMousePointer(), MousePointer::Default);
}

TEST_F(PrintMenuTest, CtrlDPrintsTheDrawing) {
    CreateDefaultHull();
    ValidatePlanks();
    PrintTo(Path("drawing.pdf"));
    QWidget* board = program_->Window(Form::dessin);
    board->activateWindow();
    QApplication::setActiveWindow(board);
    QTest::keyClick(board, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(PdfPages(Path("drawing.pdf")), 3);  // profile, plan, body plan
}

TEST_F(PrintMenuTest, MeasuresTypedInTheCalibrationWindowCorrectTheNextPrints) {
    PrintTo(Path("first.pdf"));
    Trigger("fmenu_P_Calibrate");
    CalibrationDialog& window = menu_->Calibration();
    ASSERT_TRUE(window.isVisible());
    auto* current = window.findChild<QLabel*>(QStringLiteral("Current"));
    auto type = [&](const QString& width, const QString& height) {
        for (auto [name, text] : {std::pair{"MeasuredWidth", width}, std::pair{"MeasuredHeight", height}}) {
            auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
            box->clear();
            QTest::keyClicks(box, text);
        }
        window.findChild<QPushButton*>(QStringLiteral("Apply"))->click();
    };
    auto printPage = [&] { window.findChild<QPushButton*>(QStringLiteral("PrintPage"))->click(); };
    EXPECT_EQ(current->text(), "Correction in force: X 1.0000, Y 1.0000");

    printPage();
    KeepForLooking(Path("first.pdf"));
    const auto [width, height] = InkedSizeMm(Path("first.pdf"));
    EXPECT_NEAR(width, 200, 0.3);
    EXPECT_NEAR(height, 150, 0.3);

    // A printer found to stretch the page across and shrink it down.
    type("202", "149");
    EXPECT_DOUBLE_EQ(stored_.x, 200.0 / 202);
    EXPECT_DOUBLE_EQ(stored_.y, 150.0 / 149);
    EXPECT_EQ(current->text(), "Correction in force: X 0.9901, Y 1.0067");
    PrintTo(Path("corrected.pdf"));
    printPage();
    const auto [correctedWidth, correctedHeight] = InkedSizeMm(Path("corrected.pdf"));
    EXPECT_NEAR(correctedWidth / width, 200.0 / 202, 0.001);
    EXPECT_NEAR(correctedHeight / height, 150.0 / 149, 0.001);

    // The corrected frame measured true keeps the correction.
    type("200,0", "150 mm");
    EXPECT_DOUBLE_EQ(stored_.x, 200.0 / 202);
    EXPECT_DOUBLE_EQ(stored_.y, 150.0 / 149);
    ASSERT_TRUE(dialogs_.messages.empty());

    // Misreadings are refused with one message each; the factors stay.
    const struct {
        const char* width;
        const char* height;
        const char* says;
    } refused[] = {{"150", "150", "10 %"}, {"abc", "150", "\"abc\" is not a length"}, {"200", "", "is not a length"}};
    for (const auto& r : refused) {
        dialogs_.messages.clear();
        type(r.width, r.height);
        ASSERT_EQ(dialogs_.messages.size(), 1u) << r.width << " x " << r.height;
        EXPECT_EQ(dialogs_.messages[0].kind, MessageKind::error);
        EXPECT_EQ(dialogs_.messages[0].title, "Bravik2005 - Printer calibration");
        EXPECT_NE(dialogs_.messages[0].text.find(r.says), std::string::npos) << dialogs_.messages[0].text;
        EXPECT_DOUBLE_EQ(stored_.x, 200.0 / 202);
    }

    window.findChild<QPushButton*>(QStringLiteral("Reset"))->click();
    EXPECT_EQ(stored_.x, 1);
    EXPECT_EQ(stored_.y, 1);
    EXPECT_EQ(current->text(), "Correction in force: X 1.0000, Y 1.0000");

    if (const char* dir = std::getenv("BRAVIK_GUI_GRAB")) window.grab().save(QString(dir) + "/calibration-en.png");
    program_->App().Language = kFrench;
    window.Refresh();
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("Apply"))->text(), "Appliquer");
    EXPECT_EQ(current->text(), "Correction en vigueur : X 1.0000, Y 1.0000");
    if (const char* dir = std::getenv("BRAVIK_GUI_GRAB")) window.grab().save(QString(dir) + "/calibration-fr.png");
}

TEST_F(PrintMenuTest, APrintThatFailsEndsInOneMessageAndWritesNothing) {
    CreateDefaultHull();
    const std::string pdf = Path("no-such-folder/drawing.pdf");
    PrintTo(pdf);
    Trigger("fmenu_P_Dessin");
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].kind, MessageKind::error);
    EXPECT_EQ(dialogs_.messages[0].title, "Bravik2005 - Printing");
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(program_->GetMousePointer(), MousePointer::Default);

    // The next print on a folder that exists goes through.
    dialogs_.messages.clear();
    PrintTo(Path("drawing.pdf"));
    Trigger("fmenu_P_Dessin");
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_EQ(PdfPages(Path("drawing.pdf")), 3);
}

TEST_F(PrintMenuTest, WithNoPrinterChosenAPrintSaysWhatToDo) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    CreateDefaultHull();
    Trigger("fmenu_P_Data");
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_NE(dialogs_.messages[0].text.find("Printer setup"), std::string::npos) << dialogs_.messages[0].text;
}

}  // namespace
}  // namespace bravik::gui

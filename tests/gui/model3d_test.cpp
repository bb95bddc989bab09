// The hull in 3D in the desktop program: the 3D view window and File ▸ Save
// ▸ 3D model, on the offscreen platform with scripted file dialogs.

#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/session.h"
#include "desktop_program_fixture.h"
#include "gui/board_window.h"
#include "gui/desktop_program.h"
#include "gui/hull_view_widget.h"
#include "scripted_dialogs.h"

namespace bravik::gui {
namespace {

namespace fs = std::filesystem;
using bravik::testing::ScriptedDialogs;
using testing::ReadFile;

// Pixels within `tolerance` of colour c, per channel.
int PixelsNear(const QImage& image, QColor c, int tolerance = 24) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += std::abs(qRed(p) - c.red()) <= tolerance && std::abs(qGreen(p) - c.green()) <= tolerance &&
                 std::abs(qBlue(p) - c.blue()) <= tolerance;
        }
    return n;
}

// The smallest rectangle holding every pixel that is not white.
QRect Inked(const QImage& image) {
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) r |= QRect(x, y, 1, 1);
    return r;
}

// Pixels of the shaded hull: the faces' light wood, in any light.
int WoodPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qRed(p) < 250 && qRed(p) > 60 && qRed(p) >= qGreen(p) && qGreen(p) > qBlue(p) &&
                 qRed(p) - qBlue(p) < 60;
        }
    return n;
}

class Model3dTest : public testing::DesktopProgramTest {
protected:
    void SetUp() override {
        DesktopProgramTest::SetUp();
        CreateDefaultHull();
        ValidatePlanks();
    }

    template <class W = QWidget>
    static W* Child(QWidget* parent, const char* name) {
        W* w = parent->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The 3D view window, opened from Tools ▸ 3D view.
    QWidget* OpenView() {
        Trigger("tmenu_View3D");
        QWidget* w = Board().findChild<QWidget*>(QStringLiteral("view3d"));
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    static QImage Picture(QWidget* window) { return Child<HullViewWidget>(window, "hullView")->grab().toImage(); }
    void Save(const std::string& name, QImage image) {
        if (const char* dir = std::getenv("BRAVIK_GUI_GRAB"))
            image.save(QString::fromStdString(std::string(dir) + "/" + name));
    }

    // File ▸ Save ▸ 3D model with these choices in its options dialog
    // (std::nullopt: cancel it), the file dialog answering `path`.
    void SaveModel(std::optional<std::string> path, const char* form, double thickness, double scale) {
        if (path) dialogs_.Answer(*path);
        EXPECT_TRUE(WhenModal(
            IsOptions, [&] { Trigger("fmenu_S_Model3D"); },
            [&](QWidget* w) {
                if (!form) {
                    static_cast<QDialog*>(w)->reject();
                    return;
                }
                Child<QRadioButton>(w, form)->click();
                Child<QDoubleSpinBox>(w, "thickness")->setValue(thickness);
                Child<QDoubleSpinBox>(w, "scale")->setValue(scale);
                static_cast<QDialog*>(w)->accept();
            }));
    }
    static bool IsOptions(QWidget* w) { return w->objectName() == "model3d_options"; }
};

TEST_F(Model3dTest, TheViewShowsTheShadedHullWithItsLinesInTheirColours) {
    QWidget* view = OpenView();
    Save("view3d.png", Picture(view));
    // From the side every line shows, the keel and first chine along the bottom.
    Child<QPushButton>(view, "preset_profile")->click();
    const QImage picture = Picture(view);
    EXPECT_GT(WoodPixels(picture), picture.width() * picture.height() / 20) << "the shaded faces";
    const HullDesign& d = program_->App().design;
    for (int k = 0; k <= d.lastLine; ++k) {
        const QColor c = QColor::fromRgb(int(d.lineColour(k)) & 255, (int(d.lineColour(k)) >> 8) & 255,
                                         (int(d.lineColour(k)) >> 16) & 255);
        EXPECT_GT(PixelsNear(picture, c), 40) << "line " << k << " in " << c.name().toStdString();
    }
    EXPECT_EQ(view->findChild<QPushButton*>("preset_bodyPlan")->text(), "Body plan");
}

TEST_F(Model3dTest, PresetViewsShowTheHullFromTheirSide) {
    QWidget* view = OpenView();
    const QImage perspective = Picture(view);
    std::vector<QImage> pictures;
    for (const char* button : {"preset_profile", "preset_plan", "preset_bodyPlan"}) {
        Child<QPushButton>(view, button)->click();
        pictures.push_back(Picture(view));
        Save(std::string("view3d_") + button + ".png", view->grab().toImage());
        EXPECT_NE(pictures.back(), perspective) << button;
    }
    // Long and low from the side, long and narrower from above, wide from ahead.
    const QRect profile = Inked(pictures[0]), plan = Inked(pictures[1]), body = Inked(pictures[2]);
    const double ratio[] = {double(profile.width()) / profile.height(), double(plan.width()) / plan.height(),
                            double(body.width()) / body.height()};
    EXPECT_GT(ratio[0], 3);
    EXPECT_LT(ratio[1], ratio[0]);
    EXPECT_LT(ratio[2], ratio[1]);
}

TEST_F(Model3dTest, TheViewFollowsTheDesignAndTheWaterlineOfItsLines) {
    QWidget* window = OpenView();
    auto& view = *Child<HullViewWidget>(window, "hullView");
    Child<QPushButton>(window, "preset_profile")->click();
    const QImage before = Picture(window);
    EXPECT_FALSE(view.ShowsWater());

    // A hydrostatics result: its waterline plane shows.
    program_->Hydro().lastResult = Hydrostatics{0.1, 0.5, 3, 2, {}};
    program_->RefreshVisible();
    EXPECT_TRUE(view.ShowsWater());
    Child<QPushButton>(window, "preset_perspective")->click();
    Save("view3d_water.png", window->grab().toImage());
    Child<QPushButton>(window, "preset_profile")->click();

    // A shorter bottom: the picture follows, and the waterline of the old lines goes.
    WithModal(
        Form::bouchain1, [&] { Press(Form::dessin, "Command1_0"); },
        [&] {
            auto* box = Child<QLineEdit>(program_->Window(Form::bouchain1), "Text1_0");
            box->selectAll();
            QTest::keyClicks(box, "5.5");
            Press(Form::bouchain1, "Valider");
            // A value the screen corrected stands on the next press: never left open.
            if (program_->Visible(Form::bouchain1)) Press(Form::bouchain1, "Valider");
        });
    ASSERT_EQ(program_->App().design.lineLength(0), 5.5);
    const QImage after = Picture(window);
    Save("view3d_changed.png", after);
    EXPECT_NE(after, before);
    EXPECT_FALSE(view.ShowsWater());

    // French captions when the board speaks French.
    program_->App().Language = kFrench;
    program_->RefreshVisible();
    EXPECT_EQ(window->findChild<QPushButton*>("preset_bodyPlan")->text(), "Couples");
    Child<QPushButton>(window, "preset_perspective")->click();
    Save("view3d_french.png", window->grab().toImage());
}

TEST_F(Model3dTest, SaveWritesTheBytesOfTheCommandLineExport) {
    // The same hull and options through bravik-cli.
    std::ostringstream out, log;
    cli::Session cli(out, log, false);
    const std::string cliPath = Path("cli.stl");
    ASSERT_EQ(
        cli.Run({{"t:1", {"planks"}}, {"t:2", {"export", "stl", cliPath, "form=shell", "thickness=2", "scale=1:20"}}}),
        0)
        << log.str();

    SaveModel(Path("boat.stl"), "form_shell", 2, 20);
    ASSERT_TRUE(dialogs_.messages.empty()) << dialogs_.messages[0].text;
    ASSERT_EQ(dialogs_.requests.size(), 1u);
    EXPECT_EQ(dialogs_.requests[0].fileName, "BRAVIK2005.stl");
    EXPECT_EQ(dialogs_.requests[0].filter.rfind("STL (*.stl)|*.stl|", 0), 0u) << dialogs_.requests[0].filter;
    EXPECT_EQ(ReadFile(Path("boat.stl")), ReadFile(cliPath));
    EXPECT_EQ(program_->App().design.hullName, "boat");

    // The choices are remembered, and the type of the file chosen last is proposed first.
    SaveModel(Path("Boat.GLB"), "form_solid", 2, 10);
    ASSERT_EQ(dialogs_.requests.size(), 2u);
    EXPECT_FALSE(ReadFile(Path("Boat.GLB")).empty());
    dialogs_.Answer(std::nullopt);
    EXPECT_TRUE(WhenModal(
        IsOptions, [&] { Trigger("fmenu_S_Model3D"); },
        [&](QWidget* w) {
            EXPECT_TRUE(Child<QRadioButton>(w, "form_solid")->isChecked());
            EXPECT_FALSE(Child<QDoubleSpinBox>(w, "thickness")->isEnabled());
            EXPECT_EQ(Child<QDoubleSpinBox>(w, "scale")->value(), 10);
            static_cast<QDialog*>(w)->accept();
        }));
    ASSERT_EQ(dialogs_.requests.size(), 3u);
    EXPECT_EQ(dialogs_.requests[2].fileName, "Boat.glb");
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(Model3dTest, SaveWritesNothingWhenCancelledOrWhenTheNameIsNoModelFile) {
    SaveModel(Path("a.stl"), nullptr, 0, 0);  // options cancelled: no file dialog either
    EXPECT_TRUE(dialogs_.requests.empty());
    dialogs_.answers.clear();
    SaveModel(std::nullopt, "form_solid", 2, 20);  // file dialog cancelled
    EXPECT_EQ(dialogs_.requests.size(), 1u);
    EXPECT_TRUE(dialogs_.messages.empty());

    // A name without an extension takes the proposed one; another extension is refused.
    SaveModel(Path("plain"), "form_solid", 2, 20);
    EXPECT_TRUE(fs::exists(Path("plain.stl")));
    SaveModel(Path("model.wrl"), "form_solid", 2, 20);
    EXPECT_FALSE(fs::exists(Path("model.wrl")));
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].kind, MessageKind::error);
    EXPECT_NE(dialogs_.messages[0].text.find(".stl, .obj or .glb"), std::string::npos) << dialogs_.messages[0].text;
    EXPECT_EQ(dialogs_.messages[0].title, "Bravik2005 - Saving 3D model");

    // Lines that make no closed hull: one message, no file.
    program_->App().design.Y(3, 40) = std::nan("");
    SaveModel(Path("broken.stl"), "form_solid", 2, 20);
    EXPECT_FALSE(fs::exists(Path("broken.stl")));
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_EQ(dialogs_.messages[1].title, "Bravik2005 - Saving 3D model");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
        << "only plain.stl, and no temporary file";
}

}  // namespace
}  // namespace bravik::gui

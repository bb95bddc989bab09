// Every window as a builder sees it, in both languages: no caption, option
// or button text cut off by its widget, no window larger than the screen.
// With BRAVIK_GUI_GRAB=DIR every window is also saved there as a picture.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <cstdlib>

#include "desktop_program_fixture.h"

namespace bravik::gui {
namespace {

using namespace testing;

// Room a widget's frame takes on each side of its text, at the least.
constexpr int kFrame = 2;

// Every visible caption of `window` that does not fit its widget.
std::vector<std::string> Clipped(QWidget* window) {
    std::vector<std::string> out;
    auto report = [&out](QWidget* w, const QString& text, QSize need) {
        out.push_back(w->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
                      std::to_string(need.width()) + "x" + std::to_string(need.height()) + ", has " +
                      std::to_string(w->width()) + "x" + std::to_string(w->height()));
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->objectName().isEmpty()) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            const QRect room = label->contentsRect();
            const QSize need = label->wordWrap() ? QSize(0, label->heightForWidth(label->width()))
                                                 : label->fontMetrics().size(0, label->text());
            if (need.width() > room.width() || need.height() > label->height()) report(w, label->text(), need);
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            if (radio->sizeHint().width() > radio->width()) report(w, radio->text(), radio->sizeHint());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            const QSize need(text.width() + 2 * kFrame, text.height());
            if (need.width() > button->width() || need.height() > button->height()) report(w, button->text(), need);
        } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
            const QSize need(box->fontMetrics().horizontalAdvance(box->text()) + 4 * kFrame,
                             box->fontMetrics().height());
            if (need.width() > box->width() || need.height() > box->height()) report(w, box->text(), need);
        }
    }
    return out;
}

class WindowLookTest : public DesktopProgramTest, public ::testing::WithParamInterface<int> {
protected:
    // Checks `form`'s window as it stands and grabs it as NAME-LANGUAGE.png.
    void Look(Form form, const std::string& name) { Look(program_->Window(form), name); }
    void Look(QWidget* window, const std::string& name) {
        ASSERT_NE(window, nullptr) << name;
        ASSERT_TRUE(window->isVisible()) << name;
        for (const std::string& clipped : Clipped(window)) ADD_FAILURE() << name << ": " << clipped;
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        EXPECT_LE(window->frameGeometry().width(), screen.width()) << name;
        EXPECT_LE(window->frameGeometry().height(), screen.height()) << name;
        EXPECT_FALSE(window->windowTitle().trimmed().isEmpty()) << name << " has no caption";
        if (const char* dir = std::getenv("BRAVIK_GUI_GRAB"))
            window->grab().save(QString::fromStdString(std::string(dir) + "/" + name +
                                                       (GetParam() == kFrench ? "-fr.png" : "-en.png")));
    }
    // The Tools menu's window of this name, opened by `action`.
    QWidget* OpenTool(const std::string& action, const char* name) {
        Trigger(action);
        return Board().findChild<QWidget*>(QString::fromLatin1(name));
    }
};

TEST_P(WindowLookTest, EveryWindowShowsItsCaptionsWhole) {
    Find<QRadioButton>(Form::menu2, GetParam() == kFrench ? "Langue1_0" : "Langue1_1")->click();
    Look(Form::menu2, "menu2");
    WithModal(
        Form::bouchain1, [&] { Press(Form::menu2, "Create"); },
        [&] {
            Look(Form::bouchain1, "bouchain1");
            Press(Form::bouchain1, "Valider");
        });
    Look(Form::dessin, "dessin-bottom");
    WithModal(
        Form::bouchain2, [&] { Press(Form::dessin, "Command1_1"); },
        [&] {
            Look(Form::bouchain2, "bouchain2");
            Press(Form::bouchain2, "Valider");
        });
    WithModal(
        Form::bouchain3, [&] { Press(Form::dessin, "Command1_2"); },
        [&] {
            Look(Form::bouchain3, "bouchain3");
            Press(Form::bouchain3, "Valider");
        });
    Press(Form::dessin, "Developer");
    Look(Form::dessin, "dessin-develop");
    // The thickness and overlap screen in its clinker form.
    WithModal(
        Form::overlap1, [&] { Trigger("fmenu_SD_DXF"); },
        [&] {
            Look(Form::overlap1, "overlap1");
            Press(Form::overlap1, "Command1_0");
        });
    Trigger("Hmenu");
    Look(Form::hydro1, "hydro1-waterline");
    Find<QRadioButton>(Form::hydro1, "Option1_0")->click();
    Look(Form::hydro1, "hydro1-displacement");
    Press(Form::mass1, "Calcul1");
    Look(Form::mass1, "mass1");
    // The tool windows beside the board, at the size they open with.
    Look(OpenTool("tmenu_Accuracy", "accuracy"), "accuracy");
    Look(OpenTool("tmenu_Nesting", "nesting"), "nesting");
    Look(OpenTool("tmenu_View3D", "view3d"), "view3d");
    EXPECT_TRUE(WhenModal([](QWidget* w) { return w->objectName() == "model3d_options"; },
                          [&] { Trigger("fmenu_S_Model3D"); },
                          [&](QWidget* w) {
                              Look(w, "model3d_options");
                              static_cast<QDialog*>(w)->reject();
                          }));
}

TEST_F(DesktopProgramTest, ADarkDesktopThemeLeavesTheDrawingAndTheBoxColoursAlone) {
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) dark.setColor(role, QColor(40, 40, 40));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    CreateDefaultHull();
    // The picture's ground is white, as the line colours need.
    const QImage picture = program_->Plan1().Image();
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(picture.width() - 1, picture.height() - 1), qRgb(255, 255, 255));
    // A box's colour is its message: white, yellow or orange, black text on it.
    auto* name = Find<QLineEdit>(Form::dessin, "Text2");
    EXPECT_EQ(name->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(name->palette().color(QPalette::Text), QColor(Qt::black));
    Grab(Form::dessin, "dessin-dark.png");
    QApplication::setPalette(light);
}

std::string LanguageName(const ::testing::TestParamInfo<int>& language) {
    return language.param == kFrench ? "French" : "English";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowLookTest, ::testing::Values(kFrench, kEnglish), LanguageName);

}  // namespace
}  // namespace bravik::gui

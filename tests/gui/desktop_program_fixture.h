#pragma once
// The desktop program on the offscreen platform with scripted file dialogs,
// its settings apart from the user's, and the steps the tests share: find a
// window's widgets by control name, press, type, open a screen modally.

#include <gtest/gtest.h>

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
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
#include <string>

#include "gui/board_window.h"
#include "gui/desktop_program.h"
#include "scripted_dialogs.h"

namespace bravik::gui::testing {

namespace fs = std::filesystem;
using bravik::testing::ScriptedDialogs;

inline std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline QColor BoxColour(QWidget* w) { return w->palette().color(QPalette::Base); }

// How many pixels of the picture are not white.
inline int InkedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ++n;
    return n;
}

class DesktopProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings of their own, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("BravikTest"));
        // Settings of this process alone: the tests run in parallel processes.
        QCoreApplication::setApplicationName(QStringLiteral("bravik-test-") + QString::number(::getpid()));
        QSettings().clear();
        dir_ = fs::temp_directory_path() / ("bravik-gui-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        program_ = std::make_unique<DesktopProgram>(dialogs_);
        program_->Start();
    }
    void TearDown() override {
        program_.reset();
        QSettings().clear();
        fs::remove_all(dir_);
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    template <class W = QWidget>
    W* Find(Form form, const std::string& name) const {
        W* w = program_->Window(form)->findChild<W*>(QString::fromStdString(name));
        EXPECT_NE(w, nullptr) << FormName(form) << "." << name;
        return w;
    }
    void Press(Form form, const std::string& name) { Find<QPushButton>(form, name)->click(); }
    void Type(Form form, const std::string& name, const QString& text) {
        auto* box = Find<QLineEdit>(form, name);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    void Trigger(const std::string& name) {
        QAction* a = Board().Action(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }

    BoardWindow& Board() const { return *static_cast<BoardWindow*>(program_->Window(Form::dessin)); }

    // Runs `trigger`, which must open `form` modally, and `inside` once it is open.
    void WithModal(Form form, const std::function<void()>& trigger, const std::function<void()>& inside) {
        EXPECT_TRUE(WhenModal([&](QWidget* w) { return program_->Visible(form) && w == program_->Window(form); },
                              trigger, [&](QWidget*) { inside(); }))
            << FormName(form) << " never opened modally";
    }
    // Runs `trigger` and, once a modal window `is` accepts opens, `inside`
    // with it. Whether it opened.
    [[nodiscard]] bool WhenModal(const std::function<bool(QWidget*)>& is, const std::function<void()>& trigger,
                                 const std::function<void(QWidget*)>& inside) {
        bool ran = false;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !is(w)) return;
            poll.stop();
            ran = true;
            inside(w);
        });
        poll.start();
        trigger();
        poll.stop();
        return ran;
    }

    // "Create a hull", then Validation on the bottom screen with its defaults.
    void CreateDefaultHull() {
        WithModal(
            Form::bouchain1, [&] { Press(Form::menu2, "Create"); }, [&] { Press(Form::bouchain1, "Valider"); });
        ASSERT_FALSE(program_->Visible(Form::bouchain1));
    }
    // The Planks button, then Validation of the side planks as they stand.
    void ValidatePlanks() {
        WithModal(
            Form::bouchain2, [&] { Press(Form::dessin, "Command1_1"); }, [&] { Press(Form::bouchain2, "Valider"); });
        ASSERT_FALSE(program_->Visible(Form::bouchain2));
    }

    void Grab(Form form, const std::string& file) {
        if (const char* dir = std::getenv("BRAVIK_GUI_GRAB")) {
            program_->Window(form)->grab().save(QString::fromStdString(std::string(dir) + "/" + file));
        }
    }

    fs::path dir_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<DesktopProgram> program_;
};

}  // namespace bravik::gui::testing

// bravik: the desktop program. `bravik` opens the start screen; `bravik
// FILE.D50` opens that design on the drawing board; `bravik --default-hull`
// opens the board on the default hull, bottom and side planks validated.
#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <memory>

#include "gui/board_window.h"
#include "gui/desktop_program.h"
#include "gui/first_paint_exit.h"
#include "gui/plan_widget.h"
#include "gui/qt_dialogs.h"

// Runs the desktop program: reads the command line, builds the program on Qt dialogs, opens a
// design, the default hull or the start screen, then enters Qt's event loop. With
// --quit-after-paint, a FirstPaintExit watches the drawing board's plan so that start-up can be
// timed. The event loop is skipped when the program has already ended or the first paint has
// already happened during start-up.
int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Bravik"));
    QApplication::setApplicationName(QStringLiteral("bravik"));
    QApplication::setQuitOnLastWindowClosed(false);  // windows hide; the program ends on Quit

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Bravik: hard-chine and clinker hulls from sheet material."));
    options.addHelpOption();
    options.addPositionalArgument(QStringLiteral("FILE.D50"), QStringLiteral("A design to open at start."));
    const QCommandLineOption defaultHull(
        QStringLiteral("default-hull"),
        QStringLiteral("Open the drawing board on the default hull, its bottom and side planks validated."));
    const QCommandLineOption quitAfterPaint(
        QStringLiteral("quit-after-paint"),
        QStringLiteral("End as soon as the drawing board has painted a drawing (start-up timing)."));
    options.addOption(defaultHull);
    options.addOption(quitAfterPaint);
    options.process(qt);

    bravik::gui::QtDialogs dialogs;
    bravik::gui::DesktopProgram program(dialogs);
    std::unique_ptr<bravik::gui::FirstPaintExit> exitAfterPaint;
    if (options.isSet(quitAfterPaint)) {
        // The window for Form::dessin is taken to be the BoardWindow; the cast does not check it.
        auto* board = static_cast<bravik::gui::BoardWindow*>(program.Window(bravik::Form::dessin));
        exitAfterPaint = std::make_unique<bravik::gui::FirstPaintExit>(
            board->Plan(), [&program] { return program.Board().Developer.enabled; });
    }
    // Only the first file is opened, and a file wins over --default-hull.
    const QStringList files = options.positionalArguments();
    if (!files.isEmpty())
        program.OpenAtStart(files.first().toStdString());
    else if (options.isSet(defaultHull))
        program.StartOnDefaultHull();
    else
        program.Start();
    // Returning here leaves without ever entering the event loop.
    if (program.Ended() || (exitAfterPaint && exitAfterPaint->Painted())) return 0;
    return QApplication::exec();
}

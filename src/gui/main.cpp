// bravik: the desktop program. `bravik` opens the start screen; `bravik
// FILE.D50` opens that design on the drawing board.
#include <QApplication>
#include <QStringList>

#include "gui/desktop_program.h"
#include "gui/qt_dialogs.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Bravik"));
    QApplication::setApplicationName(QStringLiteral("bravik"));
    QApplication::setQuitOnLastWindowClosed(false);   // windows hide; the program ends on Quit

    bravik::gui::QtDialogs dialogs;
    bravik::gui::DesktopProgram program(dialogs);
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) program.OpenAtStart(args.at(1).toStdString());
    else program.Start();
    if (program.Ended()) return 0;
    return QApplication::exec();
}

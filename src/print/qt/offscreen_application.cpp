/*
 * Makes one process-wide QGuiApplication the first time printing needs it, on the offscreen
 * platform unless the environment names another.
 */
#include "print/qt/offscreen_application.h"

#include <cstdlib>

#include <QGuiApplication>

namespace bravik {

void EnsureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // These are static because Qt keeps argc and argv for the whole life of the application
    // object.
    static int argc = 1;
    static char name[] = "bravik";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

}  // namespace bravik

// Starts the desktop program `bravik` itself on the X server named by
// DISPLAY (the xcb platform, as on a desktop) with the default hull on its
// drawing board, grabs the screen from the server until the board's picture
// is there, and checks it for the hull's line colours and the grid. Run
// under xvfb-run by ctest; exits 0 when the picture is right. Arguments:
// the path of bravik, then optionally where to save the grabbed screen.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <map>

#include "pixel_colours.h"

namespace bravik {
namespace {

struct LineColour {
    Colour colour;
    const char* name;
};

const LineColour kWanted[] = {
    {kBlack, "keel and chine (black)"},   {Rgb(0, 170, 0), "green plank lines"}, {Rgb(200, 0, 0), "red plank lines"},
    {Rgb(0, 0, 200), "blue plank lines"}, {Rgb(0, 255, 255), "grid (cyan)"},
};
constexpr int kEnough = 200;  // pixels of each colour: lines, not a stray label

// Pixels mostly in each line's colour.
std::map<Colour, int> CountColours(const QImage& picture) {
    std::map<Colour, int> count;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            for (const LineColour& w : kWanted)
                if (testing::Coverage(picture.pixel(x, y), w.colour) >= 0.6) ++count[w.colour];
    return count;
}

bool AllThere(std::map<Colour, int>& count) {
    for (const LineColour& w : kWanted)
        if (count[w.colour] < kEnough) return false;
    return true;
}

int Run(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || argc < 2) {
        std::fprintf(stderr, "xvfb program: needs the xcb platform (got %s) and the path of bravik\n",
                     qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    QProcess bravik;
    bravik.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    bravik.setProcessEnvironment(env);
    bravik.start(QString::fromLocal8Bit(argv[1]), {QStringLiteral("--default-hull")});
    if (!bravik.waitForStarted(10000)) {
        std::fprintf(stderr, "xvfb program: bravik did not start: %s\n", qPrintable(bravik.errorString()));
        return 1;
    }

    // Grab the whole screen until the board shows the hull; a slow machine
    // (or sanitizers) may take seconds to start.
    QImage grabbed;
    std::map<Colour, int> count;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000 && bravik.state() == QProcess::Running) {
        QThread::msleep(250);
        grabbed = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        count = CountColours(grabbed);
        if (AllThere(count)) break;
    }
    const bool running = bravik.state() == QProcess::Running;
    if (argc > 2) grabbed.save(QString::fromLocal8Bit(argv[2]));
    bravik.terminate();
    if (!bravik.waitForFinished(10000)) bravik.kill();

    int failures = 0;
    if (!running) {
        std::fprintf(stderr, "xvfb program: bravik ended before its board was painted (exit %d)\n", bravik.exitCode());
        ++failures;
    }
    for (const LineColour& w : kWanted) {
        std::printf("%s: %d pixels\n", w.name, count[w.colour]);
        if (count[w.colour] < kEnough) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace bravik

int main(int argc, char** argv) { return bravik::Run(argc, argv); }

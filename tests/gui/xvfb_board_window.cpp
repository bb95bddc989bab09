// Shows the default hull's drawing board in a real window on the X server
// named by DISPLAY (the xcb platform, as on a desktop), grabs the window's
// picture from the server and checks that the hull's line colours and the
// grid are on it. Run under xvfb-run by ctest; exits 0 when the picture is
// right. With an argument, also saves the grabbed picture there as PNG.

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <map>

#include "drawing_board.h"
#include "gui/qimage_surface.h"
#include "pixel_colours.h"

namespace bravik {
namespace {

using Board = testing::BoardOn<QImageSurface>;

// The board's surface in a plain widget: repaints copy the persistent picture.
class BoardPicture : public QWidget {
public:
    explicit BoardPicture(Board& b) : board_(b) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        board_.plan1.Paint(p, event->rect());
    }
    void resizeEvent(QResizeEvent*) override {
        board_.plan1.Resize(size(), devicePixelRatio());
        board_.DrawnAt(1);
    }

private:
    Board& board_;
};

int Run(int argc, char** argv) {
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        std::fprintf(stderr, "xvfb board: needs the xcb platform, got %s\n", qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    Board board(QSize(900, 560), 1.0, 96.0);
    BoardPicture window(board);
    window.setWindowTitle(QStringLiteral("Drawing board"));
    window.resize(900, 560);
    window.show();

    // Wait until the server has shown and painted the window.
    QElapsedTimer clock;
    clock.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QImage grabbed = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    if (argc > 1) grabbed.save(QString::fromLocal8Bit(argv[1]));

    // Pixels mostly in a line's colour, counted per colour.
    const std::map<Colour, const char*> wanted = {
        {kBlack, "keel and chine (black)"}, {Rgb(0, 170, 0), "green plank lines"},
        {Rgb(200, 0, 0), "red plank lines"}, {Rgb(0, 0, 200), "blue plank lines"},
        {Rgb(0, 255, 255), "grid (cyan)"},
    };
    std::map<Colour, int> count;
    for (int y = 0; y < grabbed.height(); ++y)
        for (int x = 0; x < grabbed.width(); ++x)
            for (const auto& [colour, name] : wanted)
                if (testing::Coverage(grabbed.pixel(x, y), colour) >= 0.6) ++count[colour];
    int failures = 0;
    if (grabbed.width() < 900 || grabbed.height() < 560) {
        std::fprintf(stderr, "xvfb board: grabbed %dx%d pixels\n", grabbed.width(), grabbed.height());
        ++failures;
    }
    for (const auto& [colour, name] : wanted) {
        std::printf("%s: %d pixels\n", name, count[colour]);
        if (count[colour] < 200) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace bravik

int main(int argc, char** argv) { return bravik::Run(argc, argv); }

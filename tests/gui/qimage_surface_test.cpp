/*
 * Tests the raster drawing surface by reading back its pixels. The board test draws the default
 * hull twice, on a QImageSurface and on a RecordingSurface of the same size in twips, then looks
 * for each recorded segment's colour at its midpoint in the picture. The other tests draw a few
 * shapes directly and check pixel rows, colours, the overlay and the dirty rectangle it reports.
 * They also cover the conversion from pixels back to user units, resizing, and coordinates far
 * outside the picture.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "drawing/dessin.h"
#include "drawing/recording_surface.h"
#include "drawing_board.h"
#include "gui/qimage_surface.h"
#include "pixel_colours.h"

namespace bravik {
namespace {

using testing::BoardOn;
using testing::Coverage;

// One simulated screen: a logical size, the dots per inch the surface is told, and the device
// pixel ratio that scales the image's real pixel count.
struct Screen {
    int width, height;  // logical pixels
    qreal dpi, ratio;
};

// Whether a pixel near the logical position (x, y) shows `c` well.
bool ShowsColourNear(const QImage& image, double x, double y, Colour c) {
    const double r = image.devicePixelRatio();
    // Searches a square of device pixels around the point, widened with the ratio: at ratio 2, cx
    // = floor(2x) and reach = ceil(3) = 3, so a 7×7 block; at ratio 1.5 reach is ceil(2.25) = 3
    // too.
    const int cx = int(std::floor(x * r)), cy = int(std::floor(y * r)), reach = int(std::ceil(1.5 * r));
    for (int py = cy - reach; py <= cy + reach; ++py)
        for (int px = cx - reach; px <= cx + reach; ++px)
            if (image.valid(px, py) && Coverage(image.pixel(px, py), c) >= 0.4) return true;
    return false;
}

// Projects the point onto the segment's line and clamps the projection to the segment's ends.
// Example: (1, 1) against (0, 0)–(2, 0) gives u = 2/4 = 0.5, foot (1, 0), distance 1. A segment of
// zero length measures to its first end.
double DistanceToSegment(double x, double y, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, length2 = dx * dx + dy * dy;
    const double u = length2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / length2, 0.0, 1.0) : 0;
    return std::hypot(x - (x1 + u * dx), y - (y1 + u * dy));
}

// Writes under gui_pictures in the working directory, creating the folder first, so the pictures
// can be opened after a run.
void SaveForViewing(const QImage& image, const QString& name) {
    QDir().mkpath(QStringLiteral("gui_pictures"));
    image.save(QStringLiteral("gui_pictures/") + name + QStringLiteral(".png"));
}

// Runs once for each Screen listed in INSTANTIATE_TEST_SUITE_P below.
class BoardPicture : public ::testing::TestWithParam<Screen> {};

// The default hull drawn with planks: every segment the board draws shows up
// at its place in its colour, on every screen resolution, on a white ground.
TEST_P(BoardPicture, EveryLineShowsAtItsPlaceInItsColour) {
    const Screen screen = GetParam();
    BoardOn<QImageSurface> onScreen(QSize(screen.width, screen.height), screen.ratio, screen.dpi);
    onScreen.DrawnAt(1);
    const QImageSurface& surface = onScreen.plan1;
    const QImage image = surface.Image();
    SaveForViewing(image, QStringLiteral("board_%1dpi_x%2").arg(screen.dpi).arg(screen.ratio));
    ASSERT_EQ(image.width(), int(std::ceil(screen.width * screen.ratio)));

    // The recording board is given the picture's own size in twips, so its segments fall where the
    // raster board drew them; dividing by t turns twips into logical pixels.
    BoardOn<RecordingSurface> recorded(surface.WidthTwips(), surface.HeightTwips());
    recorded.DrawnAt(1);

    // A midpoint that a line of another colour passes near shows a mixture
    // and is not counted.
    const double t = surface.TwipsPerPixel();
    const auto segments = recorded.plan1.Drawn(RecordingSurface::Kind::Segment);
    // Only lines of another colour count, and near means within 2.5 pixels plus that line's pen
    // width of the midpoint.
    auto crossed = [&](size_t i, double x, double y) {
        for (size_t j = 0; j < segments.size(); ++j) {
            const auto& q = segments[j];
            if (q.pen.colour == segments[i].pen.colour) continue;
            if (DistanceToSegment(x, y, q.x1 / t, q.y1 / t, q.x2 / t, q.y2 / t) < 2.5 + q.pen.width) return true;
        }
        return false;
    };
    std::map<Colour, std::pair<int, int>> found;  // colour → (shown, segments)
    for (size_t i = 0; i < segments.size(); ++i) {
        const auto& p = segments[i];
        const double x = (p.x1 + p.x2) / 2 / t, y = (p.y1 + p.y2) / 2 / t;
        // Segments shorter than 4 logical pixels, or not solid, are skipped, since a dashed or
        // dotted pen may leave the midpoint blank.
        if (std::hypot(p.x2 - p.x1, p.y2 - p.y1) < 4 * t || p.pen.style != LineStyle::Solid) continue;
        // Midpoints within 2 pixels of the border are skipped, as the search square around them
        // would reach outside the picture.
        if (x < 2 || y < 2 || x > screen.width - 2 || y > screen.height - 2 || crossed(i, x, y)) continue;
        auto& [shown, all] = found[p.pen.colour];
        ++all;
        if (ShowsColourNear(image, x, y, p.pen.colour)) ++shown;
    }
    // Black keel and chine, then the planks' own colours.
    for (Colour c : {kBlack, Rgb(0, 170, 0), Rgb(200, 0, 0), Rgb(0, 0, 200)}) {
        ASSERT_TRUE(found.count(c)) << std::hex << c;
        // Integer division rounds the required count down: 50 segments of a colour need 49 shown.
        EXPECT_GE(found[c].first, found[c].second * 98 / 100)
            << std::hex << c << " shown " << std::dec << found[c].first << " of " << found[c].second;
    }

    // More than seven tenths of the pixels must stay pure white, which checks the ground and that
    // the drawing does not flood it.
    int white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) white += image.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_GT(white, image.width() * image.height() * 7 / 10);
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardPicture,
                         ::testing::Values(Screen{1000, 600, 96, 1}, Screen{1000, 600, 96, 2},
                                           Screen{900, 500, 144, 1.5}),
                         [](const ::testing::TestParamInfo<Screen>& param) {
                             const Screen& s = param.param;
                             // The ratio is multiplied by ten so that 1.5 reads as 15, giving
                             // names like dpi144_ratio15 with no point in them.
                             return "dpi" + std::to_string(int(s.dpi)) + "_ratio" + std::to_string(int(s.ratio * 10));
                         });

TEST(QImageSurface, MousePositionsComeBackInUserUnits) {
    for (const Screen screen : {Screen{800, 400, 96, 1}, Screen{800, 400, 120, 2}}) {
        QImageSurface s(QSize(screen.width, screen.height), screen.ratio, screen.dpi);
        s.SetScale(-2, 5, 10, -4);  // Y up, 80 logical pixels per unit along X
        EXPECT_DOUBLE_EQ(s.UserXAtPixel(0), -2);
        EXPECT_DOUBLE_EQ(s.UserYAtPixel(0), 5);
        EXPECT_DOUBLE_EQ(s.UserXAtPixel(screen.width), 8);
        EXPECT_DOUBLE_EQ(s.UserYAtPixel(screen.height), 1);

        // A dot drawn at a user point lies under the mouse position that
        // converts back to that point.
        s.Point(3.3, 2.2);
        const QImage image = s.Image();
        int found = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
                ++found;
                // Takes each device pixel's centre and divides by the ratio to get the logical
                // position the mouse would report.
                const double px = (x + 0.5) / screen.ratio, py = (y + 0.5) / screen.ratio;
                // The tolerance is one logical pixel in user units: 10 units span the width and 4
                // span the height.
                EXPECT_NEAR(s.UserXAtPixel(px), 3.3, 10.0 / screen.width);
                EXPECT_NEAR(s.UserYAtPixel(py), 2.2, 4.0 / screen.height);
            }
        EXPECT_GT(found, 0);
    }
}

// Reads one pixel row as on (dark) and off (white) from x = 0.
std::string RowPattern(const QImage& image, int y, int length) {
    std::string s;
    for (int x = 0; x < length; ++x) s += qGray(image.pixel(x, y)) < 128 ? '1' : '0';
    return s;
}

TEST(QImageSurface, LineStylesAndWidthsInPixels) {
    struct Case {
        LineStyle style;
        int width;
        std::string row;  // the pixel row of the line, repeated
    };
    // Each row is one period of the pattern: Dash is 6 pixels on and 3 off, so a period of 9.
    const Case cases[] = {
        {LineStyle::Solid, 1, "1"}, {LineStyle::Dash, 1, "111111000"},
        {LineStyle::Dot, 1, "100"}, {LineStyle::DashDot, 1, "11111100100"},
        {LineStyle::Dash, 2, "1"},  // dashes only on the finest pen
    };
    for (const Case& c : cases) {
        QImageSurface s(QSize(120, 40));
        s.SetDrawStyle(c.style);
        s.SetDrawWidth(c.width);
        // At 96 dpi a pixel is 15 twips, so y = 300 twips lies on row 20 and the line ends at
        // pixel 99.
        s.Line(0, 20 * 15, 99 * 15, 20 * 15);  // along pixel row 20, twips at 96 dpi
        const QImage image = s.Image();
        std::string expected;
        while (expected.size() < 99) expected += c.row;
        expected.resize(99);
        EXPECT_EQ(RowPattern(image, 20, 99), expected) << int(c.style) << " width " << c.width;
        // A pen two pixels wide covers the rows on both sides of its centre line.
        EXPECT_EQ(RowPattern(image, 19, 99), std::string(99, c.width == 2 ? '1' : '0')) << "width " << c.width;
        EXPECT_EQ(RowPattern(image, 21, 99), std::string(99, '0'));
        EXPECT_EQ(qGray(image.pixel(100, 20)), 255) << "the end point is not drawn";
    }
}

TEST(QImageSurface, ExclusiveOrTwiceRestoresThePicture) {
    QImageSurface s(QSize(100, 100));
    s.SetForeColour(Rgb(200, 0, 0));
    s.Line(0, 0, 1500, 1500);
    // The copy keeps the picture as it was, unaffected by the drawing that follows.
    const QImage before = s.Image().copy();
    s.SetDrawMode(PenMode::XorPen);
    s.SetForeColour(Rgb(255, 0, 0));
    s.Line(0, 750, 1500, 750);
    EXPECT_EQ(s.Image().pixel(30, 50), qRgb(0, 255, 255));  // white inverted in red
    // A second XOR pass over the same pixels turns each one back, red line crossing included.
    s.Line(0, 750, 1500, 750);
    EXPECT_EQ(s.Image(), before);
}

TEST(QImageSurface, TextInTheRealFontWithinItsMeasuredBox) {
    QImageSurface s(QSize(300, 100));
    EXPECT_EQ(QFontInfo(s.Font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(QFontInfo(s.Font()).bold());
    EXPECT_GT(s.TextWidth("WWWW"), 2 * s.TextWidth("iiii"));

    s.SetForeColour(Rgb(0, 0, 200));
    s.MoveTo(40 * 15, 30 * 15);
    // Both measures come back in twips; dividing by 15 gives pixels at 96 dpi.
    const double width = s.TextWidth("BRAVIK 2005") / 15, height = s.TextHeight("B") / 15;
    EXPECT_NEAR(height, 13, 2);  // 8.25 points at 96 dpi
    s.Print("BRAVIK 2005");
    // Printing moves the current position down by one text height, kept in twips.
    EXPECT_DOUBLE_EQ(s.CurrentY(), 30 * 15 + height * 15);
    const QImage image = s.Image();
    int inside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
            // No pixel of the text may fall outside the box measured before printing.
            EXPECT_TRUE(x >= 40 && x <= 40 + width && y >= 30 && y <= 30 + height) << x << "," << y;
            inside += Coverage(image.pixel(x, y), Rgb(0, 0, 200)) >= 0;
        }
    EXPECT_GT(inside, 50);
}

TEST(QImageSurface, RubberBandLivesOnTheOverlayOnly) {
    BoardOn<QImageSurface> b(QSize(800, 500), 1.0, 96.0);
    b.DrawnAt(1);
    QImageSurface& s = b.plan1;
    const QImage drawing = s.Image().copy();
    // Empties the dirty rectangle so that only the drag's changes are read below.
    s.TakeDirtyRect();

    b.board.Plan1_MouseDown(kLeftButton, 0, 100 * 15, 100 * 15);
    b.board.Plan1_MouseMove(kLeftButton, 0, 110 * 15, 300 * 15);
    b.board.Plan1_MouseMove(kLeftButton, 0, 104 * 15, 200 * 15);  // narrower than a zoom
    // The band must leave the drawing itself untouched.
    EXPECT_EQ(s.Image(), drawing);
    const QRect dirty = s.TakeDirtyRect();
    // The dirty area also covers the wider rectangle of the first move, which has to be wiped when
    // the band shrinks.
    EXPECT_TRUE(dirty.contains(QRect(100, 100, 10, 200))) << dirty.x() << "," << dirty.y();
    EXPECT_LT(dirty.width(), 30);

    const QImage shown = s.Composed();
    SaveForViewing(shown, QStringLiteral("rubber_band"));
    EXPECT_EQ(shown.pixel(100, 120), qRgb(0, 255, 0));    // the rectangle's left side
    EXPECT_EQ(shown.pixel(102, 170), qRgb(255, 0, 255));  // its vertical middle line

    // A release on a rectangle narrower than a zoom removes the overlay; the dirty area still
    // covers where the band stood.
    b.board.Plan1_MouseUp(kLeftButton, 0, 104 * 15, 200 * 15);
    EXPECT_FALSE(s.HasOverlay());
    EXPECT_EQ(s.Composed(), drawing);
    EXPECT_TRUE(s.TakeDirtyRect().contains(QRect(100, 100, 4, 100)));
}

TEST(QImageSurface, ResizeKeepsThePictureAndClearIsWhite) {
    QImageSurface s(QSize(100, 80));
    s.SetDrawWidth(3);
    s.Line(0, 600, 1500, 600);
    // The new size is 200×50 logical pixels at ratio 2, so 400×100 device pixels and 3000 twips
    // across. The old line at 600 twips (row 40) now sits on device row 80, and it ends at device
    // x 200.
    s.Resize(QSize(200, 50), 2);
    const QImage image = s.Image();
    EXPECT_EQ(image.size(), QSize(400, 100));
    EXPECT_DOUBLE_EQ(s.WidthTwips(), 3000);
    EXPECT_EQ(qGray(image.pixel(100, 80)), 0);  // the old line, now in device pixels × 2
    EXPECT_EQ(image.pixel(300, 80), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(100, 20), qRgb(255, 255, 255));

    // Clearing keeps the image's size, format and ratio, so it compares equal only to a white
    // image built with all three.
    s.Clear();
    QImage white(s.Image().size(), s.Image().format());
    white.fill(Qt::white);
    white.setDevicePixelRatio(2);
    EXPECT_EQ(s.Image(), white);
}

TEST(QImageSurface, LinesFarOutsideCostNothingAndLeaveNoTrace) {
    QImageSurface s(QSize(100, 100));
    s.SetDrawStyle(LineStyle::Dot);
    // None of these shapes touch the picture, so it must stay pure white.
    s.Line(-1e12, -1e12, 1e12, -1e12);  // far above: nothing
    s.Circle(1e9, 1e9, 10);
    s.Point(-1e9, 5);
    s.MoveTo(1e12, 10);
    s.Print("far");
    QImage white(100, 100, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(s.Image(), white);

    // Dotted across the whole picture from a trillion twips away: the dots
    // keep their phase and the line is drawn at once.
    s.Line(-1e12 * 15, 50 * 15, 99 * 15, 50 * 15);
    const std::string row = RowPattern(s.Image(), 50, 99);
    // A run of "100100" shows dots three pixels apart, with the pattern's phase kept across the
    // whole row.
    EXPECT_NE(row.find("100100"), std::string::npos) << row;
}

}  // namespace
}  // namespace bravik

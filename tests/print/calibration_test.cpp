/*
 * Tests printer calibration against a frame the calibration page prints 200 mm wide and 150 mm
 * high. CalibrationFromFrame turns measured sides into X and Y factors, multiplies them onto the
 * calibration already in use, and gives nothing for sizes out of range, zero or NaN.
 * CalibrationFromTypedFrame reads the sides as the user types them and, when refusing, says why in
 * the user's language. The last test counts the frame's sides among the segments recorded on the
 * printed page.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "print/full_size_templates.h"
#include "print/printer_calibration.h"
#include "print_fixture.h"

namespace bravik::testing {
namespace {

TEST(PrinterCalibration, FactorsFromTheMeasuredFrame) {
    const struct {
        double width, height;
        PrinterCalibration current;
        std::optional<PrinterCalibration> expected;
    } cases[] = {
        {200, 150, {}, PrinterCalibration{1, 1}},
        {202, 149, {}, PrinterCalibration{200.0 / 202, 150.0 / 149}},
        // Measured on a page already corrected: the corrections multiply.
        {201, 150, {0.99, 1.01}, PrinterCalibration{0.99 * 200 / 201, 1.01}},
        {180, 165, {}, PrinterCalibration{200.0 / 180, 150.0 / 165}},
        {179, 150, {}, std::nullopt},
        {200, 166, {}, std::nullopt},
        {0, 150, {}, std::nullopt},
        {NAN, 150, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        // Each factor is the current one times nominal over measured: a width of 202 gives 200 /
        // 202, about 0.990.
        const auto got = CalibrationFromFrame(c.width, c.height, c.current);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.width << " x " << c.height;
        if (got) {
            EXPECT_DOUBLE_EQ(got->x, c.expected->x);
            EXPECT_DOUBLE_EQ(got->y, c.expected->y);
        }
    }
}

TEST(PrinterCalibration, TypedMeasuresReadAsTheUserWritesThem) {
    Application app;
    app.Language = kEnglish;
    const PrinterCalibration current{1.02, 0.98};
    const struct {
        const char *width, *height;
        double x;  // expected X factor; 0 when refused
        const char* refusal;
    } cases[] = {
        {"200", "150", 1.02, ""},
        {"204", "150", 1.02 * 200 / 204, ""},
        {"204,0", " 150 mm", 1.02 * 200 / 204, ""},
        {"2 04.0mm", "150MM", 1.02 * 200 / 204, ""},
        {"", "150", 0, "\"\" is not a length in millimetres."},
        {"200", "15O", 0, "\"15O\" is not a length in millimetres."},
        {"1e400", "150", 0, "\"1e400\" is not a length in millimetres."},
        {"mm", "150", 0, "\"mm\" is not a length in millimetres."},
        {"230", "150", 0, "The frame measures 200 mm by 150 mm"},
    };
    for (const auto& c : cases) {
        const CalibrationOutcome got = CalibrationFromTypedFrame(app, c.width, c.height, current);
        if (c.x == 0) {
            EXPECT_FALSE(got.calibration) << c.width;
            // A refusal is matched only by how it starts, as rfind from position 0 shows.
            EXPECT_EQ(got.refusal.rfind(c.refusal, 0), 0u) << got.refusal;
        } else {
            ASSERT_TRUE(got.calibration) << c.width << ": " << got.refusal;
            EXPECT_DOUBLE_EQ(got.calibration->x, c.x) << c.width;
            // The height measures its nominal 150, so Y keeps the current 0.98.
            EXPECT_DOUBLE_EQ(got.calibration->y, 0.98);
        }
    }
    // The same refusal reads in French once the language changes.
    app.Language = kFrench;
    EXPECT_EQ(CalibrationFromTypedFrame(app, "x", "150", current).refusal,
              "\"x\" n'est pas une longueur en millimètres.");
}

TEST(PrinterCalibration, PageFrameIs200By150Millimetres) {
    PrintBench bench;
    PrintCalibrationPage(bench.app, bench.printer);
    ASSERT_EQ(bench.Pages().size(), 1u);
    int across = 0, down = 0;
    for (const auto& s : RecordingPrinter::Of(bench.Pages()[0], RecordingPrinter::Kind::Segment)) {
        // Counts level segments 200 mm long and upright ones 150 mm long in twips; the four sides
        // of the frame give two of each.
        if (std::abs(s.y1 - s.y2) < 1e-9 && std::abs(std::abs(s.x2 - s.x1) - 200 * kTwipsPerMm) < 1e-6) ++across;
        if (std::abs(s.x1 - s.x2) < 1e-9 && std::abs(std::abs(s.y2 - s.y1) - 150 * kTwipsPerMm) < 1e-6) ++down;
    }
    EXPECT_EQ(across, 2);
    EXPECT_EQ(down, 2);
}

}  // namespace
}  // namespace bravik::testing

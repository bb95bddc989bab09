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
        const auto got = CalibrationFromFrame(c.width, c.height, c.current);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.width << " x " << c.height;
        if (got) {
            EXPECT_DOUBLE_EQ(got->x, c.expected->x);
            EXPECT_DOUBLE_EQ(got->y, c.expected->y);
        }
    }
}

TEST(PrinterCalibration, PageFrameIs200By150Millimetres) {
    PrintBench bench;
    PrintCalibrationPage(bench.app, bench.printer);
    ASSERT_EQ(bench.Pages().size(), 1u);
    int across = 0, down = 0;
    for (const auto& s : RecordingPrinter::Of(bench.Pages()[0], RecordingPrinter::Kind::Segment)) {
        if (std::abs(s.y1 - s.y2) < 1e-9 && std::abs(std::abs(s.x2 - s.x1) - 200 * kTwipsPerMm) < 1e-6) ++across;
        if (std::abs(s.x1 - s.x2) < 1e-9 && std::abs(std::abs(s.y2 - s.y1) - 150 * kTwipsPerMm) < 1e-6) ++down;
    }
    EXPECT_EQ(across, 2);
    EXPECT_EQ(down, 2);
}

}  // namespace
}  // namespace bravik::testing

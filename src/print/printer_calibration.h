#pragma once
// Printer calibration: many printers feed the paper a little long or short,
// and some scale the page. The calibration page carries a frame of known
// size; the user measures it and the correction factors that follow make
// every later print true to scale.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/application.h"
#include "print/printer.h"

namespace bravik {

inline constexpr double kCalibrationFrameWidthMm = 200;
inline constexpr double kCalibrationFrameHeightMm = 150;

// Factors every printed length is multiplied by, across (x) and down (y).
struct PrinterCalibration {
    double x = 1, y = 1;
};

// Where the factors are kept (the user's settings; a test keeps them in memory).
struct CalibrationStore {
    std::function<PrinterCalibration()> load;
    std::function<void(const PrinterCalibration&)> save;
};

// The correction for a frame measured at these sizes (mm) on a page printed
// with the `current` correction, or nothing when a measure is more than 10 %
// off the frame: that is a misreading or a printer set to scale the page.
// A frame that measures true keeps the current correction.
std::optional<PrinterCalibration> CalibrationFromFrame(double measuredWidthMm, double measuredHeightMm,
                                                       PrinterCalibration current = {});

// The same from the measures as the user typed them ("201,5" is 201.5 mm):
// the new correction, or the reason the measures are refused, in the
// language of `app`.
struct CalibrationOutcome {
    std::optional<PrinterCalibration> calibration;
    std::string refusal;
};
CalibrationOutcome CalibrationFromTypedFrame(const Application& app, std::string_view widthMm,
                                             std::string_view heightMm, PrinterCalibration current);

// The calibration page: the frame with millimetre ticks and how to measure
// it. Printed with the correction in force, so that measuring it again
// checks the correction and refines it.
void PrintCalibrationPage(const Application& app, Printer& printer);

}  // namespace bravik

#pragma once
// Printer calibration: many printers feed the paper a little long or short,
// and some scale the page. The calibration page carries a frame of known
// size; the user measures it and the correction factors that follow make
// every later print true to scale.

#include <optional>

#include "app/application.h"
#include "print/printer.h"

namespace bravik {

inline constexpr double kCalibrationFrameWidthMm = 200;
inline constexpr double kCalibrationFrameHeightMm = 150;

// Factors every printed length is multiplied by, across (x) and down (y).
struct PrinterCalibration {
    double x = 1, y = 1;
};

// The correction for a frame measured at these sizes (mm), or nothing when a
// measure is more than 10 % off the frame: that is a misreading, not a printer.
std::optional<PrinterCalibration> CalibrationFromFrame(double measuredWidthMm, double measuredHeightMm,
                                                       PrinterCalibration current = {});

// The calibration page: the frame with millimetre ticks and how to measure
// it. Print it with no calibration applied.
void PrintCalibrationPage(const Application& app, Printer& printer);

}  // namespace bravik

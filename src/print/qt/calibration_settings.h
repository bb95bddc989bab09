#pragma once
// The printer calibration kept in the user's settings (QSettings, under
// Bravik/Bravik, group "print"), read by every program that prints.

#include "print/printer_calibration.h"

namespace bravik {

PrinterCalibration LoadPrinterCalibration();
void SavePrinterCalibration(const PrinterCalibration& calibration);

}  // namespace bravik

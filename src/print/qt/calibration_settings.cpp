/*
 * Reads and writes the two calibration factors under print/calibrationX and print/calibrationY in
 * the user's QSettings. Absent values default to 1, and implausible stored values are replaced by
 * 1.
 */
#include "print/qt/calibration_settings.h"

#include <cmath>

#include <QSettings>

#include "app/error.h"

namespace bravik {

namespace {

// A stored factor outside this range was not made by a calibration.
double Usable(double factor) { return std::isfinite(factor) && factor > 0.5 && factor < 2 ? factor : 1.0; }

}  // namespace

PrinterCalibration LoadPrinterCalibration() {
    QSettings settings("Bravik", "Bravik");
    return {Usable(settings.value("print/calibrationX", 1.0).toDouble()),
            Usable(settings.value("print/calibrationY", 1.0).toDouble())};
}

void SavePrinterCalibration(const PrinterCalibration& calibration) {
    QSettings settings("Bravik", "Bravik");
    settings.setValue("print/calibrationX", calibration.x);
    settings.setValue("print/calibrationY", calibration.y);
    settings.sync();
    // sync() writes at once, so a failed write surfaces here as a BravikError carrying the
    // settings file name.
    if (settings.status() != QSettings::NoError)
        throw BravikError("The printer calibration could not be saved in " + settings.fileName().toStdString());
}

}  // namespace bravik

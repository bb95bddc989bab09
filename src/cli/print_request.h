#pragma once
// What bravik-cli's print command asks of the printer: a PDF file and its
// paper. The command line builds the printer through a factory, so the
// session itself needs no GUI toolkit.

#include <functional>
#include <memory>
#include <string>

#include "print/printer.h"
#include "print/printer_calibration.h"

namespace bravik::cli {

struct PrintRequest {
    std::string path;          // the PDF file to write
    std::string paper = "a4";  // a4, a3 or letter
    bool landscape = false;
};

using PrinterFactory = std::function<std::unique_ptr<Printer>(const PrintRequest&)>;

using bravik::CalibrationStore;

}  // namespace bravik::cli

#pragma once
// The printer of the desktop program: one QPrinter, set up in the system's
// printer dialog (Printer setup), and the printer calibration. The dialog's
// choice (a printer of the system, or a PDF file) stays for the following
// prints; each print command gets a printer of its own for its document,
// with the calibration as stored at that moment.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QPageLayout>
#include <QPrinter>

#include "print/printer_calibration.h"
#include "print/qt/qt_printer.h"

class QWidget;

namespace bravik {

class DesktopPrinter {
public:
    // The factors are kept in `store` (the user's settings unless given).
    explicit DesktopPrinter(CalibrationStore store = {});
    ~DesktopPrinter();

    // Lets the user choose the printer; the choice holds from now on.
    // Returns false when the user cancelled.
    bool Setup(QWidget* parent);

    // What Setup shows: the system printer dialog on the QPrinter, unless
    // replaced (tests answer it without a window).
    using Chooser = std::function<bool(QPrinter& printer, QWidget* parent)>;
    void SetChooser(Chooser chooser) { chooser_ = std::move(chooser); }

    // A printer for one print command on the device chosen, calibrated.
    // A PDF file chosen in the dialog is written atomically, its positions
    // from the page corner. Null when there is nothing to print on (no printer
    // in the system and no file chosen).
    std::unique_ptr<QtPrinter> Job(std::optional<QPageLayout::Orientation> orientation = {});

    // The name of the documents in the printer's queue, and of the PDF file
    // the printer dialog proposes.
    void SetDocumentName(const std::string& name);

    // The PDF file chosen, or "" for a printer of the system.
    std::string OutputFile() const;

    PrinterCalibration Calibration() const { return store_.load(); }
    // Throws BravikError when the factors cannot be stored.
    void SetCalibration(const PrinterCalibration& calibration) { store_.save(calibration); }
    void SetCalibrationStore(CalibrationStore store);

private:
    QPrinter qprinter_;
    CalibrationStore store_;
    Chooser chooser_;
};

}  // namespace bravik

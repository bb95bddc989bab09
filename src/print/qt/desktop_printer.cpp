#include "print/qt/desktop_printer.h"

#include <QPrintDialog>

#include "print/qt/calibration_settings.h"

namespace bravik {

DesktopPrinter::DesktopPrinter() : qprinter_(QPrinter::HighResolution) {}

DesktopPrinter::~DesktopPrinter() = default;

bool DesktopPrinter::Setup(QWidget* parent) {
    if (printer_) printer_->EndDoc();
    QPrintDialog dialog(&qprinter_, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

Printer& DesktopPrinter::Current() {
    if (!printer_) printer_ = std::make_unique<SystemPrinter>(qprinter_);
    const PrinterCalibration c = LoadPrinterCalibration();
    printer_->SetCalibration(c.x, c.y);
    return *printer_;
}

}  // namespace bravik

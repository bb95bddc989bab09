#pragma once
// The printer of the desktop program: one QPrinter, set up in the system's
// printer dialog (Printer setup), on which every print command draws with
// the stored calibration. The dialog's choice (a printer, or a PDF file)
// stays for the following prints.

#include <memory>

#include <QPrinter>

#include "print/qt/qt_printer.h"

class QWidget;

namespace bravik {

class DesktopPrinter {
public:
    DesktopPrinter();
    ~DesktopPrinter();

    // Shows the printer dialog; the printer chosen there is used from now
    // on. Returns false when the user cancelled.
    bool Setup(QWidget* parent);

    // The printer a print command draws on, with the calibration as stored now.
    Printer& Current();

private:
    QPrinter qprinter_;
    std::unique_ptr<SystemPrinter> printer_;
};

}  // namespace bravik

/*
 * Keeps one configured QPrinter, chosen through the Qt print dialog, and turns it into one print
 * job per command. Output to a PDF file gives a PdfPrinter, a valid native printer gives a
 * SystemPrinter, and anything else gives no job. Every job receives the calibration factors loaded
 * from the store when the job is made.
 */
#include "print/qt/desktop_printer.h"

#include <QPrintDialog>

#include "print/qt/calibration_settings.h"

namespace bravik {

namespace {

bool ShowPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    // Enables the print-to-file choice; Job recognises it by the PDF output format.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

DesktopPrinter::DesktopPrinter(CalibrationStore store)
    : qprinter_(QPrinter::HighResolution), chooser_(ShowPrintDialog) {
    SetCalibrationStore(std::move(store));
}

void DesktopPrinter::SetCalibrationStore(CalibrationStore store) {
    store_ = std::move(store);
    // A missing load or save falls back to the user's QSettings, so a store that sets only one of
    // them still works.
    if (!store_.load) store_.load = LoadPrinterCalibration;
    if (!store_.save) store_.save = SavePrinterCalibration;
}

DesktopPrinter::~DesktopPrinter() = default;

bool DesktopPrinter::Setup(QWidget* parent) { return chooser_(qprinter_, parent); }

void DesktopPrinter::SetDocumentName(const std::string& name) { qprinter_.setDocName(QString::fromStdString(name)); }

std::string DesktopPrinter::OutputFile() const {
    if (qprinter_.outputFormat() != QPrinter::PdfFormat) return {};
    return qprinter_.outputFileName().toStdString();
}

std::unique_ptr<QtPrinter> DesktopPrinter::Job(std::optional<QPageLayout::Orientation> orientation) {
    std::unique_ptr<QtPrinter> job;
    if (const std::string file = OutputFile(); !file.empty()) {
        QPageLayout layout = qprinter_.pageLayout();
        if (orientation) layout.setOrientation(*orientation);
        job = std::make_unique<PdfPrinter>(file, layout);
    } else if (qprinter_.outputFormat() == QPrinter::NativeFormat && qprinter_.isValid()) {
        job = std::make_unique<SystemPrinter>(qprinter_, orientation);
    } else {
        return nullptr;
    }
    // The factors are loaded per job, so a calibration saved since the last job takes effect.
    const PrinterCalibration c = store_.load();
    job->SetCalibration(c.x, c.y);
    return job;
}

}  // namespace bravik

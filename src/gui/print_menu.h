#pragma once
// The board's Print menu in the desktop program: Print data, drawing,
// development, station, all offsets, full-size templates, the printer
// calibration window and Printer setup. Every print goes to the printer
// chosen in Printer setup (a printer of the system or a PDF file), in a
// document of its own, under the busy pointer, with the stored calibration;
// a print that fails ends in one message box and leaves nothing half
// printed.

#include <QObject>
#include <QPageLayout>
#include <functional>
#include <optional>

#include "print/qt/desktop_printer.h"

namespace bravik::gui {

class BoardWindow;
class CalibrationDialog;
class DesktopProgram;

class PrintMenu : public QObject {
    Q_OBJECT
public:
    // Binds the Print entries and Printer setup of `board`; a child of it.
    PrintMenu(DesktopProgram& program, BoardWindow& board);

    DesktopPrinter& Printer() { return printer_; }

    // Runs `print` on a document of its own. Returns true when it printed.
    bool Print(const std::function<void(bravik::Printer&)>& print,
               std::optional<QPageLayout::Orientation> orientation = {});

    // The calibration window (made the first time it is asked for).
    CalibrationDialog& Calibration();

private:
    void NameDocuments();

    DesktopProgram& program_;
    BoardWindow& board_;
    DesktopPrinter printer_;
    CalibrationDialog* calibration_ = nullptr;
};

void InstallPrinting(DesktopProgram& program, BoardWindow& board);

}  // namespace bravik::gui

// bravik-cli's print command: the Print menu of the drawing board into a
// PDF file.

#include "app/error.h"
#include "cli/session.h"
#include "print/print_commands.h"
#include "print/printer_calibration.h"

namespace bravik::cli {

void Session::Print(const std::vector<std::string>& args) {
    if (args.size() < 2)
        throw BravikError(
            "usage: print data|drawing|development|station|all|templates|calibration PATH.pdf [paper=a4|a3|letter] "
            "[orientation=portrait|landscape]");
    const std::string& kind = args[0];
    PrintRequest request;
    request.path = args[1];
    // The calibration frame needs a landscape page.
    request.landscape = kind == "calibration";
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "paper=a4" || a == "paper=a3" || a == "paper=letter")
            request.paper = a.substr(6);
        else if (a == "orientation=portrait" || a == "orientation=landscape")
            request.landscape = a == "orientation=landscape";
        else
            throw BravikError("print: unknown option \"" + a +
                              "\" (paper=a4|a3|letter, orientation=portrait|landscape)");
    }
    // The calibration page does not go through a board menu entry, so no enabled check is made. It
    // needs only a printer factory.
    if (kind == "calibration") {
        if (!printerFactory_) throw BravikError("print: this program has no printer");
        PrintCalibrationPage(app_, *printerFactory_(request));
        out_ << "print calibration: " << request.path << '\n';
        return;
    }
    // Each printable kind maps to its Print menu entry on the board. Any other word gives no entry
    // and is refused below.
    const Control* entry = kind == "data"          ? &screens_.board.fmenu_P_Data
                           : kind == "drawing"     ? &screens_.board.fmenu_P_Dessin
                           : kind == "development" ? &screens_.board.fmenu_P_Develop
                           : kind == "station"     ? &screens_.board.fmenu_P_Station
                           : kind == "all"         ? &screens_.board.fmenu_P_Tout
                           : kind == "templates"   ? &screens_.board.fmenu_P_Templates
                                                   : nullptr;
    if (!entry)
        throw BravikError("unknown print \"" + kind +
                          "\" (data, drawing, development, station, all, templates, calibration)");
    // A disabled menu entry fails the command before a printer is made.
    RequireEnabled(*entry, "print " + kind);
    if (!printerFactory_) throw BravikError("print: this program has no printer");

    const auto printer = printerFactory_(request);
    // The entry check has already limited kind to the six names, so the last else can only be
    // "templates".
    if (kind == "data")
        fmenu_P_Data_Click(app_, *printer);
    else if (kind == "drawing")
        fmenu_P_Dessin_Click(app_, screens_.board, *this, *printer);
    else if (kind == "development")
        fmenu_P_Develop_Click(app_, screens_.board, *this, *printer);
    else if (kind == "station")
        fmenu_P_Station_Click(app_, screens_.board, *this, *printer);
    else if (kind == "all")
        fmenu_P_Tout_Click(app_, screens_.board, *this, *printer);
    else
        fmenu_P_Templates_Click(app_, screens_.board, *this, *printer);
    out_ << "print " << kind << ": " << request.path << '\n';
}

void Session::CalibratePrinter(const std::vector<std::string>& args) {
    // Both the load and the save function must be set, because the command may read the earlier
    // calibration and always stores a new one.
    if (!calibrationStore_.load || !calibrationStore_.save)
        throw BravikError("calibrate-printer: this program keeps no printer settings");
    PrinterCalibration calibration;
    // "reset" stores a default-constructed calibration.
    if (args.size() == 1 && args[0] == "reset") {
        calibrationStore_.save(calibration);
    } else {
        if (args.size() != 2) throw BravikError("usage: calibrate-printer X-MM Y-MM | reset");
        // The new calibration is worked out from the two typed frame sizes and the calibration
        // stored now. When none can be found, the refusal text explains why.
        const CalibrationOutcome found = CalibrationFromTypedFrame(app_, args[0], args[1], calibrationStore_.load());
        if (!found.calibration) throw BravikError("calibrate-printer: " + found.refusal);
        calibration = *found.calibration;
        calibrationStore_.save(calibration);
    }
    out_ << "calibrate-printer: x " << calibration.x << ", y " << calibration.y << '\n';
}

}  // namespace bravik::cli

#include "print/printer_calibration.h"

#include <algorithm>
#include <cmath>

#include "print/full_size_templates.h"

namespace bravik {

std::optional<PrinterCalibration> CalibrationFromFrame(double measuredWidthMm, double measuredHeightMm,
                                                       PrinterCalibration current) {
    auto plausible = [](double measured, double nominal) {
        return std::isfinite(measured) && std::abs(measured - nominal) <= 0.1 * nominal;
    };
    if (!plausible(measuredWidthMm, kCalibrationFrameWidthMm) || !plausible(measuredHeightMm, kCalibrationFrameHeightMm))
        return std::nullopt;
    return PrinterCalibration{current.x * kCalibrationFrameWidthMm / measuredWidthMm,
                              current.y * kCalibrationFrameHeightMm / measuredHeightMm};
}

void PrintCalibrationPage(const Application& app, Printer& p) {
    p.SetFontName("Arial");
    // The frame: 200 mm across the page (X) and 150 mm down it (Y), centred.
    const double fw = kCalibrationFrameWidthMm * kTwipsPerMm, fh = kCalibrationFrameHeightMm * kTwipsPerMm;
    const double left = (p.PageWidth() - fw) / 2;
    const double top = std::max(1500.0, (p.PageHeight() - fh) / 2);

    p.MoveTo(left, 600);
    p.Print(app.Text("Bravik2005 - calibration de l'imprimante", "Bravik2005 - printer calibration"));
    p.MoveTo(left, p.CurrentY());
    p.Print(app.Text("Mesurer le cadre: largeur X (200 mm) et hauteur Y (150 mm), puis donner ces deux mesures.",
                     "Measure the frame: its width X (200 mm) and height Y (150 mm), then enter both measures."));

    p.SetDrawStyle(LineStyle::Solid);
    p.Line(left, top, left + fw, top);
    p.LineTo(left + fw, top + fh);
    p.LineTo(left, top + fh);
    p.LineTo(left, top);
    // Ticks every 10 mm inside the frame, longer every 50 mm.
    for (int mm = 10; mm < static_cast<int>(fw / kTwipsPerMm); mm += 10) {
        const double x = left + mm * kTwipsPerMm, len = (mm % 50 == 0 ? 5 : 2.5) * kTwipsPerMm;
        p.Line(x, top, x, top + len);
        p.Line(x, top + fh, x, top + fh - len);
    }
    for (int mm = 10; mm < static_cast<int>(fh / kTwipsPerMm); mm += 10) {
        const double y = top + mm * kTwipsPerMm, len = (mm % 50 == 0 ? 5 : 2.5) * kTwipsPerMm;
        p.Line(left, y, left + len, y);
        p.Line(left + fw, y, left + fw - len, y);
    }
    p.MoveTo(left + fw / 2 - 400, top + fh / 2);
    p.Print("X 200 mm,  Y 150 mm");
    p.EndDoc();
}

}  // namespace bravik

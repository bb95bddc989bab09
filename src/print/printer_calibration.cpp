/*
 * Turns measurements of a printed frame into printer correction factors, and prints the frame to
 * be measured. Typed measures are parsed into millimetres and must lie within 10 % of the 200 by
 * 150 mm frame. Each factor is then scaled by nominal over measured, building on the correction
 * the page was printed with. A rejected measure comes back as a refusal message in the
 * application's language.
 */
#include "print/printer_calibration.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/number_text.h"

#include "print/full_size_templates.h"

namespace bravik {

std::optional<PrinterCalibration> CalibrationFromFrame(double measuredWidthMm, double measuredHeightMm,
                                                       PrinterCalibration current) {
    // A measure passes within ±10 % of nominal, so 180 to 220 mm for the width; NaN and infinities
    // fail.
    auto plausible = [](double measured, double nominal) {
        return std::isfinite(measured) && std::abs(measured - nominal) <= 0.1 * nominal;
    };
    if (!plausible(measuredWidthMm, kCalibrationFrameWidthMm) ||
        !plausible(measuredHeightMm, kCalibrationFrameHeightMm))
        return std::nullopt;
    // Example: current x 1.0 and a measured width of 202 mm give x = 200/202 ≈ 0.990, which
    // shrinks later prints by that ratio.
    return PrinterCalibration{current.x * kCalibrationFrameWidthMm / measuredWidthMm,
                              current.y * kCalibrationFrameHeightMm / measuredHeightMm};
}

namespace {

// A length typed in millimetres: the whole text is one number, a comma or a
// point as decimal separator, blanks and a closing "mm" allowed.
std::optional<double> TypedMillimetres(std::string_view typed) {
    std::string text = NormaliseNumberText(typed);
    // The size > 2 guard leaves a bare "mm" intact, so it fails to parse; only all-lower or
    // all-upper "mm" is stripped.
    if (text.size() > 2 && (text.ends_with("mm") || text.ends_with("MM"))) text.resize(text.size() - 2);
    double value = 0;
    const char* end = text.data() + text.size();
    // from_chars must consume the whole text: trailing characters or an empty string give nullopt.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

CalibrationOutcome CalibrationFromTypedFrame(const Application& app, std::string_view widthMm,
                                             std::string_view heightMm, PrinterCalibration current) {
    const auto width = TypedMillimetres(widthMm), height = TypedMillimetres(heightMm);
    if (!width || !height) {
        // When both measures are unreadable, the width is the one quoted.
        const std::string_view bad = width ? heightMm : widthMm;
        return {std::nullopt,
                "\"" + std::string(bad) +
                    app.Text("\" n'est pas une longueur en millimètres.", "\" is not a length in millimetres.")};
    }
    if (auto found = CalibrationFromFrame(*width, *height, current)) return {found, {}};
    return {std::nullopt,
            app.Text("Le cadre mesure 200 mm sur 150 mm : une mesure à plus de 10 % de ces valeurs est une erreur "
                     "de lecture ou une imprimante qui met la page à l'échelle. Vérifier le réglage d'échelle de "
                     "l'imprimante (100 %) et mesurer à nouveau.",
                     "The frame measures 200 mm by 150 mm: a measure more than 10 % off is a misreading or a "
                     "printer that scales the page. Check that the printer prints at 100 % and measure again.")};
}

void PrintCalibrationPage(const Application& app, Printer& p) {
    p.SetFontName("Arial");
    // The frame: 200 mm across the page (X) and 150 mm down it (Y), centred.
    const double fw = kCalibrationFrameWidthMm * kTwipsPerMm, fh = kCalibrationFrameHeightMm * kTwipsPerMm;
    // The frame is centred across the page, and its top stays at 1500 twips or below, clear of the
    // title and instructions printed from Y 600.
    const double left = (p.PageWidth() - fw) / 2;
    const double top = std::max(1500.0, (p.PageHeight() - fh) / 2);

    p.MoveTo(left, 600);
    p.Print(app.Text("Bravik2005 - calibration de l'imprimante", "Bravik2005 - printer calibration"));
    // Returns X to the frame's left edge at whatever Y the title left.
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
    // The label starts 400 twips left of the frame's centre, which places it roughly in the
    // middle.
    p.MoveTo(left + fw / 2 - 400, top + fh / 2);
    p.Print("X 200 mm,  Y 150 mm");
    // EndDoc sends the page at once and resets the page count to 1.
    p.EndDoc();
}

}  // namespace bravik

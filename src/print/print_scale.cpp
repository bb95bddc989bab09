#include "print/print_scale.h"

#include <algorithm>
#include <cmath>

namespace bravik {

namespace {

// The largest multiple of step/divisor not above s, counted in whole steps
// of 1/divisor so that a scale exactly on a step stays on it (113.6 and
// 5.68 have no exact binary form).
double WholeSteps(double s, double stepTimesDivisor, double divisor) {
    return std::floor(s * divisor / stepTimesDivisor) * stepTimesDivisor / divisor;
}

}  // namespace

double RoundPrintScale(double s) {
    if (!std::isfinite(s)) return s;
    if (s >= 1136) return WholeSteps(s, 1136, 1);
    if (s > 568) return 568;
    if (s >= 113.6) return WholeSteps(s, 1136, 10);
    if (s >= 56.8) return WholeSteps(s, 568, 10);
    if (s >= 5.68) return WholeSteps(s, 568, 100);
    return s;
}

void ComputePrintScale(HullDesign& d, const Printer& printer, Ui& ui) {
    BusyPointer busy(ui);
    double maxX = 0, minX = 0, maxY = 0, maxZ = 0, minZ = 0;
    for (int k = 1; k <= 4; ++k)
        for (int i = 0; i <= kBowPoint; ++i) {
            maxX = std::max(maxX, d.X(k, i));
            minX = std::min(minX, d.X(k, i));
            maxY = std::max(maxY, d.Y(k, i));
            maxZ = std::max(maxZ, d.Z(k, i));
            minZ = std::min(minZ, d.Z(k, i));
        }
    const double E = std::max({maxY, maxZ, std::fabs(minZ)});
    const double PW = printer.PageWidth(), PH = printer.PageHeight();
    const double spanX = 0.8 * E + maxX - minX;
    const double sx = (0.95 * PW - kPrintLeftMargin - 400) / spanX;
    const double sy = (0.95 * PH - 568 - 400) / (2.2 * E);
    const double s = RoundPrintScale(std::min(sx, sy));

    d.printScale = d.printScaleY = static_cast<float>(s);
    d.printScaleZ = static_cast<float>(-s);
    d.printOriginX = static_cast<float>((0.95 * PW - spanX * s) / 2 + kPrintLeftMargin - s * minX);
    d.printOriginY = d.printOriginZ = static_cast<float>(0.5 * PH + 668);
}

}  // namespace bravik

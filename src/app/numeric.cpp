/*
 * Degree-based tangent helpers, with a lookup table for whole degrees, and one straight-line
 * interpolation step for root finding.
 */
#include "app/numeric.h"

#include <array>
#include <cmath>

namespace bravik {

double TanDeg(double degrees) { return std::tan(degrees * kPi / 180.0); }

double TanDegWhole(int degrees) {
    constexpr int kRange = 360;
    // The table is filled on first use. Index = degrees + 360, so -45 is at index 315, and the 721
    // entries cover -360..360.
    static const std::array<double, 2 * kRange + 1> table = [] {
        std::array<double, 2 * kRange + 1> t{};
        for (int a = -kRange; a <= kRange; ++a) {
            const int index = a + kRange;
            t[static_cast<std::size_t>(index)] = TanDeg(a);
        }
        return t;
    }();
    if (degrees < -kRange || degrees > kRange) return TanDeg(degrees);
    const int index = degrees + kRange;
    return table[static_cast<std::size_t>(index)];
}

double SecantStep(double y0, double x1, double y1, double x2, double y2) {
    if (x1 != x2 && y1 != y2) {
        const double m = (y2 - y1) / (x2 - x1);
        const double b = y1 - m * x1;
        // For example, the line through (0, 0) and (2, 4) has m = 2 and b = 0, so y0 = 2 gives 1.
        // The guard above keeps m finite and non-zero.
        return (y0 - b) / m;
    }
    return (x1 + x2) / 2.0;
}

}  // namespace bravik

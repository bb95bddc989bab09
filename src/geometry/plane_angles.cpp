/*
 * Plane angles from plain arithmetic: the corners of a triangle by the half-angle formulas, the
 * direction of a vector folded into one non-negative turn, and an arctangent turned into degrees.
 */
#include "geometry/plane_angles.h"

#include <cmath>

#include "app/numeric.h"

namespace bravik {

TriangleCorners TriangleAngles(double a, double b, double c) {
    if (a + b + c < 0.000001) return {kPi15Digits / 3, kPi15Digits / 3, kPi15Digits / 3};
    // Half-angle formulas on the semi-perimeter; a side within 1e-7 of the
    // semi-perimeter means the three corners are in line.
    const double s = (a + b + c) / 2;
    const double eps = 0.0000001 * s;
    if (s - a < eps) return {kPi15Digits, 0, 0};
    if (s - b < eps) return {0, kPi15Digits, 0};
    if (s - c < eps) return {0, 0, kPi15Digits};
    // Example: sides 3, 4, 5 give s = 6 and corners 2·atan(1/3) ≈ 0.644, 2·atan(1/2) ≈ 0.927 and
    // 2·atan(1), a right angle, together one half turn.
    return {2 * std::atan(std::sqrt((s - b) * (s - c) / (s * (s - a)))),
            2 * std::atan(std::sqrt((s - a) * (s - c) / (s * (s - b)))),
            2 * std::atan(std::sqrt((s - a) * (s - b) / (s * (s - c))))};
}

double DirectionAngle(double x1, double y1, double x2, double y2) {
    if (x2 == x1) {
        if (y2 > y1) return 1.570796326795;
        if (y2 == y1) return 0;
        return 4.712388980385;
    }
    // Example: from (0, 0) to (−1, −1) the arctangent is atan(1) and the left-hand branch adds a
    // half turn; a vector going right and down gets a full turn added instead, so no result is
    // negative.
    const double angle = std::atan((y2 - y1) / (x2 - x1));
    if (x2 > x1) return y2 < y1 ? angle + 6.28318530718 : angle;
    return angle + kPi12Digits;
}

double AtnDeg(double x) { return std::atan(x) * 180 / kPi12Digits; }

}  // namespace bravik

/*
 * Constructions on two or three points in the plane. The two corner offsets take each segment's
 * direction from DirectionAngle and divide d by the sine of the turn between the segments, so the
 * point slides along one segment until its distance to the other is d. When both directions are
 * exactly equal, both corner offsets give the point d beyond P2.
 */
#include "geometry/plane_offsets.h"

#include <cmath>

#include "app/numeric.h"
#include "geometry/plane_angles.h"

namespace bravik {

Point2 OffsetCornerOnNext(Point2 p1, Point2 p2, Point2 p3, double d) {
    const double a1 = DirectionAngle(p1.x, p1.y, p2.x, p2.y);
    const double a2 = DirectionAngle(p2.x, p2.y, p3.x, p3.y);
    if (a2 == a1) return {p2.x + d * std::cos(a1), p2.y + d * std::sin(a1)};
    // Example: P1 (0, 0), P2 (1, 0), P3 (1, 1), d = 1: the turn is a quarter, r = 1, and the
    // result is about (1, −1), on P2P3 one unit from P1P2.
    const double r = d / std::sin(a2 - a1);
    return {p2.x - r * std::cos(a2), p2.y - r * std::sin(a2)};
}

Point2 OffsetCornerOnPrevious(Point2 p1, Point2 p2, Point2 p3, double d) {
    const double a1 = DirectionAngle(p1.x, p1.y, p2.x, p2.y);
    const double a2 = DirectionAngle(p2.x, p2.y, p3.x, p3.y);
    if (a2 == a1) return {p2.x + d * std::cos(a1), p2.y + d * std::sin(a1)};
    // Same points: about (2, 0), on P1P2 one unit past P2 and so one unit from the line x = 1.
    const double r = d / std::sin(a2 - a1);
    return {p2.x + r * std::cos(a1), p2.y + r * std::sin(a1)};
}

Point2 OffsetPerpendicular(Point2 p1, Point2 p2, double d) {
    const double length = std::sqrt((p2.x - p1.x) * (p2.x - p1.x) + (p2.y - p1.y) * (p2.y - p1.y));
    if (length == 0) return {p1.x, p1.y + d};
    // Example: (0, 0), (2, 0), d = 1 gives (2, 1).
    return {p2.x - (p2.y - p1.y) * d / length, p2.y + (p2.x - p1.x) * d / length};
}

Point2 RotateAbout(Point2 p1, Point2 p2, double theta) {
    constexpr double kHalfPi = kPi15Digits / 2;
    const double length = std::sqrt((p1.x - p2.x) * (p1.x - p2.x) + (p1.y - p2.y) * (p1.y - p2.y));
    double phi;  // direction from P2 to P1
    if (p1.x == p2.x) {
        phi = p1.y > p2.y ? kHalfPi : (p1.y < p2.y ? -kHalfPi : 0);
    } else {
        phi = std::atan((p1.y - p2.y) / (p1.x - p2.x));
        if (p1.x < p2.x) phi += kPi15Digits;
    }
    // Coinciding points give length 0 and so P2 itself, whatever theta is.
    return {p2.x + length * std::cos(theta + phi), p2.y + length * std::sin(theta + phi)};
}

}  // namespace bravik

#pragma once
// Strips of known shape written into side plank 1 of an empty design and
// developed there: pieces of a cylinder and of a cone (developable) and of a
// hyperbolic paraboloid (twisted), with their rungs on the surfaces' straight
// lines.

#include <cmath>
#include <functional>

#include "accuracy/developed_strip.h"
#include "geometry/panel_development.h"

namespace bravik::accuracy_test {

// Fills lines 1 (lower edge) and 2 (upper edge) with point(i, edge) for
// i = 0..82 and develops plank 1 as the exports do.
inline DevelopedStrip DevelopSynthetic(const std::function<Point3(int i, bool upper)>& point) {
    HullDesign d;
    d.lastLine = 2;
    for (int i = 0; i <= kBowPoint; ++i) {
        for (int k = 1; k <= 2; ++k) {
            const Point3 p = point(i, k == 2);
            d.X(k, i) = p.x;
            d.Y(k, i) = p.y;
            d.Z(k, i) = p.z;
        }
    }
    return ReadDevelopedStrip(DevelopPlank(d, 80, 1, d.X, d.Y, d.Z), 1, d.X, d.Y, d.Z);
}

// A plank bent along its length around a cylinder of radius r whose axis runs
// across the plank (along Y): the rungs are the cylinder's generators.
inline DevelopedStrip CylinderStrip(double r, double width = 0.3, double arc = 1.6) {
    return DevelopSynthetic([=](int i, bool upper) {
        const double t = (i - 41) * arc / 82;
        return Point3{r * std::sin(t), upper ? width : 0.0, r * (1 - std::cos(t))};
    });
}

// A strip between two circles of a cone with its apex at the origin and its
// axis along Z: the rungs run along the cone's generators towards the apex.
inline DevelopedStrip ConeStrip() {
    return DevelopSynthetic([](int i, bool upper) {
        const double t = (i - 41) * 1.2 / 82;  // angle around the axis
        const double s = upper ? 1.4 : 1.0;    // distance along the generator
        const double half = 0.5;               // half opening angle, radians
        return Point3{s * std::sin(half) * std::sin(t) * 3, s * std::sin(half) * std::cos(t) * 3,
                      s * std::cos(half) * 3};
    });
}

// The saddle z = x·y / c between y = 0 and y = width, rungs along y.
inline Point3 SaddlePoint(int i, bool upper, double c, double width) {
    const double x = (i - 41) * 0.05;
    const double y = upper ? width : 0.0;
    return {x, y, x * y / c};
}

inline DevelopedStrip SaddleStrip(double c, double width) {
    return DevelopSynthetic([=](int i, bool upper) { return SaddlePoint(i, upper, c, width); });
}

}  // namespace bravik::accuracy_test

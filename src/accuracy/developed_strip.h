#pragma once
// A panel strip together with its flat outline: the 3D points of its two
// edge lines and the flat positions the development gave them, as the
// accuracy checks read them.

#include <vector>

#include "app/hull_design.h"
#include "geometry/panel_development.h"

namespace bravik {

struct Point3 {
    double x = 0, y = 0, z = 0;
};

struct FlatPoint {
    double x = 0, y = 0;
};

double Distance(const Point3& p, const Point3& q);
double Distance(const FlatPoint& p, const FlatPoint& q);

// Points 0..N of both edges. The development lays the strip flat outwards
// from the rung at `startRung` (10), in both directions.
struct DevelopedStrip {
    std::vector<Point3> lower, upper;
    std::vector<FlatPoint> flatLower, flatUpper;
    int startRung = 10;

    int LastPoint() const { return static_cast<int>(lower.size()) - 1; }
};

// Rows k and k + 1 of the point arrays, points 0..flat.lastPoint, with the
// outline their development gave them.
DevelopedStrip ReadDevelopedStrip(const PanelDevelopment& flat, int k, const LineTable& X, const LineTable& Y,
                                  const LineTable& Z);
DevelopedStrip ReadDevelopedStrip(const PanelDevelopment& flat, int k, const decltype(HullDesign::bottomLineX)& X,
                                  const decltype(HullDesign::bottomLineY)& Y,
                                  const decltype(HullDesign::bottomLineZ)& Z);

}  // namespace bravik

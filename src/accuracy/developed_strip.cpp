/*
 * Reads one strip panel out of its point tables, and gives 3D and flat distances. Read takes rows
 * k and k + 1 for the two edges, and the development's lower and upper outline, point by point.
 * The two public overloads feed it either the line tables or the bottom-line arrays. The strip
 * keeps its default start rung.
 */
#include "accuracy/developed_strip.h"

#include <cmath>

namespace bravik {

double Distance(const Point3& p, const Point3& q) {
    return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z));
}

double Distance(const FlatPoint& p, const FlatPoint& q) { return std::hypot(p.x - q.x, p.y - q.y); }

namespace {

// A template, so that the line tables and the bottom-line arrays are read the same way through
// their (row, point) calls.
template <class TX, class TY, class TZ>
DevelopedStrip Read(const PanelDevelopment& flat, int k, const TX& X, const TY& Y, const TZ& Z) {
    DevelopedStrip s;
    // The last point is included, so each edge gets lastPoint + 1 points; a negative lastPoint
    // gives an empty strip.
    for (int i = 0; i <= flat.lastPoint; ++i) {
        s.lower.push_back({X(k, i), Y(k, i), Z(k, i)});
        s.upper.push_back({X(k + 1, i), Y(k + 1, i), Z(k + 1, i)});
        s.flatLower.push_back({flat.devLowerX(i), flat.devLowerY(i)});
        s.flatUpper.push_back({flat.devUpperX(i), flat.devUpperY(i)});
    }
    return s;
}

}  // namespace

DevelopedStrip ReadDevelopedStrip(const PanelDevelopment& flat, int k, const LineTable& X, const LineTable& Y,
                                  const LineTable& Z) {
    return Read(flat, k, X, Y, Z);
}

DevelopedStrip ReadDevelopedStrip(const PanelDevelopment& flat, int k, const decltype(HullDesign::bottomLineX)& X,
                                  const decltype(HullDesign::bottomLineY)& Y,
                                  const decltype(HullDesign::bottomLineZ)& Z) {
    return Read(flat, k, X, Y, Z);
}

}  // namespace bravik

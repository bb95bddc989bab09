#include "accuracy/diagonal_check.h"

#include <algorithm>
#include <cmath>

namespace bravik {

namespace {

double TriangleArea(const Point3& a, const Point3& b, const Point3& c) {
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    return 0.5 * std::sqrt((uy * vz - uz * vy) * (uy * vz - uz * vy) + (uz * vx - ux * vz) * (uz * vx - ux * vz) +
                           (ux * vy - uy * vx) * (ux * vy - uy * vx));
}

// Signed area of the flat quad lower q, lower q+1, upper q+1, upper q:
// positive when the lower edge lies below the upper one running sternwards
// to bowwards.
double FlatQuadArea(const DevelopedStrip& s, int q) {
    const FlatPoint p[4] = {s.flatLower[q], s.flatLower[q + 1], s.flatUpper[q + 1], s.flatUpper[q]};
    double twice = 0;
    for (int i = 0; i < 4; ++i) twice += p[i].x * p[(i + 1) % 4].y - p[(i + 1) % 4].x * p[i].y;
    return twice / 2;
}

}  // namespace

StripCheck CheckFreeDiagonals(const DevelopedStrip& s) {
    StripCheck check;
    const int last = s.LastPoint();
    auto keep = [&](double flat, double solid) {
        check.keptLengthErrorMm = std::max(check.keptLengthErrorMm, std::abs(flat - solid) * 1000);
    };
    double sumSquares = 0;
    for (int q = 0; q < last; ++q) {
        // Towards the bow each step uses the diagonal from the new lower point
        // to the current upper one (lower q+1 to upper q); towards the stern the
        // mirror of it (lower q to upper q+1). The other one is free.
        const bool towardsBow = q >= s.startRung;
        const int usedLower = towardsBow ? q + 1 : q;
        const int usedUpper = towardsBow ? q : q + 1;
        QuadCheck c;
        c.quad = q;
        c.lowerIndex = towardsBow ? q : q + 1;
        c.upperIndex = towardsBow ? q + 1 : q;
        const Point3& a = s.lower[c.lowerIndex];
        const Point3& b = s.upper[c.upperIndex];
        c.x = (a.x + b.x) / 2;
        c.trueLength = Distance(a, b);
        c.flatLength = Distance(s.flatLower[c.lowerIndex], s.flatUpper[c.upperIndex]);
        sumSquares += c.DifferenceMm() * c.DifferenceMm();
        check.quads.push_back(c);

        // The 3D quad split on the free diagonal: one triangle on each side.
        check.trueArea += TriangleArea(a, s.lower[usedLower], b) + TriangleArea(a, b, s.upper[usedUpper]);
        check.flatArea += FlatQuadArea(s, q);

        keep(Distance(s.flatLower[q], s.flatLower[q + 1]), Distance(s.lower[q], s.lower[q + 1]));
        keep(Distance(s.flatUpper[q], s.flatUpper[q + 1]), Distance(s.upper[q], s.upper[q + 1]));
        keep(Distance(s.flatLower[usedLower], s.flatUpper[usedUpper]),
             Distance(s.lower[usedLower], s.upper[usedUpper]));
    }
    for (int i = 0; i <= last; ++i) keep(Distance(s.flatLower[i], s.flatUpper[i]), Distance(s.lower[i], s.upper[i]));

    for (int q = 0; q < static_cast<int>(check.quads.size()); ++q) {
        const QuadCheck& c = check.quads[q];
        if (check.worstQuad < 0 || std::abs(c.DifferenceMm()) > std::abs(check.quads[check.worstQuad].DifferenceMm()))
            check.worstQuad = q;
        if (check.worstPerMilleQuad < 0 ||
            std::abs(c.PerMille()) > std::abs(check.quads[check.worstPerMilleQuad].PerMille()))
            check.worstPerMilleQuad = q;
    }
    if (!check.quads.empty()) check.rmsMm = std::sqrt(sumSquares / static_cast<double>(check.quads.size()));
    return check;
}

}  // namespace bravik

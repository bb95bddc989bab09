/*
 * Computes a box around the typed dimensions and finds the first computed point that lies outside
 * it. LinesEnvelope reads only the typed half-breadths and heights. FindPointOutsideEnvelope scans
 * lines in order, then points 0 to kBowPoint, then X, Y and Z.
 */
#include "geometry/line_envelope.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/numeric.h"

namespace bravik {

LineEnvelope LinesEnvelope(const HullDesign& d, int lastLineChecked) {
    const double L = d.lineLength(0);
    double yMax = 0;
    double zMin = std::numeric_limits<double>::infinity(), zMax = -zMin;
    for (int k = 0; k <= lastLineChecked; ++k) {
        for (double y : {d.halfWidthFwd(k), d.halfMaxBeam(k), d.halfWidthAft(k)}) yMax = std::max(yMax, std::fabs(y));
        for (double z : {d.heightFwd(k), d.heightAtMaxBeam(k), d.heightAft(k)}) {
            zMin = std::min(zMin, z);
            zMax = std::max(zMax, z);
        }
    }
    const double span = zMax - zMin;
    const double m = std::max({L, span, yMax, 1.0});
    // The rakes widen the X range by the height span. For example, with L 6, span 1.2 and yMax
    // 1.1, M is 6, and a stem rake with tangent 0.5 puts xHigh at 6 + 0.6 + 6 = 12.6.
    const double aft = std::fabs(TanDeg(d.transomAngle)) * span, fwd = std::fabs(TanDeg(d.bowAngle)) * span;
    return {-aft - m, L + fwd + m, -(yMax + m), yMax + m, zMin - m, zMax + m};
}

std::optional<EnvelopeBreach> FindPointOutsideEnvelope(const HullDesign& d, int lastLineChecked) {
    const LineEnvelope e = LinesEnvelope(d, lastLineChecked);
    for (int k = 0; k <= lastLineChecked; ++k) {
        for (int i = 0; i <= kBowPoint; ++i) {
            const struct {
                char axis;
                double value, low, high;
            } coordinates[] = {
                {'X', d.X(k, i), e.xLow, e.xHigh},
                {'Y', d.Y(k, i), e.yLow, e.yHigh},
                {'Z', d.Z(k, i), e.zLow, e.zHigh},
            };
            // The negated test also catches NaN, because every comparison with NaN is false.
            // Infinities fail the range check.
            for (const auto& c : coordinates)
                if (!(c.value >= c.low && c.value <= c.high))
                    return EnvelopeBreach{k, i, c.axis, c.value, c.low, c.high};
        }
    }
    return std::nullopt;
}

}  // namespace bravik

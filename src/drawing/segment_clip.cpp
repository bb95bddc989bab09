#include "drawing/segment_clip.h"

#include <cmath>

namespace bravik {

bool ClipSegment(double x1, double y1, double x2, double y2, double left, double top, double right, double bottom,
                 ClippedSegment& out) {
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    // Each edge bounds the parameter t of x1 + t·dx, y1 + t·dy from one side.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;  // parallel to this edge and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    out = {x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy, t0 * std::hypot(dx, dy)};
    return true;
}

}  // namespace bravik

#include "accuracy/plate_flatness.h"

#include <cmath>

namespace bravik {

std::vector<double> DistancesFromBestPlane(const std::vector<Point3>& p) {
    std::vector<double> distances(p.size(), 0.0);
    if (p.empty()) return distances;
    double mx = 0, mz = 0;
    for (const Point3& q : p) {
        mx += q.x;
        mz += q.z;
    }
    mx /= static_cast<double>(p.size());
    mz /= static_cast<double>(p.size());
    double sxx = 0, szz = 0, sxz = 0;
    for (const Point3& q : p) {
        sxx += (q.x - mx) * (q.x - mx);
        szz += (q.z - mz) * (q.z - mz);
        sxz += (q.x - mx) * (q.z - mz);
    }
    if (sxx + szz == 0) return distances;
    // Direction of the line of least perpendicular squares (the principal
    // axis of the points' spread); the distances are taken along its normal.
    const double theta = 0.5 * std::atan2(2 * sxz, sxx - szz);
    const double nx = -std::sin(theta), nz = std::cos(theta);
    for (std::size_t i = 0; i < p.size(); ++i) distances[i] = (p[i].x - mx) * nx + (p[i].z - mz) * nz;
    return distances;
}

}  // namespace bravik

#pragma once
// An estimate of a mesh's volume between two stations, independent of the
// code under test: each triangle is clipped to the half-space X >= x0 and the
// field (X - x0, 0, 0), whose flux through the cut plane is zero, is
// integrated over what remains.

#include <vector>

#include "mesh/mesh.h"

namespace bravik::mesh_test {

inline double VolumeForwardOf(const Mesh& m, double x0) {
    double v = 0;
    for (const MeshTriangle& t : m.triangles) {
        std::vector<Vec3> poly;
        for (int j = 0; j < 3; ++j) {
            const Vec3& p = m.vertices[t.v[j]];
            const Vec3& q = m.vertices[t.v[(j + 1) % 3]];
            const bool pin = p.x() >= x0, qin = q.x() >= x0;
            if (pin) poly.push_back(p);
            if (pin != qin) poly.push_back(p + (q - p) * ((x0 - p.x()) / (q.x() - p.x())));
        }
        for (std::size_t j = 1; j + 1 < poly.size(); ++j) {
            const Vec3 area = (poly[j] - poly[0]).cross(poly[j + 1] - poly[0]) / 2;
            const double meanX = (poly[0].x() + poly[j].x() + poly[j + 1].x()) / 3;
            v += (meanX - x0) * area.x();
        }
    }
    return v;
}

inline double VolumeBetween(const Mesh& m, double x0, double x1) {
    return VolumeForwardOf(m, x0) - VolumeForwardOf(m, x1);
}

}  // namespace bravik::mesh_test

#pragma once
// A triangle mesh with shared vertices: the hull as a closed surface for 3D
// files and the 3D view. Each triangle names the panel it belongs to, so a
// writer can keep panels apart (one glTF mesh or OBJ group per panel).
// Triangles are counter-clockwise seen from outside: the normal
// (b - a) × (c - a) points out of the solid.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "app/colour.h"

namespace bravik {

using Vec3 = Eigen::Vector3d;

struct MeshPanel {
    std::string name;   // "bottom", "plank 1", "transom", ...
    Colour colour = 0;  // red + 256·green + 65536·blue
};

struct MeshTriangle {
    std::array<std::uint32_t, 3> v{};
    std::uint16_t panel = 0;  // index into Mesh::panels
};

struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<MeshTriangle> triangles;
    std::vector<MeshPanel> panels;
};

// (b - a) × (c - a): twice the area, along the outward normal.
inline Vec3 AreaVector(const Mesh& m, const MeshTriangle& t) {
    const Vec3& a = m.vertices[t.v[0]];
    return (m.vertices[t.v[1]] - a).cross(m.vertices[t.v[2]] - a);
}

// A directed edge a → b as one number, for edge tables.
inline std::uint64_t EdgeKey(std::uint32_t a, std::uint32_t b) { return (std::uint64_t(a) << 32) | b; }

}  // namespace bravik

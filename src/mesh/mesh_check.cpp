/*
 * Checks whether a mesh is a closed, consistently oriented solid with outward normals. CheckMesh
 * counts non-finite points, flat triangles and each undirected edge's uses in both directions,
 * using IsFlat and MeshVolume. Problem then reports only the first defect in a fixed order, and
 * Sound is true just when there is none.
 */
#include "mesh/mesh_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace bravik {

namespace {

constexpr double kFlatness = 1e-9;

}  // namespace

bool MeshCheck::Sound() const { return Problem().empty(); }

std::string MeshCheck::Problem() const {
    auto n = [](std::size_t v) { return std::to_string(v); };
    // The order matters: a mesh with open edges usually has a meaningless volume too, but only the
    // open edges are named.
    if (nonFiniteVertices) return "the model has " + n(nonFiniteVertices) + " points that are not numbers";
    if (openEdges) return "the model is not closed: " + n(openEdges) + " edges belong to one triangle only";
    if (overusedEdges)
        return "the model is not a simple solid: " + n(overusedEdges) + " edges are shared by more than two triangles";
    if (misorientedEdges)
        return "the model's triangles do not all face the same way: " + n(misorientedEdges) + " edges disagree";
    if (degenerateTriangles) return "the model has " + n(degenerateTriangles) + " triangles of zero area";
    // The negated test also catches a NaN volume and exactly zero.
    if (!(volume > 0)) return "the model encloses no volume: its triangles face inward";
    return {};
}

MeshCheck CheckMesh(const Mesh& m) {
    MeshCheck c;
    for (const Vec3& p : m.vertices)
        if (!p.allFinite()) ++c.nonFiniteVertices;

    std::unordered_map<std::uint64_t, int> directed;
    directed.reserve(m.triangles.size() * 3);
    for (const MeshTriangle& t : m.triangles) {
        // Each key counts how many triangles run from a to b, so the reverse direction can be
        // looked up separately.
        for (int j = 0; j < 3; ++j) ++directed[EdgeKey(t.v[j], t.v[(j + 1) % 3])];
        if (IsFlat(m, t)) ++c.degenerateTriangles;
    }
    for (const auto& [key, forward] : directed) {
        const auto a = static_cast<std::uint32_t>(key >> 32), b = static_cast<std::uint32_t>(key);
        const auto it = directed.find(EdgeKey(b, a));
        const int backward = it == directed.end() ? 0 : it->second;
        // When a > b and no reverse edge exists, this is the pair's only entry, so it is counted
        // here instead of being skipped.
        if (a > b && backward > 0) continue;  // the pair is counted once, from its smaller end
        const int uses = forward + backward;
        if (uses == 1)
            ++c.openEdges;
        else if (uses > 2)
            ++c.overusedEdges;
        else if (forward != backward)
            ++c.misorientedEdges;
    }
    c.volume = MeshVolume(m);
    return c;
}

bool IsFlat(const Mesh& m, const MeshTriangle& t) {
    // A repeated corner is flat whatever the points are.
    if (t.v[0] == t.v[1] || t.v[1] == t.v[2] || t.v[2] == t.v[0]) return true;
    const Vec3& a = m.vertices[t.v[0]];
    const Vec3& b = m.vertices[t.v[1]];
    const Vec3& c = m.vertices[t.v[2]];
    const double longest = std::max({(b - a).squaredNorm(), (c - b).squaredNorm(), (a - c).squaredNorm()});
    // The area vector's length is the longest side times the height onto it, so this compares the
    // height with 1e-9 of the longest side. For a longest side of 1 and a height of 1e-10, the
    // triangle is flat, and this holds at any scale.
    return AreaVector(m, t).norm() <= kFlatness * longest;
}

double MeshVolume(const Mesh& m) {
    double six = 0;
    for (const MeshTriangle& t : m.triangles)
        six += m.vertices[t.v[0]].dot(m.vertices[t.v[1]].cross(m.vertices[t.v[2]]));
    return six / 6;
}

}  // namespace bravik

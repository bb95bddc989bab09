#pragma once
// Builds a mesh whose vertices are shared: points at exactly the same
// position become one vertex, so neighbouring panels join along their
// common edges without cracks. A triangle whose corners fall on fewer than
// three vertices (where lines end together, or a half-breadth is zero on the
// centre plane) is dropped, and two triangles on the same three vertices
// facing opposite ways (a sheet of zero thickness, where both sides of the
// hull lie on the centre plane) cancel out. Both rules keep every edge
// shared by one triangle each way.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "mesh/mesh.h"

namespace bravik {

class MeshWelder {
public:
    explicit MeshWelder(std::vector<MeshPanel> panels);

    std::uint32_t Vertex(const Vec3& p);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, int panel);
    const Vec3& At(std::uint32_t id) const { return mesh_.vertices[id]; }

    // The mesh with cancelled pairs removed; the welder is left empty.
    Mesh Finish();

private:
    struct Key {
        double x, y, z;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    Mesh mesh_;
    std::unordered_map<Key, std::uint32_t, KeyHash> index_;
};

// The same surface re-welded after moving every vertex through `place`
// (a scale, or rounding to the precision a file stores).
template <class Place>
Mesh Reweld(const Mesh& m, Place place) {
    MeshWelder w(m.panels);
    std::vector<std::uint32_t> id;
    id.reserve(m.vertices.size());
    for (const Vec3& p : m.vertices) id.push_back(w.Vertex(place(p)));
    for (const MeshTriangle& t : m.triangles) w.Triangle(id[t.v[0]], id[t.v[1]], id[t.v[2]], t.panel);
    return w.Finish();
}

}  // namespace bravik

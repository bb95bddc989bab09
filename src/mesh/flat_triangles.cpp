#include "mesh/flat_triangles.h"

#include <cstdint>
#include <unordered_map>

#include "mesh/mesh_check.h"

namespace bravik {

namespace {

// Rotates t so that its longest side runs from v[0] to v[1].
void LongestSideFirst(const Mesh& m, MeshTriangle& t) {
    int best = 0;
    double longest = -1;
    for (int j = 0; j < 3; ++j) {
        const double len = (m.vertices[t.v[(j + 1) % 3]] - m.vertices[t.v[j]]).squaredNorm();
        if (len > longest) {
            longest = len;
            best = j;
        }
    }
    t.v = {t.v[best], t.v[(best + 1) % 3], t.v[(best + 2) % 3]};
}

}  // namespace

void RemoveFlatTriangles(Mesh& m) {
    // Each pass mends one flat triangle; a mesh has few, so the bound is generous.
    for (std::size_t pass = 0; pass < m.triangles.size(); ++pass) {
        std::size_t flat = m.triangles.size();
        for (std::size_t i = 0; i < m.triangles.size() && flat == m.triangles.size(); ++i) {
            const MeshTriangle& t = m.triangles[i];
            if (t.v[0] != t.v[1] && t.v[1] != t.v[2] && t.v[2] != t.v[0] && IsFlat(m, t)) flat = i;
        }
        if (flat == m.triangles.size()) return;

        MeshTriangle cap = m.triangles[flat];
        LongestSideFirst(m, cap);
        const std::uint32_t a = cap.v[0], b = cap.v[1], c = cap.v[2];
        std::unordered_map<std::uint64_t, std::size_t> owner;
        for (std::size_t i = 0; i < m.triangles.size(); ++i)
            for (int j = 0; j < 3; ++j) owner[EdgeKey(m.triangles[i].v[j], m.triangles[i].v[(j + 1) % 3])] = i;
        const auto it = owner.find(EdgeKey(b, a));
        if (it == owner.end()) return;  // an open edge: nothing to split
        MeshTriangle& across = m.triangles[it->second];
        std::uint32_t d = across.v[0];
        for (std::uint32_t v : across.v)
            if (v != a && v != b) d = v;
        const std::uint16_t panel = across.panel;
        // (b, a, d) becomes (b, c, d) and (c, a, d); the flat (a, b, c) goes.
        across.v = {b, c, d};
        m.triangles[flat] = {{c, a, d}, panel};
    }
}

}  // namespace bravik

#include "mesh/mesh_welder.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace bravik {

std::size_t MeshWelder::KeyHash::operator()(const Key& k) const {
    const std::hash<double> h;
    std::size_t s = h(k.x);
    s ^= h(k.y) + 0x9e3779b97f4a7c15ULL + (s << 6) + (s >> 2);
    s ^= h(k.z) + 0x9e3779b97f4a7c15ULL + (s << 6) + (s >> 2);
    return s;
}

MeshWelder::MeshWelder(std::vector<MeshPanel> panels) { mesh_.panels = std::move(panels); }

std::uint32_t MeshWelder::Vertex(const Vec3& p) {
    // +0.0 and -0.0 are one position: a point on the centre plane and its mirror image.
    const Key k{p.x() + 0.0, p.y() + 0.0, p.z() + 0.0};
    const auto [it, added] = index_.try_emplace(k, static_cast<std::uint32_t>(mesh_.vertices.size()));
    if (added) mesh_.vertices.emplace_back(k.x, k.y, k.z);
    return it->second;
}

void MeshWelder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, int panel) {
    if (a == b || b == c || c == a) return;
    mesh_.triangles.push_back({{a, b, c}, static_cast<std::uint16_t>(panel)});
}

Mesh MeshWelder::Finish() {
    // Triangles on the same three vertices, by their sorted corners; one
    // facing each way cancel.
    auto& tris = mesh_.triangles;
    std::map<std::array<std::uint32_t, 3>, std::vector<std::size_t>> byCorners;
    for (std::size_t i = 0; i < tris.size(); ++i) {
        auto key = tris[i].v;
        std::sort(key.begin(), key.end());
        byCorners[key].push_back(i);
    }
    // A triangle's turning sense: its corners are an even or odd permutation of the sorted ones.
    auto even = [](const std::array<std::uint32_t, 3>& v) {
        const auto& [a, b, c] = v;
        return (a < b && b < c) || (b < c && c < a) || (c < a && a < b);
    };
    std::vector<bool> drop(tris.size(), false);
    for (auto& [key, list] : byCorners) {
        if (list.size() < 2) continue;
        std::vector<std::size_t> up, down;
        for (std::size_t i : list) (even(tris[i].v) ? up : down).push_back(i);
        const std::size_t pairs = std::min(up.size(), down.size());
        for (std::size_t j = 0; j < pairs; ++j) drop[up[j]] = drop[down[j]] = true;
    }
    std::vector<MeshTriangle> kept;
    kept.reserve(tris.size());
    for (std::size_t i = 0; i < tris.size(); ++i)
        if (!drop[i]) kept.push_back(tris[i]);
    tris = std::move(kept);

    // Vertices that only cancelled or dropped triangles used are left out.
    std::vector<std::uint32_t> renumber(mesh_.vertices.size(), UINT32_MAX);
    std::vector<Vec3> used;
    for (MeshTriangle& t : tris) {
        for (std::uint32_t& v : t.v) {
            if (renumber[v] == UINT32_MAX) {
                renumber[v] = static_cast<std::uint32_t>(used.size());
                used.push_back(mesh_.vertices[v]);
            }
            v = renumber[v];
        }
    }
    mesh_.vertices = std::move(used);
    index_.clear();
    return std::move(mesh_);
}

}  // namespace bravik

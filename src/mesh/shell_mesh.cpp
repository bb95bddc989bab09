#include "mesh/shell_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include <Eigen/Eigenvalues>

#include "mesh/flat_triangles.h"
#include "mesh/mesh_welder.h"

namespace bravik {

namespace {

constexpr double kLongestMove = 5;   // thicknesses
constexpr double kFlatBelow = 1e-3;  // of the largest eigenvalue: sin² of about 1.8 degrees
constexpr int kFoldPasses = 4;       // a plank skipped may uncover its neighbour

using Faces = std::vector<std::uint32_t>;  // indices into the skin

// The inward move x of the point p that puts p - x `thickness` inside the
// planes of `faces` (n · (p - x - a) = -thickness for each face's unit
// outward normal n and corner a), in the least-squares sense (pseudo-inverse
// of Σ w n nᵀ). Each panel weighs the same, however narrow (the wall must
// follow a narrow plank as closely as a broad one), and within a panel each
// face weighs its area: a sliver's normal is the least certain. Directions
// in which the faces turn by less than about two degrees are flat: solving
// for them would only magnify rounding.
Vec3 Move(const Mesh& m, const std::vector<MeshTriangle>& skin, const Vec3& p, const Faces& faces, double thickness) {
    std::vector<double> panelArea(m.panels.size(), 0.0);
    for (std::uint32_t f : faces) panelArea[skin[f].panel] += AreaVector(m, skin[f]).norm();
    Eigen::Matrix3d A = Eigen::Matrix3d::Zero();
    Vec3 b = Vec3::Zero();
    for (std::uint32_t f : faces) {
        const MeshTriangle& t = skin[f];
        const Vec3 area = AreaVector(m, t);
        const double a = area.norm();
        if (!(a > 0)) continue;
        const Vec3 n = area / a;
        const double w = a / panelArea[t.panel];
        A += w * n * n.transpose();
        b += w * n * (thickness + n.dot(p - m.vertices[t.v[0]]));
    }
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> es(A);
    const Vec3 lambda = es.eigenvalues();
    const double largest = lambda.maxCoeff();
    Vec3 x = Vec3::Zero();
    if (!(largest > 0)) return x;
    for (int i = 0; i < 3; ++i) {
        if (lambda[i] <= kFlatBelow * largest) continue;
        const Vec3 e = es.eigenvectors().col(i);
        x += (e.dot(b) / lambda[i]) * e;
    }
    if (x.norm() > kLongestMove * thickness) x *= kLongestMove * thickness / x.norm();
    return x;
}

std::uint32_t Bit(int panel) { return panel < 32 ? std::uint32_t{1} << panel : 0; }

// Inward moves of every vertex of the skin.
//
// Each point first solves the planes of the faces around it: exact along a
// chine between two planks of any width. A plank narrower than the wall
// draws its chines in, or one folded back on its neighbours (a chine that
// turns by more than a right angle), collapses: the inner points of its two
// chines cross over, and its inner strip turns inside out. The true inner
// skin passes it by: there both chines' inner points solve the planes of
// the planks on either side of it instead, which meet where the offset
// skin really turns, and the collapsed plank's inner strip closes to a
// sliver. Skipping one plank may make its neighbour collapse in turn, so
// the search repeats a few times.
//
// Strips are panels 0 .. strips - 1, each between two lines; the bottom
// (against its mirror image along the keel) and the top plank (against the
// rim) are never skipped, nor are the end plates.
std::vector<Vec3> Moves(const Mesh& m, const std::vector<MeshTriangle>& skin, int strips, double thickness) {
    const std::size_t n = m.vertices.size();
    std::vector<Faces> around(n);
    std::vector<std::uint32_t> panels(n, 0);  // bit k: the point touches panel k
    for (std::uint32_t f = 0; f < skin.size(); ++f) {
        for (std::uint32_t v : skin[f].v) {
            around[v].push_back(f);
            panels[v] |= Bit(skin[f].panel);
        }
    }
    std::vector<Vec3> move(n, Vec3::Zero());
    for (std::size_t v = 0; v < n; ++v)
        if (!around[v].empty()) move[v] = Move(m, skin, m.vertices[v], around[v], thickness);

    // Outward normal of the faces of `panel` around v (not normalised).
    auto normalAt = [&](std::uint32_t v, int panel) {
        Vec3 s = Vec3::Zero();
        for (std::uint32_t f : around[v])
            if (skin[f].panel == panel) s += AreaVector(m, skin[f]).normalized();
        return s;
    };
    std::vector<std::uint32_t> skipped(n, 0);  // bit k: the point's inner position passes plank k by
    for (int pass = 0; pass < kFoldPasses; ++pass) {
        std::vector<std::uint32_t> redo;
        for (const MeshTriangle& t : skin) {
            const int k = t.panel;
            if (k < 1 || k > strips - 2) continue;
            const Vec3 normal = AreaVector(m, t);
            for (int j = 0; j < 3; ++j) {
                // A rung of plank k: from its lower line to its upper one.
                std::uint32_t lo = t.v[j], hi = t.v[(j + 1) % 3];
                if (!(panels[lo] & Bit(k - 1))) std::swap(lo, hi);
                if (!(panels[lo] & Bit(k - 1)) || !(panels[hi] & Bit(k + 1))) continue;
                if ((skipped[lo] & skipped[hi] & Bit(k)) != 0) continue;
                const Vec3 outer = m.vertices[hi] - m.vertices[lo];
                const Vec3 inner = outer - move[hi] + move[lo];
                // The first pass looks for folds only: their points' first
                // moves are meaningless, and so is any crossing they show.
                const bool collapsed = (pass > 0 && inner.dot(outer) <= 0) ||
                                       (normal.dot(normalAt(lo, k - 1)) < 0 && normal.dot(normalAt(hi, k + 1)) < 0);
                if (!collapsed) continue;
                for (std::uint32_t v : {lo, hi}) {
                    if (skipped[v] & Bit(k)) continue;
                    skipped[v] |= Bit(k);
                    redo.push_back(v);
                }
            }
        }
        if (redo.empty()) break;
        for (std::uint32_t v : redo) {
            // Across the skipped planks to the lines beyond them (never along
            // a line: a point on the same line touches the same panels), and
            // the faces there but for the skipped planks'.
            std::vector<std::uint32_t> reached = {v}, lines = {panels[v]};
            std::uint32_t skip = skipped[v];
            for (std::size_t r = 0; r < reached.size(); ++r) {
                const std::uint32_t u = reached[r];
                std::vector<std::uint32_t> next;
                for (std::uint32_t f : around[u]) {
                    if (!(skipped[u] & Bit(skin[f].panel))) continue;
                    for (std::uint32_t w : skin[f].v)
                        if (std::find(lines.begin(), lines.end(), panels[w]) == lines.end() &&
                            std::find(reached.begin(), reached.end(), w) == reached.end()) {
                            reached.push_back(w);
                            next.push_back(panels[w]);
                            skip |= skipped[w];
                        }
                }
                lines.insert(lines.end(), next.begin(), next.end());
            }
            Faces faces;
            for (std::uint32_t u : reached)
                for (std::uint32_t f : around[u])
                    if (!(skip & Bit(skin[f].panel)) && (u == v || skin[f].panel < strips) &&
                        std::find(faces.begin(), faces.end(), f) == faces.end())
                        faces.push_back(f);
            move[v] = Move(m, skin, m.vertices[v], faces, thickness);
        }
    }
    return move;
}

}  // namespace

Mesh ShellMesh(const Mesh& solid, int strips, int deckPanel, double thickness) {
    std::vector<MeshTriangle> skin;
    for (const MeshTriangle& t : solid.triangles)
        if (t.panel != deckPanel) skin.push_back(t);
    const std::vector<Vec3> move = Moves(solid, skin, strips, thickness);

    std::vector<MeshPanel> panels = solid.panels;
    panels[static_cast<std::size_t>(deckPanel)].name = "sheer rim";
    MeshWelder w(panels);
    std::vector<std::uint32_t> outer, inner;
    for (std::size_t v = 0; v < solid.vertices.size(); ++v) {
        outer.push_back(w.Vertex(solid.vertices[v]));
        inner.push_back(w.Vertex(solid.vertices[v] - move[v]));
    }
    std::unordered_set<std::uint64_t> edges;
    for (const MeshTriangle& t : skin) {
        const auto& [a, b, c] = t.v;
        w.Triangle(outer[a], outer[b], outer[c], t.panel);
        w.Triangle(inner[a], inner[c], inner[b], t.panel);  // facing into the hollow
        for (int j = 0; j < 3; ++j) edges.insert(EdgeKey(t.v[j], t.v[(j + 1) % 3]));
    }
    // The rim: one quad for every edge of the skin's open sheer.
    for (const MeshTriangle& t : skin) {
        for (int j = 0; j < 3; ++j) {
            const std::uint32_t a = t.v[j], b = t.v[(j + 1) % 3];
            if (edges.contains(EdgeKey(b, a))) continue;
            w.Triangle(outer[b], outer[a], inner[a], deckPanel);
            w.Triangle(outer[b], inner[a], inner[b], deckPanel);
        }
    }
    Mesh m = w.Finish();
    RemoveFlatTriangles(m);
    return m;
}

}  // namespace bravik

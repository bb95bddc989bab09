#include "mesh/shell_mesh.h"

#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include <Eigen/Eigenvalues>

#include "mesh/flat_triangles.h"
#include "mesh/mesh_welder.h"

namespace bravik {

namespace {

constexpr double kLongestMove = 5;   // thicknesses
constexpr double kFlatBelow = 1e-3;  // of the largest eigenvalue: sin² of about 1.8 degrees

// Inward moves of every vertex of the skin: the v solving n · v = thickness
// for the unit normals n of the faces around it, weighted by the face's area
// (a sliver's normal is the least certain), in the least-squares sense
// (pseudo-inverse of Σ w n nᵀ).
std::vector<Vec3> Moves(const Mesh& m, const std::vector<MeshTriangle>& skin, double thickness) {
    std::vector<Eigen::Matrix3d> A(m.vertices.size(), Eigen::Matrix3d::Zero());
    std::vector<Vec3> b(m.vertices.size(), Vec3::Zero());
    for (const MeshTriangle& t : skin) {
        const Vec3 area = AreaVector(m, t);
        const Vec3 n = area.normalized();
        const double w = area.norm();
        for (std::uint32_t v : t.v) {
            A[v] += w * n * n.transpose();
            b[v] += w * n;
        }
    }
    std::vector<Vec3> move(m.vertices.size(), Vec3::Zero());
    for (std::size_t v = 0; v < m.vertices.size(); ++v) {
        const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> es(A[v]);
        const Vec3 lambda = es.eigenvalues();
        const double largest = lambda.maxCoeff();
        if (!(largest > 0)) continue;
        Vec3 x = Vec3::Zero();
        for (int i = 0; i < 3; ++i) {
            // Directions in which the faces turn by less than about two degrees
            // are flat: solving for them would only magnify rounding.
            if (lambda[i] <= kFlatBelow * largest) continue;
            const Vec3 e = es.eigenvectors().col(i);
            x += (e.dot(b[v]) / lambda[i]) * e;
        }
        x *= thickness;
        if (x.norm() > kLongestMove * thickness) x *= kLongestMove * thickness / x.norm();
        move[v] = x;
    }
    return move;
}

}  // namespace

Mesh ShellMesh(const Mesh& solid, int deckPanel, double thickness) {
    std::vector<MeshTriangle> skin;
    for (const MeshTriangle& t : solid.triangles)
        if (t.panel != deckPanel) skin.push_back(t);
    const std::vector<Vec3> move = Moves(solid, skin, thickness);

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

#include "mesh/hull_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "mesh/hull_mesh.h"

namespace bravik {

namespace {

constexpr Colour kHullPaint = Rgb(236, 226, 200);    // outside: light paint
constexpr Colour kInsidePaint = Rgb(214, 168, 108);  // inside: varnished wood
constexpr Colour kWater = Rgb(40, 110, 200);
constexpr double kWaterAlpha = 0.35;
constexpr int kWaterCells = 16;         // the plane is cut into cells so that it sorts with the faces
constexpr double kCrossingOverlap = 3;  // pixels
constexpr double kLineLift = 1e-3;      // of the radius: lines sort just in front of their faces

Colour Shade(Colour c, double light) {
    auto ch = [&](int shift) { return std::clamp(static_cast<int>(((c >> shift) & 255) * light + 0.5), 0, 255); };
    return Rgb(ch(0), ch(8), ch(16));
}

struct Frame {
    Vec3 toEye, right, up;  // unit vectors
    Vec3 centre;
    double eyeDistance;  // perspective only
    bool perspective;
    double scale;  // pixels per metre at the centre
    double cx, cy;
};

Frame MakeFrame(const HullScene& s, const ViewCamera& c, int width, int height) {
    const double y = c.yaw * std::numbers::pi / 180, p = c.pitch * std::numbers::pi / 180;
    Frame f;
    f.toEye = Vec3(std::cos(p) * std::cos(y), std::cos(p) * std::sin(y), std::sin(p));
    f.right = Vec3(-std::sin(y), std::cos(y), 0);
    f.up = f.toEye.cross(f.right);
    f.centre = s.centre;
    f.eyeDistance = 3 * s.radius;
    f.perspective = c.perspective;
    // Fit the hull as this camera sees it (without perspective), with a margin.
    double uLo = INFINITY, uHi = -INFINITY, vLo = INFINITY, vHi = -INFINITY;
    for (const Vec3& q : s.mesh.vertices) {
        const double u = (q - s.centre).dot(f.right), v = (q - s.centre).dot(f.up);
        uLo = std::min(uLo, u);
        uHi = std::max(uHi, u);
        vLo = std::min(vLo, v);
        vHi = std::max(vHi, v);
    }
    if (!(uHi > uLo)) uLo = -s.radius, uHi = s.radius;
    if (!(vHi > vLo)) vLo = -s.radius, vHi = s.radius;
    const double margin = c.perspective ? 1.5 : 1.15;
    f.scale = c.zoom * std::min(width / (margin * (uHi - uLo)), height / (margin * (vHi - vLo)));
    f.centre += f.right * ((uLo + uHi) / 2) + f.up * ((vLo + vHi) / 2);
    f.cx = width / 2.0;
    f.cy = height / 2.0;
    return f;
}

// Pixel position and depth of a point.
Eigen::Vector2d Project(const Frame& f, const Vec3& q, double& depth) {
    const Vec3 r = q - f.centre;
    depth = r.dot(f.toEye);
    const double k = f.perspective ? f.eyeDistance / std::max(f.eyeDistance - depth, 1e-3 * f.eyeDistance) : 1.0;
    return {f.cx + f.scale * k * r.dot(f.right), f.cy - f.scale * k * r.dot(f.up)};
}

// Whether the outward face with this area vector and centroid faces the eye.
bool Faces(const Frame& f, const Vec3& area, const Vec3& centroid) {
    const Vec3 eyeward = f.perspective ? Vec3(f.centre + f.eyeDistance * f.toEye - centroid) : f.toEye;
    return area.dot(eyeward) > 0;
}

// The water plane parts the scene in layers that need no depth sort between
// them: from an eye above the water nothing under the water can hide the
// water, nor the water anything above it (and the other way round from
// below). So whatever lies beyond the water is drawn first, then the water,
// then whatever lies on the eye's side; faces and lines that cross the water
// are cut along it. Without water everything is one layer.
struct Layers {
    bool water = false;
    double z = 0, tanPitch = 0;
    bool eyeAbove = true;

    double Side(const Vec3& p) const { return p.z() - z - p.x() * tanPitch; }
    // 0 beyond the water, 1 the water, 2 the eye's side.
    int Of(const std::vector<Vec3>& piece) const {
        if (!water) return 0;
        double side = 0;
        for (const Vec3& p : piece) side += Side(p);
        return (side > 0) == eyeAbove ? 2 : 0;
    }
    // The pieces of a convex polygon or a segment on either side of the water.
    std::vector<std::vector<Vec3>> Cut(const std::vector<Vec3>& piece) const {
        if (!water) return {piece};
        std::vector<std::vector<Vec3>> pieces;
        for (double sign : {1.0, -1.0}) {
            std::vector<Vec3> part;
            const std::size_t n = piece.size();
            for (std::size_t i = 0; i < n; ++i) {
                const Vec3 &p = piece[i], &q = piece[(i + 1) % n];
                const double sp = sign * Side(p), sq = sign * Side(q);
                if (sp >= 0) part.push_back(p);
                if (n == 2 && i == 1) break;  // a segment has one side
                if ((sp > 0 && sq < 0) || (sp < 0 && sq > 0)) part.push_back(p + (q - p) * (sp / (sp - sq)));
            }
            if (part.size() >= std::min<std::size_t>(n, 3)) pieces.push_back(part);
        }
        return pieces;
    }
};

Layers MakeLayers(const HullScene& s, const Frame& f) {
    Layers l;
    if (!s.water) return l;
    l.water = true;
    l.z = s.water->z;
    l.tanPitch = std::tan(s.water->pitch);
    const Vec3 up(-l.tanPitch, 0, 1);  // the water plane's normal
    l.eyeAbove = f.perspective ? l.Side(f.centre + f.eyeDistance * f.toEye) >= 0 : up.dot(f.toEye) >= 0;
    return l;
}

}  // namespace

HullScene MakeHullScene(const HullDesign& d, std::optional<WaterPlane> water) {
    HullScene s;
    s.mesh = BuildHullMesh(d);
    s.deckPanel = DeckPanel(d);
    s.water = water;
    std::map<std::array<double, 3>, int> vertexAt;
    for (std::size_t v = 0; v < s.mesh.vertices.size(); ++v) {
        const Vec3& p = s.mesh.vertices[v];
        vertexAt.emplace(std::array<double, 3>{p.x(), p.y(), p.z()}, static_cast<int>(v));
    }
    for (int k = 0; k <= d.lastLine; ++k) {
        for (double side : {1.0, -1.0}) {
            HullLine line{{}, {}, static_cast<Colour>(d.lineColour(k))};
            for (int i = 0; i <= kBowPoint; ++i) {
                line.points.emplace_back(d.X(k, i), side * d.Y(k, i), d.Z(k, i));
                const auto at = vertexAt.find({line.points.back().x(), line.points.back().y(), line.points.back().z()});
                line.vertices.push_back(at == vertexAt.end() ? -1 : at->second);
            }
            s.lines.push_back(std::move(line));
            if (k == 0) break;  // the keel is on the centre plane
        }
    }
    Vec3 lo = Vec3::Constant(INFINITY), hi = Vec3::Constant(-INFINITY);
    for (const Vec3& p : s.mesh.vertices) {
        lo = lo.cwiseMin(p);
        hi = hi.cwiseMax(p);
    }
    s.centre = (lo + hi) / 2;
    s.radius = std::max((hi - lo).norm() / 2, 1e-6);
    if (water) {
        // A rectangle a little larger than the hull in plan.
        const Eigen::Vector2d half(1.2 * s.radius, 0.8 * s.radius), centre(s.centre.x(), s.centre.y());
        s.waterCells = WaterOutside(s.mesh, *water, {centre - half, centre + half, kWaterCells});
    }
    return s;
}

ViewCamera PresetCamera(ViewPreset p) {
    switch (p) {
        case ViewPreset::profile: return {-90, 0, 1, false};
        case ViewPreset::plan: return {-90, 90, 1, false};
        case ViewPreset::bodyPlan: return {0, 0, 1, false};
        case ViewPreset::perspective: break;
    }
    return {};
}

std::vector<ViewPrimitive> ProjectScene(const HullScene& s, const ViewCamera& camera, int width, int height) {
    const Frame f = MakeFrame(s, camera, width, height);
    // The light comes from over the viewer's left shoulder.
    const Vec3 light = (f.toEye + 0.6 * f.up - 0.4 * f.right).normalized();
    std::vector<ViewPrimitive> out;
    out.reserve(s.mesh.triangles.size() + 2000);
    // The nearest drawn face at each vertex: a line is drawn after every face
    // it runs along, so that a crease seen from inside (the keel from above)
    // is not covered by the broad faces that meet along it.
    std::vector<double> vertexDepth(s.mesh.vertices.size(), -INFINITY);

    const Layers layers = MakeLayers(s, f);
    std::vector<int> layer;  // of each primitive in `out`
    layer.reserve(out.capacity());
    auto add = [&](const ViewPrimitive& p, int l) {
        out.push_back(p);
        layer.push_back(l);
    };

    for (const MeshTriangle& t : s.mesh.triangles) {
        const Vec3 area = AreaVector(s.mesh, t);
        const Vec3& a = s.mesh.vertices[t.v[0]];
        const Vec3& b = s.mesh.vertices[t.v[1]];
        const Vec3& c = s.mesh.vertices[t.v[2]];
        if (t.panel == s.deckPanel) continue;
        // A face turned away from the eye is seen from inside the hull, through its open top.
        const bool outside = Faces(f, area, (a + b + c) / 3);
        const double lit = std::max(0.0, (outside ? 1.0 : -1.0) * area.normalized().dot(light));
        ViewPrimitive p;
        p.colour = Shade(outside ? kHullPaint : kInsidePaint, 0.35 + 0.65 * lit);
        for (const std::vector<Vec3>& piece : layers.Cut({a, b, c})) {
            // A fan of triangles over the piece (a quad where the water cuts a corner off).
            for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
                double d[3];
                p.p[0] = Project(f, piece[0], d[0]);
                p.p[1] = Project(f, piece[k], d[1]);
                p.p[2] = Project(f, piece[k + 1], d[2]);
                p.depth = (d[0] + d[1] + d[2]) / 3;
                for (std::uint32_t v : t.v) vertexDepth[v] = std::max(vertexDepth[v], p.depth);
                add(p, layers.Of(piece));
            }
        }
    }

    const double lift = kLineLift * s.radius;
    for (const HullLine& line : s.lines) {
        for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
            if (line.points[i] == line.points[i + 1]) continue;
            // The faces along the segment's ends.
            double faces = -INFINITY;
            for (std::size_t j : {i, i + 1})
                if (line.vertices[j] >= 0)
                    faces = std::max(faces, vertexDepth[static_cast<std::size_t>(line.vertices[j])]);
            const auto pieces = layers.Cut({line.points[i], line.points[i + 1]});
            for (std::vector<Vec3> piece : pieces) {
                const int l = layers.Of(piece);
                if (pieces.size() == 2 && l == 2) {
                    // The piece on the eye's side reaches a little past the
                    // water, over the faces cut beside the piece beyond it.
                    const std::size_t atWater =
                        std::abs(layers.Side(piece[0])) < std::abs(layers.Side(piece[1])) ? 0 : 1;
                    const Vec3 away = piece[atWater] - piece[1 - atWater];
                    if (away.norm() > 0) piece[atWater] += away.normalized() * (kCrossingOverlap / f.scale);
                }
                ViewPrimitive p;
                p.corners = 2;
                double d0, d1;
                p.p[0] = Project(f, piece[0], d0);
                p.p[1] = Project(f, piece[1], d1);
                p.depth = std::max({d0, d1, faces}) + lift;
                p.colour = line.colour;
                add(p, l);
            }
        }
    }

    for (const std::array<Vec3, 4>& cell : s.waterCells) {
        ViewPrimitive p;
        p.corners = 4;
        double depth[4];
        for (std::size_t k = 0; k < 4; ++k) p.p[k] = Project(f, cell[k], depth[k]);
        p.depth = (depth[0] + depth[1] + depth[2] + depth[3]) / 4;
        p.colour = kWater;
        p.alpha = kWaterAlpha;
        add(p, 1);
    }
    std::vector<std::size_t> order(out.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return layer[a] != layer[b] ? layer[a] < layer[b] : out[a].depth < out[b].depth;
    });
    std::vector<ViewPrimitive> sorted;
    sorted.reserve(out.size());
    for (std::size_t i : order) sorted.push_back(out[i]);
    return sorted;
}

}  // namespace bravik

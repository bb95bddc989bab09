#include "mesh/hull_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/error.h"
#include "mesh/flat_triangles.h"
#include "mesh/mesh_welder.h"
#include "mesh/ring_fill.h"

namespace bravik {

namespace {

constexpr Colour kPlateColour = Rgb(230, 230, 179);  // transom, bow and deck: light wood

// A half-breadth under a nanometre is on the centre plane: the point and its
// mirror image are one vertex. (Lines that end on the centre plane are found
// by iteration and stop a rounding error away from it.)
constexpr double kOnCentrePlane = 1e-9;

Vec3 HullPoint(double x, double y, double z) { return {x, std::abs(y) < kOnCentrePlane ? 0.0 : y, z}; }

// A row of vertices along one edge of a strip; t is the rung index the point
// has in that strip's own numbering (fractional for a point one strip has and
// its neighbour lacks).
struct Node {
    std::uint32_t id;
    double t;
};
using Chain = std::vector<Node>;

std::vector<MeshPanel> Panels(const HullDesign& d) {
    std::vector<MeshPanel> panels;
    auto colour = [&](int line) { return static_cast<Colour>(d.lineColour(line)); };
    panels.push_back({"bottom", colour(1)});
    for (int k = 1; k < d.lastLine; ++k) panels.push_back({"plank " + std::to_string(k), colour(k + 1)});
    panels.push_back({"transom", kPlateColour});
    panels.push_back({d.halfWidthFwd(1) > 0 ? "bow plate" : "stem", kPlateColour});
    panels.push_back({"deck", kPlateColour});
    return panels;
}

void RequireLines(const HullDesign& d) {
    if (d.lastLine < 1 || d.lastLine > kMaxLine)
        throw BravikError("The hull has no side to model: the sheer line index must be 1 to 25.");
    auto finite = [](double v) { return std::isfinite(v); };
    for (int k = 0; k <= d.lastLine; ++k)
        for (int i = 0; i <= kBowPoint; ++i)
            if (!finite(d.X(k, i)) || !finite(d.Y(k, i)) || !finite(d.Z(k, i)))
                throw BravikError("The hull lines hold a point that is not a number: recompute the hull first.");
    for (int r = 0; r <= 1; ++r)
        for (int i = 0; i <= kBowPoint + 1; ++i)
            if (!finite(d.bottomLineX(r, i)) || !finite(d.bottomLineY(r, i)) || !finite(d.bottomLineZ(r, i)))
                throw BravikError("The bottom lines hold a point that is not a number: recompute the hull first.");
}

// Position of the bottom's chine-side point i along the first chine, in the
// first chine's own point numbering (fractional between two of its points).
double ChinePosition(const HullDesign& d, int i) {
    if (i == 0) return 0;
    if (i == kBowPoint) return kBowPoint - 0.5;  // midway between the chine's last two points
    if (i == kBowPoint + 1) return kBowPoint;    // the chine's bow end
    const double x = d.bottomLineX(1, i);
    if (x == d.X(1, i)) return i;
    // The regular stations 1..81 rise with X.
    int j = 1;
    while (j < 81 && d.X(1, j + 1) <= x) ++j;
    if (j == 81 || d.X(1, j + 1) == d.X(1, j)) return j;
    return j + std::clamp((x - d.X(1, j)) / (d.X(1, j + 1) - d.X(1, j)), 0.0, 1.0);
}

// Fills the NaN entries of `t` by linear interpolation in `key` between the
// nearest filled neighbours (or copies the nearest one at the ends).
void Interpolate(const std::vector<double>& key, std::vector<double>& t) {
    const std::size_t n = t.size();
    for (std::size_t j = 0; j < n; ++j) {
        if (!std::isnan(t[j])) continue;
        std::size_t p = j, q = j;
        while (p > 0 && std::isnan(t[p])) --p;
        while (q + 1 < n && std::isnan(t[q])) ++q;
        const bool hasP = !std::isnan(t[p]), hasQ = !std::isnan(t[q]);
        if (hasP && hasQ && key[q] != key[p])
            t[j] = t[p] + (key[j] - key[p]) / (key[q] - key[p]) * (t[q] - t[p]);
        else
            t[j] = hasP ? t[p] : t[q];
    }
}

// The first chine as both the bottom and side plank 1 see it: the chine's
// own points and the chine ends of the bottom's generators, in order along
// the chine. Returns the chain with the bottom's numbering in `bottom` and
// the plank's in `plank`.
void ChineChains(const HullDesign& d, MeshWelder& w, Chain& bottom, Chain& plank) {
    struct Entry {
        std::uint32_t id;
        double key, tBottom, tPlank;
    };
    const double none = std::numeric_limits<double>::quiet_NaN();
    std::vector<Entry> entries;
    for (int i = 0; i <= kBowPoint; ++i)
        entries.push_back({w.Vertex(HullPoint(d.X(1, i), d.Y(1, i), d.Z(1, i))), double(i), none, double(i)});
    for (int i = 0; i <= kBowPoint + 1; ++i)
        entries.push_back({w.Vertex(HullPoint(d.bottomLineX(1, i), d.bottomLineY(1, i), d.bottomLineZ(1, i))),
                           ChinePosition(d, i), double(i), none});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });

    // One node per position: a point both sets share keeps both numberings.
    std::vector<Entry> nodes;
    for (const Entry& e : entries) {
        if (!nodes.empty() && nodes.back().id == e.id) {
            Entry& n = nodes.back();
            if (!std::isnan(e.tBottom) && (std::isnan(n.tBottom) || e.tBottom < n.tBottom)) n.tBottom = e.tBottom;
            if (!std::isnan(e.tPlank) && (std::isnan(n.tPlank) || e.tPlank < n.tPlank)) n.tPlank = e.tPlank;
        } else {
            nodes.push_back(e);
        }
    }
    std::vector<double> key, tb, tp;
    for (const Entry& n : nodes) {
        key.push_back(n.key);
        tb.push_back(n.tBottom);
        tp.push_back(n.tPlank);
    }
    Interpolate(key, tb);
    Interpolate(key, tp);
    for (std::size_t j = 0; j < nodes.size(); ++j) {
        bottom.push_back({nodes[j].id, tb[j]});
        plank.push_back({nodes[j].id, tp[j]});
    }
}

// Triangles of one side (+Y), kept to be mirrored.
struct SideTriangle {
    std::uint32_t a, b, c;
    int panel;
};

// The strip between two rows, rung by rung: the row whose next point comes
// first advances; on a tie the lower row goes first, so the diagonal runs
// from the next lower point to the current upper point. Triangles face +Y
// (and down for the bottom), outward on the +Y side.
void Zip(const Chain& lower, const Chain& upper, int panel, std::vector<SideTriangle>& out) {
    std::size_t l = 0, u = 0;
    while (l + 1 < lower.size() || u + 1 < upper.size()) {
        const bool lowerGoes = u + 1 >= upper.size() || (l + 1 < lower.size() && lower[l + 1].t <= upper[u + 1].t);
        if (lowerGoes) {
            out.push_back({lower[l].id, upper[u].id, lower[l + 1].id, panel});
            ++l;
        } else {
            out.push_back({lower[l].id, upper[u].id, upper[u + 1].id, panel});
            ++u;
        }
    }
}

std::uint32_t Mirror(MeshWelder& w, std::uint32_t id) {
    const Vec3 p = w.At(id);
    return w.Vertex({p.x(), -p.y(), p.z()});
}

// The deck: quads straight across the centre plane between consecutive
// sheer points and their mirror images, facing up.
void Deck(MeshWelder& w, const std::vector<std::uint32_t>& sheer, int panel) {
    for (std::size_t j = 0; j + 1 < sheer.size(); ++j) {
        const std::uint32_t a = sheer[j], b = sheer[j + 1];
        const std::uint32_t am = Mirror(w, a), bm = Mirror(w, b);
        w.Triangle(a, am, bm, panel);
        w.Triangle(a, bm, b, panel);
    }
}

// A plate across the centre plane through `side` (+Y points from the bottom
// up) and their mirror images, seen from behind (Y, Z): counter-clockwise
// from outside means up the -Y side and down the +Y side for the transom,
// the other way for the bow.
void Plate(MeshWelder& w, const std::vector<std::uint32_t>& side, bool bow, int panel) {
    std::vector<std::uint32_t> ring;
    for (std::uint32_t id : side) ring.push_back(Mirror(w, id));
    for (auto it = side.rbegin(); it != side.rend(); ++it) ring.push_back(*it);
    if (bow) std::reverse(ring.begin(), ring.end());
    FillRing(w, ring, panel, 1, 2);
}

Chain LineChain(const HullDesign& d, MeshWelder& w, int k) {
    Chain c;
    for (int i = 0; i <= kBowPoint; ++i) c.push_back({w.Vertex(HullPoint(d.X(k, i), d.Y(k, i), d.Z(k, i))), double(i)});
    return c;
}

std::vector<std::uint32_t> Rungs(std::initializer_list<std::uint32_t> first, const std::vector<Chain>& rows, bool bow) {
    std::vector<std::uint32_t> ids(first);
    for (const Chain& row : rows) ids.push_back(bow ? row.back().id : row.front().id);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

}  // namespace

Mesh BuildHullMesh(const HullDesign& d) {
    RequireLines(d);
    MeshWelder w(Panels(d));
    const int L = d.lastLine;

    // The bottom's keel row: along the keel, then across the bow to the chine's end.
    Chain keel;
    for (int i = 0; i <= kBowPoint + 1; ++i)
        keel.push_back({w.Vertex(HullPoint(d.bottomLineX(0, i), d.bottomLineY(0, i), d.bottomLineZ(0, i))), double(i)});
    Chain chineForBottom, chineForPlank;
    ChineChains(d, w, chineForBottom, chineForPlank);

    // rows[k] is the lower edge of panel k >= 1 (rows[1] the first chine).
    std::vector<Chain> rows(static_cast<std::size_t>(L) + 1);
    rows[1] = chineForPlank;
    for (int k = 2; k <= L; ++k) rows[static_cast<std::size_t>(k)] = LineChain(d, w, k);

    std::vector<SideTriangle> side;
    Zip(keel, chineForBottom, 0, side);
    for (int k = 1; k < L; ++k) Zip(rows[static_cast<std::size_t>(k)], rows[static_cast<std::size_t>(k) + 1], k, side);
    for (const SideTriangle& t : side) {
        w.Triangle(t.a, t.b, t.c, t.panel);
        w.Triangle(Mirror(w, t.a), Mirror(w, t.c), Mirror(w, t.b), t.panel);
    }

    const std::vector<Chain> upperRows(rows.begin() + 1, rows.end());
    // Transom: keel's stern end, then every line's stern end up to the sheer.
    Plate(w, Rungs({keel.front().id}, upperRows, false), false, TransomPanel(d));
    // Bow: the keel's bow end, the bottom's closing points, then every line's bow end.
    Plate(w, Rungs({keel[81].id, keel[82].id, keel[83].id}, upperRows, true), true, BowPanel(d));
    std::vector<std::uint32_t> sheer;
    for (const Node& n : upperRows.back()) sheer.push_back(n.id);
    sheer.erase(std::unique(sheer.begin(), sheer.end()), sheer.end());
    Deck(w, sheer, DeckPanel(d));

    Mesh m = w.Finish();
    RemoveFlatTriangles(m);
    return m;
}

}  // namespace bravik

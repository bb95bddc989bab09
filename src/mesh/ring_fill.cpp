#include "mesh/ring_fill.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace bravik {

namespace {

using P2 = Eigen::Vector2d;

double Cross(const P2& a, const P2& b, const P2& c) {
    const P2 ab = b - a, bc = c - b;
    return ab.x() * bc.y() - ab.y() * bc.x();
}

// Whether p lies inside triangle abc or on its sides (orientation `sign`).
bool InsideOrOn(const P2& p, const P2& a, const P2& b, const P2& c, double sign, double eps) {
    return sign * Cross(a, b, p) >= -eps && sign * Cross(b, c, p) >= -eps && sign * Cross(c, a, p) >= -eps;
}

void ClipEars(MeshWelder& w, std::vector<std::uint32_t> r, int panel, int uAxis, int vAxis) {
    if (r.size() < 3) return;
    auto at = [&](std::uint32_t id) { return P2(w.At(id)[uAxis], w.At(id)[vAxis]); };
    double area2 = 0, size = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const P2 a = at(r[i]), b = at(r[(i + 1) % r.size()]);
        area2 += a.x() * b.y() - a.y() * b.x();
        size = std::max(size, (b - a).norm());
    }
    const double sign = area2 < 0 ? -1 : 1;
    const double eps = 1e-12 * size * size;

    while (r.size() > 3) {
        const std::size_t n = r.size();
        std::size_t best = n;
        double bestShape = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const P2 a = at(r[(i + n - 1) % n]), b = at(r[i]), c = at(r[(i + 1) % n]);
            const double cr = sign * Cross(a, b, c);
            if (cr <= eps) continue;  // reflex, or straight: not an ear
            bool blocked = false;
            for (std::size_t j = 0; j < n && !blocked; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                const P2 p = at(r[j]);
                if (p == a || p == b || p == c) continue;
                blocked = InsideOrOn(p, a, b, c, sign, eps);
            }
            if (blocked) continue;
            // Prefer well-shaped ears: area against the square of the longest side.
            const double longest = std::max({(b - a).squaredNorm(), (c - b).squaredNorm(), (a - c).squaredNorm()});
            const double shape = cr / longest;
            if (best == n || shape > bestShape) {
                best = i;
                bestShape = shape;
            }
        }
        if (best == n) {
            // No clean ear (a ring that folds over itself in projection): cut the
            // most convex corner so that the hole is still closed.
            double most = -INFINITY;
            for (std::size_t i = 0; i < n; ++i) {
                const double cr = sign * Cross(at(r[(i + n - 1) % n]), at(r[i]), at(r[(i + 1) % n]));
                if (cr > most) {
                    most = cr;
                    best = i;
                }
            }
        }
        w.Triangle(r[(best + n - 1) % n], r[best], r[(best + 1) % n], panel);
        r.erase(r.begin() + static_cast<std::ptrdiff_t>(best));
    }
    w.Triangle(r[0], r[1], r[2], panel);
}

}  // namespace

void FillRing(MeshWelder& w, std::vector<std::uint32_t> ring, int panel, int uAxis, int vAxis) {
    // Consecutive repeats (rungs of zero width) are one corner.
    ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
    while (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
    // Where the ring passes a vertex twice it pinches into two loops; each is filled on its own.
    for (std::size_t j = 1; j < ring.size(); ++j) {
        const auto first = std::find(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(j), ring[j]);
        if (first == ring.begin() + static_cast<std::ptrdiff_t>(j)) continue;
        std::vector<std::uint32_t> loop(first, ring.begin() + static_cast<std::ptrdiff_t>(j));
        ring.erase(first + 1, ring.begin() + static_cast<std::ptrdiff_t>(j) + 1);
        FillRing(w, loop, panel, uAxis, vAxis);
        FillRing(w, ring, panel, uAxis, vAxis);
        return;
    }
    ClipEars(w, ring, panel, uAxis, vAxis);
}

}  // namespace bravik

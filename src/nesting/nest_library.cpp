#include "nesting/nest_library.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include <boost/geometry.hpp>
#include <libnest2d/libnest2d.hpp>

#include "app/error.h"

namespace bravik::nest2d {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The library works on integers: fiftieths of a millimetre. Its exact
// segment intersections multiply three coordinates in 64 bits, so every
// coordinate must stay below about two million units: at this grid that is
// a blank of 40 m, longer than ten of the longest sheets joined.
constexpr double kUnitsPerMm = 50;
// Pieces are nested grown by half the gap, and the bin grown by half the
// gap and this slack: the library wants pieces strictly inside, and an
// exact fit must stay possible.
constexpr double kSlackMm = 1 / kUnitsPerMm;

libnest2d::Coord ToUnits(double mm) { return static_cast<libnest2d::Coord>(std::llround(mm * kUnitsPerMm)); }

// Outlines of more points than this are nested thinned out, the envelope
// grown by the thinning's tolerance more first (Douglas-Peucker never moves
// the line further than its tolerance from the points it drops).
constexpr std::size_t kMostPoints = 48;
constexpr double kThinningMm = 0.25;

ClipperLib::Path Thinned(const ClipperLib::Path& ring) {
    namespace bg = boost::geometry;
    using P = bg::model::d2::point_xy<double>;
    bg::model::linestring<P> line, thin;
    for (const auto& p : ring) line.emplace_back(static_cast<double>(p.X), static_cast<double>(p.Y));
    line.push_back(line.front());
    bg::simplify(line, thin, ToUnits(kThinningMm));
    ClipperLib::Path out;
    for (std::size_t i = 0; i + 1 < thin.size(); ++i)
        out.emplace_back(static_cast<ClipperLib::cInt>(thin[i].x()), static_cast<ClipperLib::cInt>(thin[i].y()));
    return out;
}

// The shape the library nests for a piece: its outline grown by `grow` and
// thinned to fewer points, never closer to the outline than `grow`. An
// outline that crosses itself (a cut shape can loop at a corner) is first
// made the union of its loops; when that leaves more than one piece, or
// when asked, the envelope is the convex hull.
libnest2d::Item MakeItem(const std::vector<Vertex>& outline, double grow, bool convex) {
    using namespace ClipperLib;
    Path path;
    for (const Vertex& p : outline) path.emplace_back(ToUnits(p.x), ToUnits(p.y));
    Paths simple;
    SimplifyPolygon(path, simple, pftNonZero);
    const bool thin = path.size() > kMostPoints;
    Paths grown = simple;
    if (grow > 0 || thin) {
        ClipperOffset offset(3.0);
        offset.AddPaths(simple, jtMiter, etClosedPolygon);
        offset.Execute(grown, static_cast<double>(ToUnits(grow + (thin ? kThinningMm : 0.0))));
    }

    Path contour;
    int outer = 0;
    for (const Path& p : grown)
        if (Orientation(p)) {
            ++outer;
            contour = p;
        }
    libnest2d::PolygonImpl shape;
    if (outer == 1 && !convex) {
        shape.Contour = thin ? Thinned(contour) : contour;
    } else {
        for (const Path& p : grown) shape.Contour.insert(shape.Contour.end(), p.begin(), p.end());
        shape = libnest2d::sl::convexHull(shape);
    }
    if (Orientation(shape.Contour)) ReversePath(shape.Contour);  // the library wants clockwise
    if (shape.Contour.front() != shape.Contour.back()) shape.Contour.push_back(shape.Contour.front());  // and closed
    return libnest2d::Item(shape);
}

}  // namespace

std::vector<PiecePlace> PlaceWithLibrary(const std::vector<Piece>& pieces, double binLength, double binWidth,
                                         double gap, Placer placer) {
    using namespace libnest2d;
    const double grow = gap / 2;
    const double shift = grow + kSlackMm;
    const Box bin({0, 0}, {ToUnits(binLength + 2 * shift), ToUnits(binWidth + 2 * shift)});

    std::vector<Item> items;
    for (const Piece& piece : pieces) {
        // The library's no-fit polygons are right for convex outlines only.
        items.push_back(MakeItem(piece.outline, grow, placer == Placer::NoFitPolygon));
        if (piece.startTurned) items.back().rotation(Radians(kPi));
    }

    std::size_t bins = 0;
    if (placer == Placer::NoFitPolygon) {
        NestConfig<NfpPlacer, FirstFitSelection> cfg;
        cfg.placer_config.rotations = {Radians(0.0), Radians(kPi)};
        cfg.placer_config.alignment = NfpPlacer::Config::Alignment::BOTTOM_LEFT;
        cfg.placer_config.starting_point = NfpPlacer::Config::Alignment::BOTTOM_LEFT;
        cfg.placer_config.parallel = false;
        // Keep the pile short along the bin, then low across it, so that a
        // blank can be cut back to as few sheets as possible.
        const double binX = static_cast<double>(bin.width()), binY = static_cast<double>(bin.height());
        auto pileRight = std::make_shared<double>(0.0);
        cfg.placer_config.before_packing = [pileRight](const nfp::Shapes<PolygonImpl>& pile, const auto&, const auto&) {
            *pileRight = pile.empty() ? 0.0 : static_cast<double>(getX(sl::boundingBox(pile).maxCorner()));
        };
        // A place outside the bin scores worse than any inside it.
        cfg.placer_config.object_function = [pileRight, binX, binY](const Item& item) {
            const auto box = item.boundingBox();
            const double minX = static_cast<double>(getX(box.minCorner())),
                         minY = static_cast<double>(getY(box.minCorner()));
            const double maxX = static_cast<double>(getX(box.maxCorner())),
                         maxY = static_cast<double>(getY(box.maxCorner()));
            const double outside =
                std::max(0.0, -minX) + std::max(0.0, -minY) + std::max(0.0, maxX - binX) + std::max(0.0, maxY - binY);
            const double right = std::max(*pileRight, maxX);
            return right / binX + 0.2 * maxY / binY + 0.05 * minX / binX + (outside > 0 ? 10 + outside / binY : 0.0);
        };
        bins = nest<NfpPlacer, FirstFitSelection>(items, bin, 0, cfg);
    } else {
        bins = nest<BottomLeftPlacer, FirstFitSelection>(items, bin, 0);
    }

    std::vector<PiecePlace> places;
    for (const Item& item : items) {
        if (item.binId() < 0 || item.binId() >= static_cast<int>(bins)) return {};
        const Radians turn = item.rotation();
        if (std::abs(turn.sin()) > 1e-9) {
            std::ostringstream degrees;
            degrees << std::round(std::atan2(turn.sin(), turn.cos()) * 180 / kPi);
            throw BravikError("Nesting fault: the nesting library turned a part by " + degrees.str() + " degrees.");
        }
        const auto t = item.translation();
        places.push_back({item.binId(), turn.cos() < 0, static_cast<double>(getX(t)) / kUnitsPerMm - shift,
                          static_cast<double>(getY(t)) / kUnitsPerMm - shift});
    }
    return places;
}

}  // namespace bravik::nest2d

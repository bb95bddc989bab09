/*
 * Lays out each thickness's parts separately and joins the results into one layout. Each group is
 * first checked part by part: finite outline, positive thickness, no wider than a sheet, no longer
 * than the longest blank. Those checks fix the fewest sheets a blank must hold. Up to three blank
 * sizes are then tried with five strategies each. The best trial that also passes CheckLayout on
 * its own is kept, and its blanks are appended with renumbered indices.
 */
#include "nesting/nester.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "nesting/drop_placer.h"
#include "nesting/layout_check.h"
#include "nesting/nest_library.h"
#include "nesting/nesting_error.h"
#include "nesting/nesting_words.h"

namespace bravik {

namespace {

// Formats a length for messages to one decimal place: 1219.96 rounds to 12200 tenths and prints as
// 1220, and 6.25 prints as 6.3.
std::string Mm(double v) {
    std::ostringstream s;
    s << std::round(v * 10) / 10;
    return s.str();
}

// One way of laying out one thickness's parts: with the library, or by
// dropping them across the blanks, longest first.
enum class Strategy { NoFitPolygon, BottomLeft, BottomLeftStarboardTurned, DropLowestTop, DropLeastWaste };

// The outcome of one strategy on one blank size. A trial with no blanks stands for failure, which
// Better ranks below any success.
struct Trial {
    int sheets = 0;         // sheets bought
    double usedLength = 0;  // sum over blanks of the length the parts reach
    std::vector<Blank> blanks;
    std::vector<Placement> placements;  // blank indices local to this trial
};

// Hands the group's outlines to the library and maps the results back by position: places[i] is
// taken for the part group[i]. Only the starboard-turned strategy starts starboard parts turned.
std::vector<Placement> LibraryPlacements(const std::vector<NestPart>& parts, const std::vector<int>& group,
                                         double blankLength, const StockSettings& stock, Strategy strategy) {
    std::vector<nest2d::Piece> pieces;
    for (int index : group) {
        nest2d::Piece piece;
        for (const Point2& p : parts[index].outline) piece.outline.push_back({p.x, p.y});
        piece.startTurned = strategy == Strategy::BottomLeftStarboardTurned && parts[index].side == PartSide::Starboard;
        pieces.push_back(std::move(piece));
    }
    const std::vector<nest2d::PiecePlace> places = nest2d::PlaceWithLibrary(
        pieces, blankLength, stock.sheetWidth, stock.gap,
        strategy == Strategy::NoFitPolygon ? nest2d::Placer::NoFitPolygon : nest2d::Placer::BottomLeft);
    std::vector<Placement> out;
    for (std::size_t i = 0; i < places.size(); ++i)
        out.push_back({group[i], places[i].bin, places[i].turned, {places[i].x, places[i].y}});
    return out;
}

// Sorts the group longest first, stably so that parts of equal length keep their order. The
// dropper is offered one blank length per sheet count up to kMaxSheetsPerBlank.
std::vector<Placement> Drop(const std::vector<NestPart>& parts, std::vector<int> group, double thickness, int longer,
                            const StockSettings& stock, Strategy strategy) {
    std::stable_sort(group.begin(), group.end(),
                     [&](int a, int b) { return PartSize(parts[a]).x > PartSize(parts[b]).x; });
    std::vector<const std::vector<Point2>*> outlines;
    for (int index : group) outlines.push_back(&parts[index].outline);
    std::vector<double> lengths;
    for (int sheets = 1; sheets <= kMaxSheetsPerBlank; ++sheets)
        lengths.push_back(BlankLength(stock, thickness, sheets));
    std::vector<Placement> out =
        DropOnBlanks(outlines, lengths, longer, stock.sheetWidth, stock.gap,
                     strategy == Strategy::DropLowestTop ? DropRule::LowestTop : DropRule::LeastWaste);
    // The dropper numbers parts by their place in the sorted group; this turns them back into
    // indices into parts.
    for (Placement& at : out) at.part = group[at.part];
    return out;
}

// Lays the parts on blanks of `blankSheets` sheets (dropping them: each
// blank as long as the part that begins it needs, and `blankSheets -
// fewest` sheets more) and cuts each blank back to the sheets its parts
// need. An empty trial when a part did not fit.
Trial RunTrial(const std::vector<NestPart>& parts, const std::vector<int>& group, double thickness,
               const StockSettings& stock, int fewest, int blankSheets, Strategy strategy) {
    const double blankLength = BlankLength(stock, thickness, blankSheets);
    const bool drop = strategy == Strategy::DropLowestTop || strategy == Strategy::DropLeastWaste;
    const std::vector<Placement> places = drop ? Drop(parts, group, thickness, blankSheets - fewest, stock, strategy)
                                               : LibraryPlacements(parts, group, blankLength, stock, strategy);
    // An empty list means a part did not fit, and the empty trial returned loses to every other.
    if (places.empty()) return {};

    Trial trial;
    std::vector<double> reach;
    // reach[b] is the furthest x any placed point reaches on blank b. The vector grows to the
    // highest blank index seen, since placements need not come in blank order.
    for (const Placement& at : places) {
        if (reach.size() <= static_cast<std::size_t>(at.blank)) reach.resize(at.blank + 1, 0.0);
        for (const Point2& p : Placed(at, parts[at.part].outline)) reach[at.blank] = std::max(reach[at.blank], p.x);
        trial.placements.push_back(at);
    }
    for (double r : reach) {
        // The tolerance keeps a part ending a hair past a sheet count's length from buying one
        // more sheet. The length is recomputed from the count, so each blank is cut back to the
        // sheets its parts use.
        const int sheets = std::max(1, SheetsForLength(stock, thickness, r - kLayoutTolerance));
        trial.blanks.push_back({thickness, sheets, BlankLength(stock, thickness, sheets)});
        trial.sheets += sheets;
        trial.usedLength += r;
    }
    return trial;
}

// Any success beats failure and fewer sheets win. On equal sheets, a must use over 1 mm less
// length, so ties keep b, the earlier trial: 9000.5 mm does not replace 9001 mm.
bool Better(const Trial& a, const Trial& b) {
    if (b.blanks.empty()) return !a.blanks.empty();
    if (a.blanks.empty()) return false;
    if (a.sheets != b.sheets) return a.sheets < b.sheets;
    return a.usedLength < b.usedLength - 1;
}

// Whether a trial passes the layout check on its own: the library's
// bottom-left placer can return overlapping parts, and such a trial must
// never win over a sound one.
bool PassesCheck(const Trial& trial, const std::vector<NestPart>& parts, const std::vector<int>& group,
                 const StockSettings& stock) {
    // CheckLayout indexes parts by placement.part, so the group's parts are copied into a vector
    // of their own and each index is mapped to its place there.
    std::vector<NestPart> own;
    std::map<int, int> local;
    for (int index : group) {
        local[index] = static_cast<int>(own.size());
        own.push_back(parts[index]);
    }
    Layout layout;
    layout.blanks = trial.blanks;
    for (Placement at : trial.placements) {
        at.part = local.at(at.part);
        layout.placements.push_back(at);
    }
    try {
        CheckLayout(own, layout, stock);
        return true;
    } catch (const BravikError&) {
        return false;
    }
}

}  // namespace

Layout NestParts(const std::vector<NestPart>& parts, const StockSettings& stock) {
    ValidateStock(stock);
    // Keys are exact thickness values in ascending order, so blanks come out thinnest first.
    // CollectNestParts rounds thicknesses to a thousandth of a millimetre, so equal typed
    // thicknesses share a group.
    std::map<double, std::vector<int>> byThickness;
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) byThickness[parts[i].thickness].push_back(i);

    Layout layout;
    for (const auto& [thickness, group] : byThickness) {
        // Refused when one joint's scarf loss is half a sheet length or more, before any part is
        // looked at.
        if (JointLoss(stock, thickness) >= stock.sheetLength / 2)
            throw NestingError("Une enture de " + Mm(stock.scarfRatio) + " pour 1 dans du contreplaqué de " +
                                   Mm(thickness) + " mm prend " + Mm(JointLoss(stock, thickness)) +
                                   " mm à chaque joint : trop pour des feuilles de " + Mm(stock.sheetLength) +
                                   " mm de long.",
                               "A scarf of " + Mm(stock.scarfRatio) + " to 1 in " + Mm(thickness) +
                                   " mm plywood takes " + Mm(JointLoss(stock, thickness)) +
                                   " mm from each joint: too much for sheets " + Mm(stock.sheetLength) + " mm long.");
        // Ends as the most sheets any single part of the group needs, since a blank must hold the
        // longest part.
        int fewest = 1;
        for (int index : group) {
            const NestPart& part = parts[index];
            const Point2 size = PartSize(part);
            const std::string dimensions = " (" + Mm(size.x) + " x " + Mm(size.y) + " mm)";
            const std::string what = PartLabel(part) + dimensions, quoi = PartLabelIn(part, kFrench) + dimensions;
            // A panel whose development failed has no shape to lay out.
            if (!std::all_of(part.outline.begin(), part.outline.end(),
                             [](Point2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }))
                throw NestingError(PartLabelIn(part, kFrench) +
                                       " ne peut être imbriqué : son développé n'a pas de forme "
                                       "finie. Corrigez les lignes de la carène.",
                                   PartLabel(part) +
                                       " cannot be nested: its development has no finite shape. Correct "
                                       "the hull's lines.");
            // Plywood of no thickness cannot be bought, and its scarfs would take no length.
            if (!(thickness > 0))
                throw NestingError(
                    PartLabelIn(part, kFrench) + " n'a pas d'épaisseur (" + Mm(thickness) +
                        " mm). Donnez les épaisseurs sur l'écran des épaisseurs et recouvrements et quittez-le par "
                        "Bordé à clin (Bordé franc/soudé les met toutes à 0) ; la découpe simple des bordés "
                        "imbrique toujours des bordés simples.",
                    PartLabel(part) + " has no thickness (" + Mm(thickness) +
                        " mm). Give the thicknesses on the thickness and overlap screen and leave it with "
                        "Lap strake (Strip planking sets them all to 0); the plain plank cut still nests "
                        "plain planks.");
            // Parts lie lengthwise and turn only by 180°, so their width must fit the sheet's
            // width.
            if (size.y > stock.sheetWidth)
                throw NestingError(quoi + " est plus large que les feuilles, " + Mm(stock.sheetWidth) + " mm.",
                                   what + " is wider than the sheet, " + Mm(stock.sheetWidth) + " mm.");
            // Zero means no blank of up to kMaxSheetsPerBlank sheets is long enough for the part.
            const int sheets = SheetsForLength(stock, thickness, size.x);
            if (sheets == 0)
                throw NestingError(quoi + " est plus long qu'un panneau abouté de " +
                                       std::to_string(kMaxSheetsPerBlank) + " feuilles, " +
                                       Mm(BlankLength(stock, thickness, kMaxSheetsPerBlank)) + " mm.",
                                   what + " is longer than a blank of " + std::to_string(kMaxSheetsPerBlank) +
                                       " sheets, " + Mm(BlankLength(stock, thickness, kMaxSheetsPerBlank)) + " mm.");
            fewest = std::max(fewest, sheets);
        }

        Trial best;
        // Blanks of fewest, fewest + 1 and fewest + 2 sheets, capped at kMaxSheetsPerBlank, each
        // with all five strategies: up to fifteen trials, whose order settles ties.
        for (int blankSheets = fewest; blankSheets <= std::min(fewest + 2, kMaxSheetsPerBlank); ++blankSheets)
            for (Strategy s : {Strategy::NoFitPolygon, Strategy::BottomLeft, Strategy::BottomLeftStarboardTurned,
                               Strategy::DropLowestTop, Strategy::DropLeastWaste}) {
                Trial t = RunTrial(parts, group, thickness, stock, fewest, blankSheets, s);
                // Better is tested first, so the layout check runs only for a trial that would
                // replace the best.
                if (Better(t, best) && PassesCheck(t, parts, group, stock)) best = std::move(t);
            }
        if (best.blanks.empty())
            throw NestingError("Défaut d'imbrication : les pièces de " + Mm(thickness) + " mm n'ont pu être placées.",
                               "Nesting fault: the parts " + Mm(thickness) + " mm thick could not be laid out.");

        // Each trial numbers its blanks from 0. Adding the count already laid gives layout
        // indices: after three thinner blanks, blank 0 becomes blank 3.
        const int first = static_cast<int>(layout.blanks.size());
        layout.blanks.insert(layout.blanks.end(), best.blanks.begin(), best.blanks.end());
        for (Placement at : best.placements) {
            at.blank += first;
            layout.placements.push_back(at);
        }
    }
    // Placements keep indices into parts throughout, so the whole layout is checked against the
    // full list.
    CheckLayout(parts, layout, stock);
    return layout;
}

}  // namespace bravik

/*
 * Prints each part of the design at full size, tiled over overlapping pages, with a map of the
 * pages first. TemplateShapes builds closed outlines in flat metres. TileTemplate pads each
 * outline's bounding box and works out how many overlapping tiles cover it. PrintFullSizeTemplates
 * clips the outline to every tile before anything is printed, so that only tiles with segments get
 * page numbers; the numbers start at 2 because PageMap fills page 1. TemplatePage then draws each
 * numbered tile on its own page. OnPage moves a point by whole tile steps, so a point in the
 * overlap lands on both neighbouring pages.
 */
#include "print/full_size_templates.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/view_placement.h"
#include "export/developed_panel.h"
#include "export/lap_strake.h"
#include "geometry/plate_development.h"
#include "print/offset_tables.h"
#include "print/page_frame.h"

namespace bravik {

namespace {

// Room left around the outline inside the tiled area.
constexpr double kShapePad = 15 * kTwipsPerMm;

// Runs along edge1 forwards and back along edge2, then repeats the first point to close the
// polygon. Empty edges give an empty outline, which TemplateShapes later drops.
std::vector<Point2> ClosedOutline(const PanelOutline& o) {
    std::vector<Point2> out(o.edge1.begin(), o.edge1.end());
    out.insert(out.end(), o.edge2.rbegin(), o.edge2.rend());
    if (!out.empty()) out.push_back(out.front());
    return out;
}

// A whole plate from its half development: half-breadth (2, K) across,
// distance from the keel (1, K) along; far side down to the keel, near side up.
std::vector<Point2> WholePlate(const decltype(HullDesign::transomDev)& dev, int top) {
    // Point 0 (the keel) appears once, between the two sides. With top 12 that is 13 points down,
    // 12 up and the closing point: 26 in all.
    std::vector<Point2> out;
    for (int K = top; K >= 0; --K) out.push_back({dev(1, K), -dev(2, K)});
    for (int K = 1; K <= top; ++K) out.push_back({dev(1, K), dev(2, K)});
    out.push_back(out.front());
    return out;
}

// The part of segment a-b inside the rectangle, if any (Liang-Barsky).
std::optional<std::pair<Point2, Point2>> Clip(Point2 a, Point2 b, double left, double top, double right,
                                              double bottom) {
    // t0 and t1 bound the visible part of the segment's parameter. A negative p enters the edge
    // and raises t0; a positive p leaves it and lowers t1. For example, a=(0,0), b=(10,0), left 2
    // and right 5: t0 = -2/-10 = 0.2 and t1 = 5/10 = 0.5, giving (2,0)-(5,0).
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - left, right - a.x, a.y - top, bottom - a.y};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge lies wholly outside it when q is negative, or never
        // crosses it otherwise.
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return std::nullopt;
    }
    return std::pair{Point2{a.x + t0 * dx, a.y + t0 * dy}, Point2{a.x + t1 * dx, a.y + t1 * dy}};
}

// The outline's segments that fall on the page of tile (row, column), on paper.
std::vector<std::pair<Point2, Point2>> TileSegments(const TemplateShape& shape, const TemplateTiling& t, int row,
                                                    int column) {
    // An empty result means the outline never crosses this tile, even when the tile lies wholly
    // inside the part, and the tile gets no page.
    std::vector<std::pair<Point2, Point2>> out;
    const double right = t.tileLeft + t.tileWidth, bottom = t.tileTop + t.tileHeight;
    for (std::size_t i = 1; i < shape.outline.size(); ++i) {
        const Point2 a = t.OnPage(shape.outline[i - 1], row, column);
        const Point2 b = t.OnPage(shape.outline[i], row, column);
        if (auto seg = Clip(a, b, t.tileLeft, t.tileTop, right, bottom)) out.push_back(*seg);
    }
    return out;
}

// A plus sign whose bars reach kCrossArm either side of (x, y).
void Cross(Printer& p, double x, double y) {
    p.Line(x - kCrossArm, y, x + kCrossArm, y);
    p.Line(x, y - kCrossArm, x, y + kCrossArm);
}

// PrintedNumber puts a blank before each number, so row 1 of 3 reads " 1 of 3".
std::string OfText(const Application& app, int n, int of) {
    return PrintedNumber(n) + app.Text(" sur", " of") + PrintedNumber(of);
}

// One page of one part: the label, the tile frame, the crosses, the check
// square and the outline.
void TemplatePage(const Application& app, Printer& p, const TemplateShape& shape, const TemplateTiling& t, int row,
                  int column, const std::vector<std::pair<Point2, Point2>>& segments) {
    // The label sits on the top margin, in the kTemplateLabelHeight strip above tileTop.
    p.SetForeColour(kBlack);
    p.SetDrawStyle(LineStyle::Solid);
    p.MoveTo(t.tileLeft, kTemplateMargin);
    p.Print("Bravik2005 " + app.design.hullName + "   " + shape.name + "   " + app.Text("rangée", "row") +
            OfText(app, row + 1, t.rows) + ", " + app.Text("colonne", "column") + OfText(app, column + 1, t.columns) +
            "   page" + PrintedNumber(p.Page()) + "   1:1");

    const double right = t.tileLeft + t.tileWidth, bottom = t.tileTop + t.tileHeight;
    p.SetDrawStyle(LineStyle::Dot);
    p.Line(t.tileLeft, t.tileTop, right, t.tileTop);
    p.LineTo(right, bottom);
    p.LineTo(t.tileLeft, bottom);
    p.LineTo(t.tileLeft, t.tileTop);
    p.SetDrawStyle(LineStyle::Solid);

    // Each cross sits half the overlap in from a tile corner, the middle of the strip this page
    // shares with its neighbour. The neighbour's cross is at the same outline position.
    const double half = kTemplateOverlap / 2;
    for (double x : {t.tileLeft + half, right - half})
        for (double y : {t.tileTop + half, bottom - half}) Cross(p, x, y);

    // The check square, in the tile's lower left corner clear of the crosses.
    const double sx = t.tileLeft + kTemplateOverlap + kCrossArm, sy = bottom - kTemplateOverlap - kCrossArm;
    // The square grows upward from (sx, sy), and its caption sits 100 twips inside its corner.
    p.SetForeColour(Rgb(128, 128, 128));
    p.Line(sx, sy, sx + kCheckSquare, sy);
    p.LineTo(sx + kCheckSquare, sy - kCheckSquare);
    p.LineTo(sx, sy - kCheckSquare);
    p.LineTo(sx, sy);
    p.MoveTo(sx + 100, sy - kCheckSquare + 100);
    p.Print("100 mm");

    p.SetForeColour(shape.colour);
    // The outline is drawn twice as wide, then width and colour go back to 1 and black for
    // whatever is drawn next.
    p.SetDrawWidth(2);
    for (const auto& [a, b] : segments) p.Line(a.x, a.y, b.x, b.y);
    p.SetDrawWidth(1);
    p.SetForeColour(kBlack);
}

// The first page: for every part its grid of tiles with the page numbers,
// an empty cell where no page is printed.
void PageMap(const Application& app, Printer& p, const std::vector<TemplateShape>& shapes,
             const std::vector<TemplateTiling>& tilings, const std::vector<std::vector<int>>& pages) {
    // Row height is chosen so that every part's rows, plus one caption and a 300-twip gap per
    // part, fit below the heading. It is capped at 420 twips and kept from going negative.
    p.MoveTo(kTemplateMargin, kTemplateMargin);
    p.Print("Bravik2005 " + app.design.hullName + "   " +
            app.Text("Gabarits grandeur nature: plan des pages", "Full-size templates: page map"));
    p.MoveTo(kTemplateMargin, p.CurrentY());
    p.Print(app.Text("Recouvrement 10 mm: superposer les croix des pages voisines.",
                     "Pages overlap by 10 mm: lay the crosses of neighbouring pages on each other."));
    double y = p.CurrentY() + 200;
    const double usable = p.PageWidth() - 2 * kTemplateMargin;
    // Cells small enough that the whole map stays on this page.
    int allRows = 0;
    for (const auto& t : tilings) allRows += t.rows;
    const double gaps = static_cast<double>(shapes.size()) * (p.LineHeight() + 300);
    const double heightLeft = p.PageHeight() - kTemplateMargin - y - gaps;
    const double rowHeight = allRows > 0 ? std::clamp(heightLeft / allRows, 0.0, 420.0) : 420.0;
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        const TemplateTiling& t = tilings[s];
        // Cells are 1/0.7 times as wide as they are tall, narrowed when the part's columns would
        // overflow the usable width.
        const double cell = std::min(rowHeight / 0.7, usable / t.columns);
        const double cellH = rowHeight;
        // The page range is the first and last nonzero number. A part with no printed tile shows 0
        // - 0.
        int first = 0, last = 0;
        for (int page : pages[s])
            if (page > 0) {
                if (first == 0) first = page;
                last = page;
            }
        p.MoveTo(kTemplateMargin, y);
        p.Print(shapes[s].name + "   " + app.Text("pages", "pages") + PrintedNumber(first) + " -" +
                PrintedNumber(last));
        y = p.CurrentY();
        for (int r = 0; r < t.rows; ++r)
            for (int c = 0; c < t.columns; ++c) {
                const double x0 = kTemplateMargin + c * cell, y0 = y + r * cellH;
                p.Line(x0, y0, x0 + cell, y0);
                p.LineTo(x0 + cell, y0 + cellH);
                p.LineTo(x0, y0 + cellH);
                p.LineTo(x0, y0);
                // Row-major indexing matches the order in which PrintFullSizeTemplates pushed the
                // page numbers.
                const int page = pages[s][static_cast<std::size_t>(r * t.columns + c)];
                // Numbers are written only in cells large enough to hold them.
                if (page > 0 && cell >= 300 && cellH >= 250) {
                    p.MoveTo(x0 + 40, y0 + 20);
                    p.Print(std::to_string(page));
                }
            }
        y += t.rows * cellH + 300;
    }
}

}  // namespace

// Metres are scaled to twips from the padded corner, then each column or row back shifts the point
// one step. Column 1 therefore shows at tileLeft the point that lies stepX twips right of tile 0's
// left edge.
Point2 TemplateTiling::OnPage(Point2 metres, int row, int column) const {
    return {tileLeft + (metres.x - shapeLeft) * kTwipsPerMetre - column * stepX,
            tileTop + (metres.y - shapeTop) * kTwipsPerMetre - row * stepY};
}

std::vector<TemplateShape> TemplateShapes(Application& app, bool planks) {
    HullDesign& d = app.design;
    // When overlapChoice is 2, each developed outline is replaced by LapStrakeCutShape's cut
    // shape.
    const bool lapStrake = d.overlapChoice == 2;
    std::vector<TemplateShape> shapes;
    // With planks, panels 0 to lastLine-1 (at least one); without them, the bottom alone.
    const int panels = planks ? std::clamp<int>(d.lastLine, 1, kMaxLine) : 1;
    for (int k = 0; k < panels; ++k) {
        PanelOutline outline = DevelopedOutline(DevelopPanel(d, k));
        if (lapStrake) outline = LapStrakeCutShape(d, k, outline);
        shapes.push_back(
            {k == 0 ? std::string(app.Text("Fond", "Bottom")) : app.Text("Bordé", "Side plank") + PrintedNumber(k),
             ClosedOutline(outline), LineColour(d, k)});
    }
    if (planks) {
        // Index lastLine+9 is the development point of the top chine, since chine n sits at n+9.
        // With lastLine 3 the plate runs over indices 0 to 12. The cap of 35 limits the index
        // used.
        const int top = std::min(std::clamp<int>(d.lastLine, 0, kMaxLine) + 9, 35);
        // The developments are computed here into the design, which is why app is not const.
        DevelopTransom(d);
        shapes.push_back({app.Text("Tableau", "Transom"), WholePlate(d.transomDev, top), LineColour(d, 1)});
        if (HasPramBow(d)) {
            DevelopBowPlate(d);
            shapes.push_back({app.Text("Marotte", "Pram bow plate"), WholePlate(d.bowPlateDev, top), LineColour(d, 1)});
        }
    }
    // Outlines that are not finite cannot be tiled; leave them out.
    std::erase_if(shapes, [](const TemplateShape& s) {
        return s.outline.size() < 2 || std::any_of(s.outline.begin(), s.outline.end(),
                                                   [](Point2 q) { return !std::isfinite(q.x) || !std::isfinite(q.y); });
    });
    return shapes;
}

// The tile is the page less its margins and label strip. Each step is the tile less the overlap,
// so neighbouring tiles share kTemplateOverlap.
TemplateTiling TileTemplate(const TemplateShape& shape, const Printer& printer) {
    TemplateTiling t;
    t.tileLeft = kTemplateMargin;
    t.tileTop = kTemplateMargin + kTemplateLabelHeight;
    t.tileWidth = printer.PageWidth() - 2 * kTemplateMargin;
    t.tileHeight = printer.PageHeight() - 2 * kTemplateMargin - kTemplateLabelHeight;
    t.stepX = t.tileWidth - kTemplateOverlap;
    t.stepY = t.tileHeight - kTemplateOverlap;

    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    // The bounds start from the first point, not from zero, so a part away from the origin is not
    // stretched to include it.
    if (!shape.outline.empty()) {
        minX = maxX = shape.outline[0].x;
        minY = maxY = shape.outline[0].y;
    }
    for (Point2 q : shape.outline) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    // The pad is given in twips; dividing converts it to metres for the corner.
    const double pad = kShapePad / kTwipsPerMetre;
    t.shapeLeft = minX - pad;
    t.shapeTop = minY - pad;
    const double width = (maxX - minX) * kTwipsPerMetre + 2 * kShapePad;
    const double height = (maxY - minY) * kTwipsPerMetre + 2 * kShapePad;
    // Enough tiles that the last one's far edge reaches past the outline.
    t.columns = std::max(1, static_cast<int>(std::ceil((width - kTemplateOverlap) / t.stepX)));
    t.rows = std::max(1, static_cast<int>(std::ceil((height - kTemplateOverlap) / t.stepY)));
    return t;
}

// Everything is tiled and clipped first, so that the map on page 1 can show the final page
// numbers.
void PrintFullSizeTemplates(Application& app, bool planks, Ui& ui, Printer& p) {
    BusyPointer busy(ui);
    p.SetFontName("Arial");
    const std::vector<TemplateShape> shapes = TemplateShapes(app, planks);
    std::vector<TemplateTiling> tilings;
    // Page numbers of every tile (0: not printed), known before the map is drawn.
    std::vector<std::vector<int>> pages;
    // The clipped segments are kept per tile so the second pass does not clip them again.
    std::vector<std::vector<std::vector<std::pair<Point2, Point2>>>> contents;
    for (const auto& shape : shapes) tilings.push_back(TileTemplate(shape, p));

    // The map is page 1; the template pages follow it.
    int page = 1;
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        const TemplateTiling& t = tilings[s];
        pages.emplace_back();
        contents.emplace_back();
        for (int r = 0; r < t.rows; ++r)
            for (int c = 0; c < t.columns; ++c) {
                auto segs = TileSegments(shapes[s], t, r, c);
                // Only tiles with segments advance the counter; the first printed tile becomes
                // page 2.
                pages.back().push_back(segs.empty() ? 0 : ++page);
                contents.back().push_back(std::move(segs));
            }
    }

    PageMap(app, p, shapes, tilings, pages);
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        const TemplateTiling& t = tilings[s];
        for (int r = 0; r < t.rows; ++r)
            for (int c = 0; c < t.columns; ++c) {
                const auto& segs = contents[s][static_cast<std::size_t>(r * t.columns + c)];
                if (segs.empty()) continue;
                // NewPage comes before each tile because the map occupies the current page. With
                // no shapes, only the map heading is printed.
                p.NewPage();
                TemplatePage(app, p, shapes[s], t, r, c, segs);
            }
    }
    p.EndDoc();
}

}  // namespace bravik

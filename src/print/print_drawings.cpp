/*
 * Draws the printed hull views, developed panels, end plates and single stations onto a Printer in
 * twips, using the print placement stored in the HullDesign, so ComputePrintScale must have run
 * for this printer first. The line views pass through a ViewMapping built from printScale and the
 * print origins. Outlines are traced either by closing a chine on the line below at both ends or
 * by a plate outline mirrored about its centre. Every drawing sets solid lines and per-line
 * colours, and all but the station page end by setting black again.
 */
#include "print/print_drawings.h"

#include <algorithm>
#include <string>

#include "app/number_pattern.h"
#include "drawing/body_plan_view.h"
#include "drawing/view_placement.h"
#include "geometry/plate_development.h"
#include "print/offset_tables.h"
#include "print/page_frame.h"
#include "print/print_date.h"
#include "print/print_scale.h"

namespace bravik {

namespace {

// Profile and plan through the print placement; `side` -1 draws the plan's
// far side, mirrored about the centre line.
ViewMapping PrintMapping(const HullDesign& d, double side = 1) {
    // side multiplies only the Y scale, so -1 mirrors the plan about Y 0 while X and Z stay as
    // they are.
    return ViewMapping(d.printScale, side * d.printScaleY, d.printScaleZ, d.printOriginX, d.printOriginY,
                       d.printOriginZ, 0);
}

// Clamps lastLine into 0..kMaxLine, so the loops over chines stay within the stored lines.
int TopLine(const HullDesign& d) { return std::clamp<int>(d.lastLine, 0, kMaxLine); }
int TopSectionPoint(const HullDesign& d) { return std::min(TopLine(d) + 9, 35); }

// Line j from point 0 to 82, entered from the stern end of line `below` and
// closed on its bow end; `at(k, i)` gives the paper point of line k, point i.
template <class At>
void ClosedOnLineBelow(Surface& s, int below, int j, At at) {
    // Starting at the stern end of the line below and finishing at its bow end makes line j a
    // strip closed against the line beneath.
    auto [x0, y0] = at(below, 0);
    s.MoveTo(x0, y0);
    for (int i = 0; i <= kBowPoint; ++i) {
        auto [x, y] = at(j, i);
        s.LineTo(x, y);
    }
    auto [x1, y1] = at(below, kBowPoint);
    s.LineTo(x1, y1);
}

// A plate outline standing on the paper line `baseY` about `centreX`: the
// points (±halfBreadth(K), height(K)) for K = 0 to top, near side up, across
// the top and down the far side.
template <class HalfBreadth, class Height>
void PlateOutline(Surface& s, double centreX, double baseY, double scale, int top, HalfBreadth halfBreadth,
                  Height height) {
    // Heights are subtracted from baseY because paper Y grows downward, so the plate stands up
    // from the base line.
    s.MoveTo(centreX + halfBreadth(0) * scale, baseY - height(0) * scale);
    for (int K = 1; K <= top; ++K) s.LineTo(centreX + halfBreadth(K) * scale, baseY - height(K) * scale);
    for (int K = top; K >= 0; --K) s.LineTo(centreX - halfBreadth(K) * scale, baseY - height(K) * scale);
}

void CentredLabel(Surface& s, double centreX, double y, const std::string& text) {
    // Shifting left by half the text width centres the label on centreX.
    s.MoveTo(centreX - s.TextWidth(text) / 2, y);
    s.Print(text);
}

}  // namespace

void PrintProfileDrawing(const HullDesign& d, Printer& p, bool planks) {
    const ViewMapping v = PrintMapping(d);
    auto at = [&](int k, int i) { return std::pair{v.ScreenX(d.X(k, i)), v.ProfileY(d.Z(k, i))}; };
    p.SetDrawStyle(LineStyle::Solid);
    p.SetForeColour(LineColour(d, 0));
    // The first chine is closed on the keel, then the keel is traced again on its own from point 0
    // to the bow.
    ClosedOnLineBelow(p, 0, 1, at);
    p.MoveTo(at(0, 0).first, at(0, 0).second);
    for (int i = 1; i <= kBowPoint; ++i) p.LineTo(at(0, i).first, at(0, i).second);
    // Chines 2 to the top line each close on the chine below, in their own colour.
    if (planks)
        for (int j = 2; j <= TopLine(d); ++j) {
            p.SetForeColour(LineColour(d, j));
            ClosedOnLineBelow(p, j - 1, j, at);
        }
    p.SetForeColour(kBlack);
}

void PrintPlanDrawing(const HullDesign& d, Printer& p, bool planks) {
    p.SetDrawStyle(LineStyle::Solid);
    const int n = TopLine(d);
    // The same loop draws both sides; with side -1 the mapping mirrors every point across the
    // centre line.
    for (double side : {1.0, -1.0}) {
        const ViewMapping v = PrintMapping(d, side);
        auto at = [&](int k, int i) { return std::pair{v.ScreenX(d.X(k, i)), v.PlanY(d.Y(k, i))}; };
        p.SetForeColour(LineColour(d, 0));
        ClosedOnLineBelow(p, 0, 1, at);
        p.LineTo(at(0, 0).first, at(0, 0).second);
        if (!planks) continue;
        for (int j = 2; j <= n; ++j) {
            p.SetForeColour(LineColour(d, j));
            // A transverse edge from the centre line (PlanY(0)) out to line j's stern point is
            // drawn where the transom turn differs between j-1 and j, and always at the top line.
            if (d.transomTurn(j) != d.transomTurn(j - 1) || j == n)
                p.Line(at(j, 0).first, v.PlanY(0), at(j, 0).first, at(j, 0).second);
            ClosedOnLineBelow(p, j - 1, j, at);
            // The same rule applies at the bow end, using bowTurn and point kBowPoint.
            if (d.bowTurn(j) != d.bowTurn(j - 1) || j == n)
                p.Line(at(j, kBowPoint).first, v.PlanY(0), at(j, kBowPoint).first, at(j, kBowPoint).second);
        }
    }
    p.SetForeColour(kBlack);
}

void PrintBodyPlanDrawing(const HullDesign& d, Printer& p, bool planks) {
    // The X origin is half the page width rather than printOriginX, so the body plan is centred on
    // the page.
    const ViewMapping v(d.printScale, d.printScaleY, d.printScaleZ, 0.5 * p.PageWidth(), d.printOriginY, d.printOriginZ,
                        0);
    p.SetDrawStyle(LineStyle::Solid);
    // Sections are drawn only when the top line's section points fit within 35; the call passes 1
    // with planks and 0 without.
    if (TopLine(d) + 9 <= 35) DrawStageSections(d, planks ? 1 : 0, v, p);
    p.SetForeColour(kBlack);
}

void PrintDevelopmentDrawing(const Application& app, Printer& p, int panel, const PanelDevelopment& dev) {
    const HullDesign& d = app.design;
    p.MoveTo(kPrintLeftMargin, 900);
    p.Print(panel == 0 ? std::string(app.Text("Fond", "Bottom"))
                       : app.Text("Bordé", "Side plank") + PrintedNumber(panel));

    // The last point is clamped to 0..90 and the midship index to 0..last, so the loops and the
    // dotted line stay within the point arrays.
    const int last = std::clamp(dev.lastPoint, 0, 90);
    const int m = std::clamp<int>(d.midshipIndex, 0, last);
    p.SetForeColour(LineColour(d, std::clamp(panel, 0, kMaxLine)));
    for (double side : {1.0, -1.0}) {
        // X starts at a fixed 682 twips, near the left margin, instead of printOriginX. Y is
        // mirrored about printOriginY by side, with a 100-twip gap, so fy 0 lands at originY ±
        // 100.
        auto x = [&](double fx) { return 682 + fx * d.printScale; };
        auto y = [&](double fy) { return d.printOriginY + side * (100 + fy * d.printScaleY); };
        p.SetDrawStyle(LineStyle::Solid);
        p.MoveTo(x(dev.devLowerX(0)), y(dev.devLowerY(0)));
        for (int i = 1; i <= last; ++i) p.LineTo(x(dev.devLowerX(i)), y(dev.devLowerY(i)));
        // The lower edge is joined to the upper edge at the last point only.
        p.LineTo(x(dev.devUpperX(last)), y(dev.devUpperY(last)));
        p.MoveTo(x(dev.devUpperX(0)), y(dev.devUpperY(0)));
        for (int i = 1; i <= last; ++i) p.LineTo(x(dev.devUpperX(i)), y(dev.devUpperY(i)));
        p.SetDrawStyle(LineStyle::Dot);
        // A dotted line across the panel marks the midship point.
        p.Line(x(dev.devLowerX(m)), y(dev.devLowerY(m)), x(dev.devUpperX(m)), y(dev.devUpperY(m)));
    }
    p.SetDrawStyle(LineStyle::Solid);
    p.SetForeColour(kBlack);
}

void PrintPlatesDrawing(Application& app, Printer& p) {
    HullDesign& d = app.design;
    // Both plates are developed into the design's transomDev and bowPlateDev before they are read,
    // which is why the design is taken as mutable.
    DevelopTransom(d);
    DevelopBowPlate(d);
    const int top = TopSectionPoint(d);
    const double s = d.printScale, base = d.printOriginY;
    const int m = std::clamp<int>(d.midshipIndex, 0, kBowPoint);
    // Gives the largest half-breadth over points 0 to top, starting from 0; it is used to keep
    // each plate clear of the page edge.
    auto widest = [&](auto halfBreadth) {
        double w = 0;
        for (int K = 0; K <= top; ++K) w = std::max(w, halfBreadth(K));
        return w;
    };
    // Row 2 of each development is read as the half-breadth and row 1 as the height.
    auto transomY = [&](int K) { return d.transomDev(2, K); };
    auto transomZ = [&](int K) { return d.transomDev(1, K); };
    auto bowY = [&](int K) { return d.bowPlateDev(2, K); };
    auto bowZ = [&](int K) { return d.bowPlateDev(1, K); };
    auto stationY = [&](int K) { return d.sectionY(m, K); };
    // Station heights are taken relative to its point 0, so the section stands on the base line
    // like the plates.
    auto stationZ = [&](int K) { return d.sectionZ(m, K) - d.sectionZ(m, 0); };

    // The centre sits 110 % of the widest half-breadth in from the margin; for example, 0.5 m at
    // scale 1136 gives 681.6 + 624.8 = 1306.4 twips, so the far edge lands at about 738 twips.
    const double transomX = kPrintLeftMargin + 1.1 * widest(transomY) * s;
    const std::string bowLabel = app.Text(" Marotte", " Pram bow plate");
    // The centre sits 200 twips in from 95 % of the page width, pulled further left by the larger
    // of 110 % of the widest half-breadth and half the label width, so the outline and its label
    // end before that edge.
    const double bowX = 0.95 * p.PageWidth() - 200 - std::max(1.1 * widest(bowY) * s, p.TextWidth(bowLabel) / 2);
    // A pointed bow has no plate to cut: its outline would be the stem alone.
    const bool pram = HasPramBow(d);
    const double stationX = 0.5 * p.PageWidth();
    const double labelY = base + 250;

    p.SetDrawStyle(LineStyle::Solid);
    p.SetForeColour(LineColour(d, 1));
    PlateOutline(p, transomX, base, s, top, transomY, transomZ);
    if (pram) PlateOutline(p, bowX, base, s, top, bowY, bowZ);
    p.SetForeColour(LineColour(d, 0));
    PlateOutline(p, stationX, base, s, top, stationY, stationZ);
    p.SetForeColour(kBlack);
    CentredLabel(p, transomX, labelY, app.Text(" Tableau", " Transom"));
    if (pram) CentredLabel(p, bowX, labelY, bowLabel);
    CentredLabel(p, stationX, labelY, " station Bmax x=" + FormatNumber(d.X(1, m), "0.000"));
}

void PrintStationPage(const Application& app, Printer& p, int s) {
    const HullDesign& d = app.design;
    // Clamping to 0..kBowPoint keeps the station index inside the section arrays.
    const int st = std::clamp(s, 0, kBowPoint);
    const int top = TopSectionPoint(d);
    p.MoveTo(kPrintLeftMargin, kPrintHeaderY);
    p.Print(d.hullName + "  date:" + PrintDate() + "   Station X=" + FormatNumber(d.sectionX(st, 0), "0.000"));
    // The scale bar lets the section be checked with a ruler like the other drawings.
    ImprimeEchelle(d, p);

    const double centre = 0.5 * p.PageWidth();
    const double zScale = d.printScaleZ, zOrigin = d.printOriginZ;
    p.SetDrawStyle(LineStyle::DashDot);
    p.Line(centre, 1.1 * d.Z(4, 40) * zScale + zOrigin - 300, centre, 1.1 * d.Z(0, 40) * zScale + zOrigin + 300);
    // The base line is drawn at zOrigin, from X 400 to 200 twips short of 95 % of the page width.
    p.Line(400, zOrigin, 0.95 * p.PageWidth() - 200, zOrigin);

    p.SetDrawStyle(LineStyle::Solid);
    auto y = [&](int K) { return d.sectionZ(st, K) * zScale + zOrigin; };
    // The pen first moves to the near point 0, so the LineTo at K 0 draws nothing. The section
    // then climbs the near side and comes down the far side, mirrored about the page centre.
    p.MoveTo(centre + d.sectionY(st, 0) * d.printScale, y(0));
    for (int K = 0; K <= top; ++K) p.LineTo(centre + d.sectionY(st, K) * d.printScale, y(K));
    for (int K = top; K >= 0; --K) p.LineTo(centre - d.sectionY(st, K) * d.printScale, y(K));
}

}  // namespace bravik

/*
 * Turns a layout into polylines and label spots. Each blank is drawn as a rectangle with its joint
 * lines and a caption below it. Each placed part's outline is moved onto its blank and labelled
 * with its name and thickness. Blanks are stacked upwards a quarter sheet width apart.
 */
#include "nesting/nesting_drawing.h"

#include <algorithm>
#include <cmath>

#include "export/stroke_font.h"

namespace bravik {

namespace {

// Space between two blanks in the drawing, in sheet widths.
constexpr double kBlankSpacing = 0.25;

// Repeats the first point to close a polyline; the list must not be empty.
std::vector<Point2> Closed(std::vector<Point2> pts) {
    pts.push_back(pts.front());
    return pts;
}

std::vector<Point2> Shifted(const std::vector<Point2>& pts, Point2 by) {
    std::vector<Point2> out;
    for (const Point2& p : pts) out.push_back({p.x + by.x, p.y + by.y});
    return out;
}

// The widest stretch of the outline across the line x = const: where a
// label sits inside a curved part.
std::pair<double, double> WidestSpanAt(const std::vector<Point2>& outline, double x) {
    // Collects the y of every edge crossing the vertical line; the half-open test counts a vertex
    // lying on the line once. The sorted crossings pair up into stretches inside the outline. A
    // rectangle from y 0 to 400 crossed at mid-length gives (0, 400). No crossing gives (0, 0).
    std::vector<double> ys;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point2 a = outline[i], b = outline[(i + 1) % outline.size()];
        if ((a.x <= x) != (b.x <= x)) ys.push_back(a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y));
    }
    std::sort(ys.begin(), ys.end());
    std::pair<double, double> best{0, 0};
    for (std::size_t i = 0; i + 1 < ys.size(); i += 2)
        if (ys[i + 1] - ys[i] > best.second - best.first) best = {ys[i], ys[i + 1]};
    return best;
}

void AddText(NestingDrawing& drawing, const std::string& text, double q, double x, double y) {
    for (std::vector<Point2>& stroke : StrokeText(text, q, x, y, 0))
        drawing.lines.push_back({kLabelLayer, 7, std::move(stroke)});
}

}  // namespace

std::string ThicknessLabel(double thickness) {
    const double tenths = std::round(thickness * 10);
    // 6.5 gives 65 tenths and so "6p5mm"; 6.04 rounds to 60 tenths and so "6mm".
    const long whole = static_cast<long>(tenths) / 10, rest = static_cast<long>(tenths) % 10;
    return std::to_string(whole) + (rest != 0 ? "p" + std::to_string(rest) : "") + "mm";
}

Point2 BlankOrigin(const Layout&, const StockSettings& stock, int b) {
    // Blank b sits b × 1.25 sheet widths up: with 1220 mm sheets, blank 2 starts at y 3050.
    return {0, b * stock.sheetWidth * (1 + kBlankSpacing)};
}

NestingDrawing DrawLayout(const std::vector<NestPart>& parts, const Layout& layout, const StockSettings& stock) {
    NestingDrawing drawing;
    const double W = stock.sheetWidth;
    for (int b = 0; b < static_cast<int>(layout.blanks.size()); ++b) {
        const Blank& blank = layout.blanks[b];
        const Point2 o = BlankOrigin(layout, stock, b);
        drawing.lines.push_back(
            {kSheetLayer, 7,
             Closed({{o.x, o.y}, {o.x + blank.length, o.y}, {o.x + blank.length, o.y + W}, {o.x, o.y + W}})});
        for (double x : JointPositions(stock, blank.thickness, blank.sheets))
            drawing.lines.push_back({kSheetLayer, 1, {{o.x + x, o.y}, {o.x + x, o.y + W}}});
        const double q = W * 0.05;
        const std::string caption = "blank " + std::to_string(b + 1) + " " + ThicknessLabel(blank.thickness) + " " +
                                    std::to_string(blank.sheets) + (blank.sheets == 1 ? " sheet" : " sheets");
        AddText(drawing, caption, q, o.x, o.y - 1.5 * q);
        // The caption's width is taken as q per character.
        drawing.labels.push_back({b, -1, {o.x, o.y - 1.5 * q}, q * static_cast<double>(caption.size()), q});
        drawing.size.x = std::max(drawing.size.x, blank.length);
        // Blanks are drawn in index order, so the last one sets the top.
        drawing.size.y = o.y + W;
    }
    for (int i = 0; i < static_cast<int>(layout.placements.size()); ++i) {
        const Placement& at = layout.placements[i];
        const NestPart& part = parts[at.part];
        const Point2 o = BlankOrigin(layout, stock, at.blank);
        const std::vector<Point2> placed = Shifted(Placed(at, part.outline), o);
        drawing.lines.push_back({kPartLayer, 5, Closed(placed)});

        double minX = placed[0].x, maxX = minX;
        for (const Point2& p : placed) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
        }
        const double middle = (minX + maxX) / 2;
        const auto [low, high] = WidestSpanAt(placed, middle);
        const std::string text = PartLabel(part) + " " + ThicknessLabel(part.thickness);
        // The least of 60 mm, 40% of the widest span, and a height that fills 80% of the part's
        // length. For 20 characters on a part 3000 mm long and 200 mm wide: min(60, 80, 120) = 60.
        const double q = std::min({60.0, 0.4 * (high - low), 0.8 * (maxX - minX) / static_cast<double>(text.size())});
        const Point2 start{middle - q * static_cast<double>(text.size()) / 2, (low + high) / 2 - q / 2};
        AddText(drawing, text, q, start.x, start.y);
        drawing.labels.push_back({-1, i, start, q * static_cast<double>(text.size()), q});
    }
    return drawing;
}

}  // namespace bravik

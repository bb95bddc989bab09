/*
 * Tests the full-size template print: TemplateShapes gives each part's outline, TileTemplate
 * splits a shape across pages, and PrintFullSizeTemplates prints a map page followed by one page
 * per tile. The Templates fixture prints the pram-bow hull once in SetUp and reads each page's
 * label back into TilePage records, so the tests can tell which part, row and column a page shows.
 * Helpers pick out registration crosses by their horizontal arm length and outline segments by pen
 * width 2. The tests then compare what TileTemplate computes with what was recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>

#include "print/full_size_templates.h"
#include "print_fixture.h"

namespace bravik::testing {
namespace {

using Kind = RecordingPrinter::Kind;
using Page = RecordingPrinter::PageContent;

struct TilePage {
    std::string part;
    // Zero-based; the printed labels count from 1 and ReadLabels subtracts one.
    int row = 0, column = 0;  // from 0
    const Page* page = nullptr;
};

// Which part, row and column each template page says it shows.
std::vector<TilePage> ReadLabels(const std::vector<Page>& pages) {
    // Captures the part name, row and column; the "of" totals are matched but ignored.
    static const std::regex label(R"(Test   (.+)   row (\d+) of \d+, column (\d+) of \d+   page)");
    std::vector<TilePage> out;
    for (const auto& page : pages)
        for (const auto& t : RecordingPrinter::Of(page, Kind::Text)) {
            std::smatch m;
            if (std::regex_search(t.text, m, label))
                out.push_back({m[1], std::stoi(m[2]) - 1, std::stoi(m[3]) - 1, &page});
        }
    return out;
}

// Tolerance for comparing recorded coordinates with values computed again in the test.
bool Near(double a, double b) { return std::abs(a - b) < 1e-6; }

// Centres of the registration crosses of a page.
std::vector<Point2> Crosses(const Page& page) {
    std::vector<Point2> out;
    for (const auto& s : RecordingPrinter::Of(page, Kind::Segment))
        if (Near(s.y1, s.y2) && Near(s.x2 - s.x1, 2 * kCrossArm)) out.push_back({(s.x1 + s.x2) / 2, s.y1});
    return out;
}

// The outline's segments on a page (drawn twice as wide as the rest).
std::vector<RecordingPrinter::Primitive> Outline(const Page& page) {
    std::vector<RecordingPrinter::Primitive> out;
    for (const auto& s : RecordingPrinter::Of(page, Kind::Segment))
        if (s.pen.width == 2) out.push_back(s);
    return out;
}

struct Templates : ::testing::Test {
    PrintBench bench{PramBowHull()};
    std::vector<TemplateShape> shapes;
    std::vector<TilePage> tiles;

    void SetUp() override {
        // Both calls take the same flag, so the shapes match what was printed.
        shapes = TemplateShapes(bench.app, true);
        PrintFullSizeTemplates(bench.app, true, bench.ui, bench.printer);
        tiles = ReadLabels(bench.Pages());
    }
};

TEST_F(Templates, EveryPartOfThePramBowHull) {
    std::vector<std::string> names;
    for (const auto& s : shapes) names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Bottom", "Side plank 1", "Side plank 2", "Side plank 3", "Side plank 4",
                                               "Transom", "Pram bow plate"}));
    // One extra page for the map that precedes the tiles.
    EXPECT_EQ(bench.Pages().size(), tiles.size() + 1);  // the map, then one page per tile
}

TEST_F(Templates, TilesCoverEveryOutlinePointAtFullSize) {
    for (const auto& shape : shapes) {
        // The tiling is recomputed on the same printer, so OnPage gives the coordinates that were
        // printed.
        const TemplateTiling t = TileTemplate(shape, bench.printer);
        for (const Point2& v : shape.outline) {
            int found = 0;
            for (const auto& tile : tiles) {
                if (tile.part != shape.name) continue;
                const Point2 at = t.OnPage(v, tile.row, tile.column);
                // Tiles whose printable area does not hold the point are skipped; a point in an
                // overlap may be found on several tiles, hence at least one.
                if (at.x < t.tileLeft || at.x > t.tileLeft + t.tileWidth || at.y < t.tileTop ||
                    at.y > t.tileTop + t.tileHeight)
                    continue;
                for (const auto& s : Outline(*tile.page))
                    if ((Near(s.x1, at.x) && Near(s.y1, at.y)) || (Near(s.x2, at.x) && Near(s.y2, at.y))) {
                        ++found;
                        break;
                    }
            }
            EXPECT_GE(found, 1) << shape.name << " point " << v.x << ", " << v.y;
        }
    }
}

TEST_F(Templates, NeighboursAgreeInTheirOverlapRelativeToTheSharedCrosses) {
    std::map<std::tuple<std::string, int, int>, const Page*> byTile;
    for (const auto& t : tiles) byTile[{t.part, t.row, t.column}] = t.page;
    // The first shape's stepX is taken as the expected cross spacing for every part.
    const TemplateTiling t = TileTemplate(shapes[0], bench.printer);
    int compared = 0;
    for (const auto& [key, page] : byTile) {
        const auto& [part, row, column] = key;
        // Only horizontal neighbours are compared; a tile with no right neighbour is skipped.
        const auto right = byTile.find({part, row, column + 1});
        if (right == byTile.end()) continue;
        // The top right cross of this page is the top left cross of its neighbour.
        const auto a = Crosses(*page), b = Crosses(*right->second);
        ASSERT_EQ(a.size(), 4u);
        ASSERT_EQ(b.size(), 4u);
        // Top right is the largest x, ties broken by the smallest y; top left is the smallest x,
        // then the smallest y.
        const auto topRight = *std::max_element(a.begin(), a.end(), [](Point2 p, Point2 q) {
            return std::make_pair(p.x, -p.y) < std::make_pair(q.x, -q.y);
        });
        const auto topLeft = *std::min_element(
            b.begin(), b.end(), [](Point2 p, Point2 q) { return std::make_pair(p.x, p.y) < std::make_pair(q.x, q.y); });
        const double dx = topRight.x - topLeft.x, dy = topRight.y - topLeft.y;
        EXPECT_NEAR(dx, t.stepX, 1e-6);
        EXPECT_NEAR(dy, 0, 1e-9);
        // Where the outline crosses the middle of the shared strip (the line
        // of the shared crosses), it does so at the same heights on both pages.
        const double middle = topRight.x;
        // Shifts the neighbour's segments by dx into this page's frame, skips those that do not
        // straddle the middle or are vertical, interpolates the y at the middle, then sorts and
        // drops near-duplicates left by segments meeting exactly there.
        auto crossings = [&](const Page& pg, double shift) {
            std::vector<double> ys;
            for (const auto& o : Outline(pg)) {
                const double x1 = o.x1 + shift, x2 = o.x2 + shift;
                if ((x1 - middle) * (x2 - middle) > 0 || x1 == x2) continue;
                ys.push_back(o.y1 + (o.y2 - o.y1) * (middle - x1) / (x2 - x1));
            }
            std::sort(ys.begin(), ys.end());
            ys.erase(std::unique(ys.begin(), ys.end(), [](double p, double q) { return Near(p, q); }), ys.end());
            return ys;
        };
        const auto here = crossings(*page, 0), there = crossings(*right->second, dx);
        ASSERT_EQ(here.size(), there.size()) << part << " row " << row << " column " << column;
        // Heights must agree after allowing for the crosses' vertical offset dy.
        for (std::size_t k = 0; k < here.size(); ++k) EXPECT_NEAR(here[k], there[k] + dy, 1e-6);
        compared += static_cast<int>(here.size());
    }
    // Requires more than 20 compared crossings, so the test cannot pass with no overlaps at all.
    EXPECT_GT(compared, 20);
}

TEST_F(Templates, EveryTemplatePageHasTheHundredMillimetreSquare) {
    for (const auto& tile : tiles) {
        int sides = 0;
        for (const auto& s : RecordingPrinter::Of(*tile.page, Kind::Segment))
            if (Near(std::hypot(s.x2 - s.x1, s.y2 - s.y1), 100 * 1440 / 25.4)) ++sides;
        EXPECT_EQ(sides, 4) << tile.part;
    }
}

TEST(TemplateShapesOf, BottomOnlyAndLapStrake) {
    PrintBench bench;
    EXPECT_EQ(TemplateShapes(bench.app, false).size(), 1u);
    // With lap-strake construction chosen, the planks are cut wider than developed.
    auto net = TemplateShapes(bench.app, true);
    // overlapChoice 2 with a lap width of 0.02 at every line and at points 0 to 90 turns on the
    // lap-strake widening.
    bench.d().overlapChoice = 2;
    for (int k = 0; k <= kMaxLine; ++k)
        for (int i = 0; i <= 90; ++i) bench.d().lapWidth(k, i) = 0.02;
    auto lap = TemplateShapes(bench.app, true);
    ASSERT_EQ(net.size(), lap.size());
    // Widening changes the first outline point of the third shape, while the number of shapes
    // stays the same.
    EXPECT_NE(net[2].outline[0].y, lap[2].outline[0].y);
}

}  // namespace
}  // namespace bravik::testing

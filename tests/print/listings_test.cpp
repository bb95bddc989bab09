/*
 * Tests the text listings of a print run: the data listing of hull parameters and line points in
 * English and French, the offset table of one line, the development offsets of a panel, and the
 * plate tables for the transom, the maximum-beam station and the bow plate. Each test builds a
 * PrintBench, calls one listing routine and gathers the recorded text lines of the still-open
 * document with OpenLines. It then checks that given words, or the design's own values passed
 * through FormatNumber with an expected pattern, stand at given character columns via StandsAt.
 * Because expected numbers come from the design, the checks follow the hull rather than fixed
 * figures.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/number_pattern.h"
#include "export/developed_panel.h"
#include "geometry/plate_development.h"
#include "print/data_listing.h"
#include "print/offset_tables.h"
#include "print_fixture.h"

namespace bravik::testing {
namespace {

// The recorded lines of everything printed so far (document not ended).
std::vector<std::string> OpenLines(const RecordingPrinter& printer) {
    // Pages are flattened in order, so index 0 is the first line of the first page and back() is
    // the last line printed.
    std::vector<std::string> all;
    for (const auto& page : printer.OpenPages())
        for (auto& line : RecordingPrinter::TextLines(page)) all.push_back(line);
    return all;
}

// Returns the first line that has `text` at `column`, or null when there is none; the pointer aims
// into `lines` and is valid only while that vector lives.
const std::string* LineStarting(const std::vector<std::string>& lines, int column, const std::string& text) {
    for (const auto& line : lines)
        if (StandsAt(line, column, text)) return &line;
    return nullptr;
}

TEST(DataListing, EnglishLinesAndColumns) {
    PrintBench bench;
    const HullDesign& d = bench.d();
    PrintDataListing(bench.app, bench.printer);
    const auto lines = OpenLines(bench.printer);

    // The header carries the hull name "Test" and the fixed date that PrintBench installs as the
    // print date source.
    EXPECT_TRUE(StandsAt(lines.at(0), kListingLeft, "Bravik2005  - file Test -  dated: 13/12/2026  page 1"));
    EXPECT_EQ(lines.at(1), "");
    EXPECT_TRUE(StandsAt(lines.at(2), kListingLeft, "----------  Chine 1 equation parameters"));

    // Columns 44, 60 and 76 hold the three value fields of a listing row; the labels between them
    // start at column 60 here.
    const auto* fwd = LineStarting(lines, kListingLeft, "Forward  X^");
    ASSERT_NE(fwd, nullptr);
    EXPECT_TRUE(StandsAt(*fwd, 44, FormatNumber(d.powerFwd, " 0.0")));
    EXPECT_TRUE(StandsAt(*fwd, 60, "S factor "));
    EXPECT_TRUE(StandsAt(*fwd, 76, FormatNumber(d.sShapeFwd, " 0.0")));

    const auto* count = LineStarting(lines, kListingLeft, "Number of chine active");
    ASSERT_NE(count, nullptr);
    // The default hull has five active chines, matching its lastLine of 5.
    EXPECT_TRUE(StandsAt(*count, 44, " 5"));
    const auto* points = LineStarting(lines, kListingLeft, "Number of points per line = ");
    ASSERT_NE(points, nullptr);
    EXPECT_TRUE(StandsAt(*points, 44, " 80"));

    const auto* plank4 = LineStarting(lines, kListingLeft, "Plank  4");
    ASSERT_NE(plank4, nullptr);
    // The plank angles stop at plank 4, so the listing must have no "Plank  5" line.
    EXPECT_TRUE(StandsAt(*plank4, 44, FormatNumber(d.plankAngle(4), " 00.0") + " deg. "));
    EXPECT_EQ(LineStarting(lines, kListingLeft, "Plank  5"), nullptr);

    // Every line's five points, the sheer under its own title.
    const auto sheer = std::find_if(lines.begin(), lines.end(),
                                    [](const auto& l) { return StandsAt(l, kListingLeft, "----------  Shear line"); });
    ASSERT_NE(sheer, lines.end());
    // The sheer's title line doubles as the column header, with X, Y and Z over the three value
    // fields.
    EXPECT_TRUE(StandsAt(*sheer, 44, " X") && StandsAt(*sheer, 60, " Y") && StandsAt(*sheer, 76, " Z"));
    const std::string& stem = *(sheer + 1);
    EXPECT_TRUE(StandsAt(stem, kListingLeft, "Stem "));
    EXPECT_TRUE(StandsAt(stem, 44, FormatNumber(d.X(5, kBowPoint), " 0.000 ")));
    EXPECT_TRUE(StandsAt(stem, 60, FormatNumber(d.Y(5, kBowPoint), " 0.000 ")));
    EXPECT_TRUE(StandsAt(stem, 76, FormatNumber(d.Z(5, kBowPoint), " 0.000 ")));
    EXPECT_TRUE(StandsAt(*(sheer + 5), kListingLeft, "Transom "));
    EXPECT_NE(LineStarting(lines, kListingLeft, "----------  Chine  3"), nullptr);

    EXPECT_NE(LineStarting(lines, kListingLeft, "Chine  5"), nullptr);
    // The listing must close with the EOF marker as its very last line.
    EXPECT_TRUE(StandsAt(lines.back(), kListingLeft, "----- EOF ----- "));
}

TEST(DataListing, FrenchWording) {
    PrintBench bench(DefaultHull(), kFrench);
    PrintDataListing(bench.app, bench.printer);
    const auto lines = OpenLines(bench.printer);
    // The French run checks only that each wording appears somewhere at the listing's left column;
    // the streamed text names any that is missing.
    for (const char* text :
         {"Bravik2005  - fichier Test -  daté: 13/12/2026  page 1", "----------  équations du 1er bouchain ",
          "Avant    X^ ", "Angle d'avance de quille", "Nombre de bouchains actifs = ", "Bordé  1", "  Marotte ",
          "----------  Quille", "----------  Livet ", "----------  Bouchain  2", "Bau max ",
          "----------  inclinaisons / horizontal des plans de coupe des bouchains"})
        EXPECT_NE(LineStarting(lines, kListingLeft, text), nullptr) << text;
}

TEST(LineOffsets, EveryPointWithItsMarks) {
    PrintBench bench;
    const HullDesign& d = bench.d();
    PrintLineOffsets(bench.app, bench.printer, 0);
    const auto lines = OpenLines(bench.printer);
    EXPECT_TRUE(StandsAt(lines.at(0), 20, "Test  date: 13/12/2026   page 1"));
    EXPECT_TRUE(StandsAt(lines.at(2), 20, " ----- offsets : Line of the keel "));
    EXPECT_TRUE(StandsAt(lines.at(4), 32, "pt") && StandsAt(lines.at(4), 44, " X"));

    // 83 rows, wherever the page breaks.
    int found = 0;
    // Points 0 to kBowPoint inclusive; a row is matched on both its point number and its X value,
    // so a stray number elsewhere on the page does not count.
    for (int i = 0; i <= kBowPoint; ++i) {
        const std::string number = FormatNumber(i, "#0");
        for (const auto& l : lines) {
            if (!StandsAt(l, 32, number) || !StandsAt(l, 44, FormatNumber(d.X(0, i), "#0.0000"))) continue;
            ++found;
            EXPECT_TRUE(StandsAt(l, 60, FormatNumber(d.Y(0, i), "#0.0000")));
            EXPECT_TRUE(StandsAt(l, 76, FormatNumber(d.Z(0, i), "#0.0000")));
            // Column 20 carries a mark only on the transom point (0), the maximum-beam point
            // (midshipIndex) and the stem (kBowPoint).
            if (i == 0) {
                EXPECT_TRUE(StandsAt(l, 20, "Transom"));
            } else if (i == d.midshipIndex) {
                EXPECT_TRUE(StandsAt(l, 20, "Bmax"));
            } else if (i == kBowPoint) {
                EXPECT_TRUE(StandsAt(l, 20, "Stem"));
            }
            // The break counts each point at most once, so `found` equals the number of distinct
            // points that were located.
            break;
        }
    }
    // 83 found means every point from 0 to kBowPoint was printed, even across a page break.
    EXPECT_EQ(found, 83);
    EXPECT_TRUE(StandsAt(lines.back(), 20, "----- EOF ----- Line of the keel "));
}

TEST(DevelopmentOffsets, EdgeTitlesInBothLanguages) {
    // Each case pairs a language and panel number with the expected lower-edge title, upper-edge
    // title and closing line.
    const struct {
        std::int16_t language;
        int panel;
        std::string lower, upper, eof;
    } cases[] = {
        {kEnglish, 0, "Keel edge", "Chine 1 edge", "----- EOF ----- Development of bottom"},
        {kEnglish, 2, "Chine 2 egde", "Chine 3 edge", "----- EOF ----- Development of plank  2"},
        {kFrench, 0, "Coté quille", "Coté bouchain 1", "----- EOF ----- Développement du fond"},
        {kFrench, 2, "Coté bouchain 2", "Coté bouchain 3", "----- EOF ----- Développement du bordé  2"},
    };
    for (const auto& c : cases) {
        PrintBench bench(DefaultHull(), c.language);
        const PanelDevelopment dev = DevelopPanel(bench.d(), c.panel);
        // lastPoint is the index of the development's final row, which also carries the stem mark.
        const int N = dev.lastPoint;
        PrintDevelopmentOffsets(bench.app, bench.printer, c.panel, dev);
        const auto lines = OpenLines(bench.printer);
        EXPECT_TRUE(StandsAt(lines.at(0), 20, "Bravik2005  date: 13/12/2026   page 1"));
        EXPECT_TRUE(StandsAt(lines.at(4), 42, c.lower)) << lines.at(4);
        EXPECT_TRUE(StandsAt(lines.at(4), 72, c.upper)) << lines.at(4);
        EXPECT_TRUE(StandsAt(lines.back(), 20, c.eof)) << lines.back();

        // The last row carries the stem mark and its own point number.
        const auto last = std::find_if(lines.begin(), lines.end(), [&](const auto& l) {
            // The final row is found by its point number at column 32 together with its developed
            // lower X at column 40.
            return StandsAt(l, 32, FormatNumber(N, "#0")) && StandsAt(l, 40, FormatNumber(dev.devLowerX(N), "#0.0000"));
        });
        ASSERT_NE(last, lines.end());
        EXPECT_TRUE(StandsAt(*last, 20, c.language == kEnglish ? "Stem" : "Etrave")) << *last;
        EXPECT_TRUE(StandsAt(*last, 84, FormatNumber(dev.devUpperY(N), "#0.0000")));
        // The bottom develops 84 rows (0 to 83) while the planks develop 83 (0 to 82).
        EXPECT_EQ(N, c.panel == 0 ? 83 : 82);
    }
}

TEST(PlateTables, TransomRunsRoundTheSectionAndBowPlateOnlyForAPramBow) {
    // Runs once with the default hull and once with the pram-bow hull, which differ in whether a
    // bow plate table is printed.
    for (bool pram : {false, true}) {
        PrintBench bench(pram ? PramBowHull() : DefaultHull());
        HullDesign& d = bench.d();
        // Both plate developments are computed on the design before printing, so the transomDev
        // values checked below are filled.
        DevelopTransom(d);
        DevelopBowPlate(d);
        PrintPlateTables(bench.app, bench.printer);
        const auto lines = OpenLines(bench.printer);
        const auto transom = std::find_if(lines.begin(), lines.end(),
                                          [](const auto& l) { return StandsAt(l, 20, "----- Transom development"); });
        ASSERT_NE(transom, lines.end());
        // Column titles, then far side from the sheer down: chine 5 first, Y negative.
        EXPECT_TRUE(StandsAt(*(transom + 2), 20, " pt") && StandsAt(*(transom + 2), 40, " Y ") &&
                    StandsAt(*(transom + 2), 60, " Z "));
        // The first data row stands four lines below the transom title, after the column titles at
        // +2.
        const std::string& first = *(transom + 4);
        EXPECT_TRUE(StandsAt(first, 20, "Chine 5"));
        // The far side is listed with Y negated, taken from transomDev(2, 14), and Z from
        // transomDev(1, 14).
        EXPECT_TRUE(StandsAt(first, 40, FormatNumber(-d.transomDev(2, 14), "#0.0000")));
        EXPECT_TRUE(StandsAt(first, 60, FormatNumber(d.transomDev(1, 14), "#0.0000")));
        // 5 chines, 10 bottom points, the keel, 10 bottom points and 5 chines.
        const std::string& keel = *(transom + 4 + 5 + 10);
        EXPECT_TRUE(StandsAt(keel, 20, "Keel -----"));
        EXPECT_TRUE(StandsAt(*(transom + 4 + 31 - 1), 20, "Chine 5"));
        EXPECT_TRUE(StandsAt(*(transom + 4 + 31 + 1), 20, "----- EOF ----- Transom development"));

        const auto* station = LineStarting(lines, 20, "----- Maximum beam station  X=");
        ASSERT_NE(station, nullptr);
        // Exactly one maximum-beam station table is closed, whichever hull is printed.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const auto& l) { return StandsAt(l, 20, "----- EOF ----- Maximum beam station"); }),
                  1);
        EXPECT_EQ(LineStarting(lines, 20, "----- Bow plate development") != nullptr, pram);
        // The pram-bow hull adds one page for its bow plate, giving 4 pages against 3.
        EXPECT_EQ(bench.printer.OpenPages().size(), pram ? 4u : 3u);  // the first page stays blank
    }
}

}  // namespace
}  // namespace bravik::testing

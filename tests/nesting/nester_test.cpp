/*
 * Tests NestParts, which places parts on blanks of joined plywood sheets, and CheckLayout, which
 * rejects a broken layout with a message. ExpectSoundLayout checks each result from outside:
 * CheckLayout must pass, there must be one placement per part, and each thickness must use no
 * fewer sheets than its part area needs and no more than one blank per part would take. The cases
 * cover an exact fit, curved planks resting in each other, scarfed blanks for long parts, real
 * hull designs, refused input with its exact wording, and each kind of spoiled layout CheckLayout
 * must turn into an error.
 */
#include "nesting/nester.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "app/error.h"
#include "default_hull.h"
#include "nesting/layout_check.h"
#include "nesting_fixtures.h"

namespace bravik {
namespace {

using testing::RectanglePart;

// Adds up the sheets of every blank of this thickness; the comparison is exact, so the value asked
// for must equal the blank's thickness exactly.
int SheetsOf(const Layout& layout, double thickness) {
    int sheets = 0;
    for (const Blank& b : layout.blanks)
        if (b.thickness == thickness) sheets += b.sheets;
    return sheets;
}

// What every layout must satisfy, checked again here from the outside:
// each part once, on a blank of its thickness, and no more sheets than a
// builder would use laying every part on its own blank.
void ExpectSoundLayout(const std::vector<NestPart>& parts, const Layout& layout, const StockSettings& stock) {
    EXPECT_NO_THROW(CheckLayout(parts, layout, stock));
    // ASSERT stops the check here, before a wrong count is compared any further.
    ASSERT_EQ(layout.placements.size(), parts.size());
    std::map<double, double> area;
    std::map<double, int> separate;
    for (const NestPart& p : parts) {
        area[p.thickness] += OutlineArea(p.outline);
        // SheetsForLength gives the sheets a blank needs to hold a part this long, so the sum is
        // the sheet count of one blank per part.
        separate[p.thickness] += SheetsForLength(stock, p.thickness, PartSize(p).x);
    }
    for (const auto& [thickness, a] : area) {
        // Total part area over one sheet, rounded up: eight 1000 x 500 parts make 4e6 mm² against
        // 2e6 mm² a sheet, so at least 2.
        const int lower = static_cast<int>(std::ceil(a / (stock.sheetLength * stock.sheetWidth)));
        EXPECT_GE(SheetsOf(layout, thickness), lower) << thickness;
        EXPECT_LE(SheetsOf(layout, thickness), separate[thickness]) << thickness;
    }
}

// Eight 1000 x 500 rectangles tile two 2000 x 1000 sheets exactly, which needs a zero saw gap; the
// 9 mm part must go on a blank of its own thickness.
TEST(Nester, RectanglesThatFillTwoSheetsExactlyTakeTwoSheets) {
    StockSettings stock;
    stock.sheetLength = 2000;
    stock.sheetWidth = 1000;
    stock.gap = 0;
    stock.joint = JointKind::Butt;
    std::vector<NestPart> parts;
    for (int i = 0; i < 8; ++i) parts.push_back(RectanglePart("r" + std::to_string(i), 1000, 500, 6));
    parts.push_back(RectanglePart("thick", 300, 200, 9));
    const Layout layout = NestParts(parts, stock);
    ExpectSoundLayout(parts, layout, stock);
    EXPECT_EQ(SheetsOf(layout, 6), 2);
    EXPECT_EQ(SheetsOf(layout, 9), 1);
}

TEST(Nester, CurvedPlanksRestInEachOthersCurve) {
    // Four planks 2000 x 100 mm bent 200 mm: each one's box is 300 mm deep,
    // so side by side only two fit across a sheet 630 mm wide; resting in
    // each other's curve they take 300 + 3 * (100 + 6 / cos) mm, about 620.
    StockSettings stock;
    stock.sheetLength = 2100;
    stock.sheetWidth = 630;
    stock.joint = JointKind::Butt;
    std::vector<NestPart> parts;
    // Alternating sides gives mirrored neighbours, each bending the other way from the last.
    for (PartSide side : {PartSide::Port, PartSide::Starboard, PartSide::Port, PartSide::Starboard})
        parts.push_back(testing::ArcPart("p01", 2000, 100, 200, 6, side));
    const Layout layout = NestParts(parts, stock);
    ExpectSoundLayout(parts, layout, stock);
    // One sheet is only possible if the planks nest in each other's curve, since boxes side by
    // side would need two.
    EXPECT_EQ(SheetsOf(layout, 6), 1);
}

TEST(Nester, LongPartsGoOnBlanksOfJoinedSheets) {
    StockSettings stock;  // 2440 x 1220, scarf 8:1, gap 6
    std::vector<NestPart> parts = {RectanglePart("long", 5000, 300, 6),
                                   RectanglePart("long", 5000, 300, 6, PartSide::Starboard)};
    const Layout layout = NestParts(parts, stock);
    ExpectSoundLayout(parts, layout, stock);
    ASSERT_EQ(layout.blanks.size(), 1u);
    EXPECT_EQ(layout.blanks[0].sheets, 3);  // two sheets make 2 * 2440 - 48 = 4832 mm
    // Three sheets less two joints of 48 mm: 7320 - 96 = 7224 mm, room for a 5000 mm part.
    EXPECT_DOUBLE_EQ(layout.blanks[0].length, 3 * 2440 - 2 * 48);
}

TEST(Nester, DefaultHullNestsOnAFewSheetsPerThickness) {
    HullDesign d = testing::DefaultHull();
    d.plankThickness(0) = 0.009;
    for (int k = 1; k < d.lastLine; ++k) d.plankThickness(k) = 0.006;
    d.transomThickness = 0.012;
    const std::vector<NestPart> parts = CollectNestParts(d, {});
    // Design thicknesses are in metres: 9 mm bottom, 6 mm planks, 12 mm transom.
    StockSettings stock;  // the default transom, 1233 mm high, needs wider sheets than 1220
    stock.sheetLength = 3050;
    stock.sheetWidth = 1525;
    const Layout layout = NestParts(parts, stock);
    ExpectSoundLayout(parts, layout, stock);
}

TEST(Nester, LapStrakeDesignNests) {
    HullDesign d = testing::PramBowHull();
    d.plankThickness(0) = 0.006;
    for (int k = 1; k < d.lastLine; ++k) d.plankThickness(k) = 0.006;
    d.transomThickness = d.bowPlateThickness = 0.009;
    for (int j = 1; j <= d.lastLine; ++j)
        for (int i = 0; i <= 90; ++i) d.lapWidth(j, i) = 0.018;
    PartsChoice choice;
    choice.lapStrake = true;
    choice.decks = DeckChoice::None;
    const std::vector<NestPart> parts = CollectNestParts(d, choice);
    StockSettings stock;
    stock.sheetLength = 3050;
    stock.sheetWidth = 1525;
    // Butt joints, so joining sheets takes no length for a scarf.
    stock.joint = JointKind::Butt;
    const Layout layout = NestParts(parts, stock);
    ExpectSoundLayout(parts, layout, stock);
}

// Each case must throw a BravikError with exactly its message; a call that returns fails the test
// as accepted.
TEST(Nester, RefusesWhatCannotWork) {
    const std::vector<NestPart> wide = {RectanglePart("wide", 1000, 1300, 6)};
    const std::vector<NestPart> small = {RectanglePart("small", 1000, 300, 6)};
    const std::vector<NestPart> thick = {RectanglePart("thick", 1000, 300, 200)};
    std::vector<NestPart> broken = {RectanglePart("p02", 1000, 300, 6)};
    // A NaN in the outline stands for a development with no finite shape.
    broken[0].outline[2].y = std::nan("");
    StockSettings badGap;
    badGap.gap = -1;
    StockSettings badRatio;
    // A scarf ratio of 0 is outside the allowed 1 to 50.
    badRatio.scarfRatio = 0;
    StockSettings badSheet;
    badSheet.sheetWidth = 0;
    struct Case {
        const std::vector<NestPart>& parts;
        StockSettings stock;
        const char* message;
    } cases[] = {
        {wide, {}, "wide port (1000 x 1300 mm) is wider than the sheet, 1220 mm."},
        {broken, {}, "p02 port cannot be nested: its development has no finite shape. Correct the hull's lines."},
        {small, badGap, "Saw gap -1 mm cannot be used: it must be 0 to a quarter of the sheet width."},
        {small, badRatio, "Scarf ratio 0 cannot be used: it must be 1 to 50."},
        {small, badSheet, "Sheet size 2440 x 0 mm cannot be used: each side must be 100 to 20000 mm."},
        {thick,
         {},
         "A scarf of 8 to 1 in 200 mm plywood takes 1600 mm from each joint: too much for sheets 2440 mm long."},
    };
    for (const Case& c : cases) {
        try {
            // An empty stock in a case takes the defaults: 2440 x 1220 sheets, scarf 8:1.
            NestParts(c.parts, c.stock);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const BravikError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // A 30000 mm part is only checked for the type of the exception, not its message.
    std::vector<NestPart> tooLong = {RectanglePart("keel", 30000, 100, 6)};
    EXPECT_THROW(NestParts(tooLong, {}), BravikError);
}

TEST(LayoutCheck, TurnsEveryKindOfBadLayoutIntoAnError) {
    StockSettings stock;
    stock.gap = 6;
    const std::vector<NestPart> parts = {RectanglePart("a", 1000, 300, 6), RectanglePart("b", 1000, 300, 6),
                                         RectanglePart("c", 500, 200, 9)};
    // Blanks read as thickness, sheets and length; placements as part, blank, turned and offset.
    // Turned, b spans x 1000 to 2000 and y 306 to 606, 6 mm above a.
    Layout good;
    good.blanks = {{6, 1, 2440}, {9, 1, 2440}};
    good.placements = {{0, 0, false, {0, 0}}, {1, 0, true, {2000, 606}}, {2, 1, false, {10, 10}}};
    // The good layout must pass, or every spoiled case below would prove nothing.
    ASSERT_NO_THROW(CheckLayout(parts, good, stock));

    struct Case {
        const char* what;
        void (*spoil)(Layout&);
        const char* message;
    } cases[] = {
        {"closer than the gap", [](Layout& l) { l.placements[1].offset.y = 605; },
         "Nesting fault: a port and b port are 5.000 mm apart, closer than the saw gap of 6.000 mm."},
        {"overlap",
         [](Layout& l) {
             // Turned from this offset, b spans x 500 to 1500 and y 100 to 400, over a.
             l.placements[1].offset = {1500, 400};
         },
         "Nesting fault: a port and b port overlap."},
        {"inside another",
         [](Layout& l) {
             // Moves c, 9 mm thick, onto blank 0, the 6 mm one.
             l.placements[2] = {2, 0, false, {100, 50}};
         },
         "Nesting fault: c port (9.000 mm) lies on a blank 6.000 mm thick."},
        {"off the sheet", [](Layout& l) { l.placements[2].offset.y = 1100; },
         "Nesting fault: c port crosses the edge of its blank."},
        {"placed twice", [](Layout& l) { l.placements.push_back(l.placements[2]); },
         "Nesting fault: c port is placed 2 times instead of once."},
        {"missing", [](Layout& l) { l.placements.pop_back(); },
         "Nesting fault: c port is placed 0 times instead of once."},
        {"blank too short", [](Layout& l) { l.blanks[0].length = 3000; },
         "Nesting fault: a blank of 1 sheets is 3000.000 mm long."},
    };
    for (const Case& c : cases) {
        // Each case spoils its own copy, so the faults never add up from one case to the next.
        Layout bad = good;
        c.spoil(bad);
        try {
            CheckLayout(parts, bad, stock);
            ADD_FAILURE() << "accepted: " << c.what;
        } catch (const BravikError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
    }

    // A part lying wholly inside a larger one on the same blank.
    std::vector<NestPart> nested = {RectanglePart("big", 1000, 800, 6), RectanglePart("tiny", 100, 100, 6)};
    Layout inside;
    inside.blanks = {{6, 1, 2440}};
    inside.placements = {{0, 0, false, {0, 0}}, {1, 0, false, {300, 300}}};
    // The tiny part's edges cross none of the big part's, so this must be caught as lying inside,
    // not as edges overlapping.
    EXPECT_THROW(CheckLayout(nested, inside, stock), BravikError);
}

}  // namespace
}  // namespace bravik

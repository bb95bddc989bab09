/*
 * Tests the Draw station command on a freshly drawn default board: a position typed into Text1 is
 * snapped to the nearest hull point, written back as text, and the section at that point is drawn
 * folding towards the middle of the hull. Every case builds its own board with NewBoard and
 * DrawnAt(1) before typing, so no station or drawing carries over from one case to the next.
 */
#include <gtest/gtest.h>

#include "app/number_text.h"
#include "drawing/view_placement.h"
#include "drawing_fixture.h"

namespace bravik {
namespace {

using testing::NewBoard;
using Kind = RecordingSurface::Kind;

// Point 1 sits at X = 0, so the index is 1 plus the rounded X / 0.075, kept within 1 to 81. For
// example, 2.5 / 0.075 = 33.3 gives 34, and 3 / 0.075 = 40 gives 41. Empty, unreadable and
// negative text all land on point 1, and 99 lands on 81. A comma reads the same as a point.
TEST(StationView, TypedPositionSnapsToTheNearestPoint) {
    struct Case {
        const char* typed;
        int index;
    };
    // The default hull's regular points are 6/80 = 0.075 m apart from X = 0.
    for (const Case& c : {Case{"", 1}, Case{"abc", 1}, Case{"-2", 1}, Case{"2,5", 34}, Case{"2.5", 34}, Case{"3", 41},
                          Case{"5.99", 81}, Case{"99", 81}}) {
        SCOPED_TRACE(c.typed);
        auto t = NewBoard();
        t->DrawnAt(1);
        t->board.Text1.text = c.typed;
        t->board.DessCouple_Click();
        EXPECT_EQ(t->d().stationIndex, c.index);
        // The box is rewritten with the X of the point it snapped to, not with the typed text.
        EXPECT_EQ(t->board.Text1.text, PlainNumberText(t->d().X(0, c.index)));
        EXPECT_EQ(t->ui.pointer, MousePointer::Default);
    }
    auto t = NewBoard();
    t->DrawnAt(1);
    t->board.Text1.text = "2,5";
    t->board.DessCouple_Click();
    // stationX keeps the typed 2.5 while the box shows the snapped point, 33 × 0.075 = 2.475, with
    // a leading space.
    EXPECT_DOUBLE_EQ(t->d().stationX, 2.5);
    EXPECT_EQ(t->board.Text1.text, " 2.475");
}

// The section stands at its station and folds towards the middle of the
// hull: forward for the aft half (up to point 40), aft for the others.
TEST(StationView, SectionIsDrawnTowardsTheMiddleOfTheHull) {
    for (int index : {40, 41}) {
        SCOPED_TRACE(index);
        auto t = NewBoard();
        t->DrawnAt(1);
        const HullDesign& d = t->d();
        const ViewMapping v{d};
        const auto before = t->plan1.Drawn().size();
        t->board.Text1.text = PlainNumberText(d.X(0, index));
        t->board.DessCouple_Click();
        ASSERT_EQ(d.stationIndex, index);

        const auto& all = t->plan1.Drawn();
        const double stationX = v.ScreenX(d.sectionX(index, 0));
        const int top = d.lastLine + 9;
        // The outline has one segment between each pair of its top + 1 section points, so top
        // segments, then one closing segment and one centre line.
        ASSERT_EQ(all.size() - before, static_cast<std::size_t>(top + 1 + 1));  // outline, closing, centre line
        double furthest = 0;
        for (std::size_t i = before; i < before + top; ++i) {
            EXPECT_EQ(all[i].kind, Kind::Segment);
            EXPECT_EQ(all[i].pen.colour, LineColour(d, 4));
            // Points up to 40 should fold towards larger screen X and the others towards smaller,
            // so the sign turns both into a positive reach.
            furthest = std::max(furthest, (all[i].x2 - stationX) * (index <= 40 ? 1 : -1));
        }
        EXPECT_GT(furthest, 0.5 * d.halfMaxBeam(1) * d.viewScale);
        const auto& centre = all.back();
        EXPECT_EQ(centre.pen.style, LineStyle::DashDot);
        EXPECT_NEAR(centre.x1, stationX, 1e-9);
        // The centre line spans the section depth converted to twips, plus 200 twips.
        EXPECT_NEAR(centre.y2 - centre.y1, (d.sectionZ(index, 0) - d.sectionZ(index, top)) * d.viewScaleZ + 200, 1e-9);
    }
}

}  // namespace
}  // namespace bravik

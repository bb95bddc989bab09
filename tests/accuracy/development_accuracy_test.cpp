// The report over whole designs: the default hull's panels lie on the hull as
// cut; a hull drawn with a twisted plank does not.

#include <gtest/gtest.h>

#include <cmath>

#include "accuracy/development_accuracy.h"
#include "default_hull.h"

namespace bravik {
namespace {

TEST(DevelopmentAccuracy, DefaultHullPanelsAreTrue) {
    const HullDesign d = testing::DefaultHull();
    const DevelopmentAccuracy report = MeasureDevelopmentAccuracy(d);

    // bottom, planks 1..4, decks 1..5, transom; no bow plate on a pointed bow
    ASSERT_EQ(report.panels.size(), 11u);
    EXPECT_EQ(report.panels[0].name, "bottom");
    EXPECT_EQ(report.panels[4].name, "plank 4");
    EXPECT_EQ(report.panels[5].name, "deck 1");
    EXPECT_EQ(report.panels[10].name, "transom");
    for (const PanelAccuracy& p : report.panels) {
        EXPECT_EQ(p.verdict, Verdict::Fair) << p.name;
        if (p.kind == PanelKind::Strip) {
            // Every free diagonal true to well under a thousandth of a millimetre,
            // every kept length to the last digits.
            EXPECT_LT(std::abs(p.worstMm), 0.001) << p.name;
            EXPECT_LT(p.keptLengthErrorMm, 1e-6) << p.name;
            EXPECT_EQ(p.rows.size(), p.line == 0 ? 83u : 82u) << p.name;
            EXPECT_NEAR(p.flatArea, p.trueArea, 1e-5) << p.name;
            EXPECT_TRUE(p.bent) << p.name;
        }
        if (p.kind == PanelKind::Deck) {
            EXPECT_LT(std::abs(p.worstMm), 1e-6) << p.name;
            EXPECT_NEAR(p.flatLength, p.trueLength, 1e-9) << p.name;
        }
    }
    // The transom turns in above line 4: two flat parts meeting at a fold.
    const PanelAccuracy& transom = report.panels[10];
    EXPECT_GT(std::abs(transom.worstMm), 10);
    EXPECT_EQ(transom.tightest.pointIndex, 13);
}

}  // namespace
}  // namespace bravik

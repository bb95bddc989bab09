// Verdict thresholds at their edges.

#include <gtest/gtest.h>

#include "accuracy/panel_verdict.h"

namespace bravik {
namespace {

TEST(PanelVerdict, ThresholdsAtTheirEdges) {
    const AccuracyThresholds t;  // 2 mm / 1 per mille fair, 10 mm / 5 per mille not developable
    const struct {
        double mm, perMille, radius, allowed;
        Verdict expected;
    } cases[] = {
        {0, 0, 0, 0, Verdict::Fair},          // flat panel, no thickness
        {2.0, 1.0, 1, 0.5, Verdict::Fair},    // both limits reached, not passed
        {-2.0, -1.0, 1, 0.5, Verdict::Fair},  // the size counts, not the sign
        {2.0001, 0.5, 1, 0.5, Verdict::Forced},
        {1.0, 1.0001, 1, 0.5, Verdict::Forced},
        {10.0, 5.0, 1, 0.5, Verdict::Forced},
        {10.0001, 1.0, 1, 0.5, Verdict::NotDevelopable},
        {1.0, -5.0001, 1, 0.5, Verdict::NotDevelopable},
        {0.5, 0.5, 0.5, 0.5, Verdict::Fair},  // exactly the allowed radius
        {0.5, 0.5, 0.4999, 0.5, Verdict::TooTightToBend},
        {5.0, 0.5, 0.4999, 0.5, Verdict::TooTightToBend},   // tight beats forced
        {20.0, 0.5, 0.4999, 0.5, Verdict::NotDevelopable},  // but not "cannot be cut at all"
        {0.5, 0.5, 0.01, 0, Verdict::Fair},                 // no thickness: no allowance to break
    };
    for (const auto& c : cases)
        EXPECT_EQ(JudgePanel(c.mm, c.perMille, c.radius, c.allowed, t), c.expected)
            << c.mm << " mm " << c.perMille << " per mille r " << c.radius << " allowed " << c.allowed;

    const AccuracyThresholds strict{0.5, 0.2, 1, 0.5};
    EXPECT_EQ(JudgePanel(0.6, 0.1, 1, 0, strict), Verdict::Forced);
    EXPECT_EQ(JudgePanel(1.1, 0.1, 1, 0, strict), Verdict::NotDevelopable);
}

}  // namespace
}  // namespace bravik

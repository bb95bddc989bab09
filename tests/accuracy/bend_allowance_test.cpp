// The allowed bending radius: the built-in rule and tables the user writes.

#include <gtest/gtest.h>

#include "accuracy/bend_allowance.h"
#include "app/error.h"

namespace bravik {
namespace {

// Without a table the radius is 100 times the thickness along the grain and 150 times across it: 6
// mm gives 0.6 m and 0.9 m, and zero thickness gives zero.
TEST(BendAllowance, BuiltInRuleIsAMultipleOfTheThickness) {
    const BendAllowance rule;
    EXPECT_DOUBLE_EQ(rule.AllowedRadius(0.006, BendDirection::AlongGrain), 0.6);
    EXPECT_DOUBLE_EQ(rule.AllowedRadius(0.006, BendDirection::AcrossGrain), 0.9);
    EXPECT_EQ(rule.AllowedRadius(0, BendDirection::AlongGrain), 0);  // thickness not given
}

TEST(BendAllowance, TableInterpolatesBetweenRowsAndScalesBeyondThem) {
    // Rows are in millimetres, `#` starts a comment, blank lines are skipped and commas may
    // separate values. At 5 mm, halfway between rows, the radius along is (300 + 600) / 2 = 450
    // mm; outside the rows the nearest row's ratio is scaled, e.g. 12 mm × 900 / 6 = 1800 mm.
    const BendAllowance t = BendAllowance::Parse("# mm: thickness along across\n4 300 500\n\n6, 600, 900  # six\n");
    ASSERT_EQ(t.Rows().size(), 2u);
    EXPECT_NEAR(t.AllowedRadius(0.005, BendDirection::AlongGrain), 0.45, 1e-12);
    EXPECT_NEAR(t.AllowedRadius(0.005, BendDirection::AcrossGrain), 0.7, 1e-12);
    EXPECT_NEAR(t.AllowedRadius(0.002, BendDirection::AlongGrain), 0.15, 1e-12);  // 4 mm's ratio
    EXPECT_NEAR(t.AllowedRadius(0.012, BendDirection::AcrossGrain), 1.8, 1e-12);  // 6 mm's ratio
    EXPECT_NEAR(t.AllowedRadius(0.006, BendDirection::AlongGrain), 0.6, 1e-12);
}

TEST(BendAllowance, BadTablesAreRefusedNamingTheLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "no rows"},
        {"# only a comment\n", "no rows"},
        {"6 600\n", "line 1"},
        {"6 600 900\n4 300 x\n", "line 2"},
        {"6 600 900\n6 700 950\n", "increase"},
        {"6 -600 900\n", "positive"},
        {"6 nan 900\n", "positive"},
        {"6 1e999 900\n", "positive"},
    };
    // Each text must throw a BravikError whose message contains its fragment; a text that parses
    // is reported as a failure.
    for (const auto& c : cases) {
        try {
            BendAllowance::Parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const BravikError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << " -> " << e.what();
        }
    }
    // Reading a file that does not exist throws as well.
    EXPECT_THROW(BendAllowance::Read("/nonexistent/bend.txt"), BravikError);
}

}  // namespace
}  // namespace bravik

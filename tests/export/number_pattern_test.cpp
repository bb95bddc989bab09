/*
 * Checks FormatNumber and FormatLocaleNumber against pattern strings by comparing exact output
 * text. A pattern may hold two sections split by ';', one for values of each sign, or one section
 * whose minus sign goes in front of the digits. Zeros are required digits and '#' marks optional
 * decimals. Ties at the last written decimal round away from zero. Non-finite values print as
 * zero. Only the locale variant reads the decimal separator set through ScopedDecimalSeparator.
 */
#include "app/number_pattern.h"

#include <gtest/gtest.h>

#include "app/number_text.h"
#include "decimal_separator.h"

namespace bravik {
namespace {

// One table row: the value, the pattern it is written with, and the exact text expected, blanks
// included.
struct PatternCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(NumberPattern, WritesEveryPatternTheFilesAndPrintsUse) {
    // Rows worth tracing: {123, " 00 ", " 123 "} shows that integer digits beyond the pattern's
    // zeros are still written, and {-0.4, "0", "-0"} shows that a negative value rounding to zero
    // keeps its minus sign in a one-section pattern.
    const PatternCase cases[] = {
        // Two sections: the sign is the section's own text.
        {0.0, " +0.##0 ; -0.##0 ", " +0.000 "},
        {-0.25, " +0.##0 ; -0.##0 ", " -0.250 "},
        {1.23456, " +0.##0 ; -0.##0 ", " +1.235 "},
        {-0.00001, " +0.##0 ; -0.##0 ", " -0.000 "},
        {12.5, " +0.##0 ; -0.##0 ", " +12.500 "},
        // One section with a leading blank: the minus sits before the digits.
        {1.5, " 0.##0 ", " 1.500 "},
        {-1.5, " 0.##0 ", " -1.500 "},
        {0.0, " 0.000 ", " 0.000 "},
        {-0.1234, " 0.000 ", " -0.123 "},
        {5, " 00 ", " 05 "},
        {83, " 00 ", " 83 "},
        {123, " 00 ", " 123 "},
        // Optional decimals.
        {1.5, "0.0##", "1.5"},
        {1.25, "0.0##", "1.25"},
        {1.2346, "0.0##", "1.235"},
        {2, "0.0##", "2.0"},
        {-0.05, "0.0##", "-0.05"},
        {0.12345, "#0.0000", "0.1235"},
        {-3.14159, "#0.0000", "-3.1416"},
        {7, "#0", "7"},
        {0, "#0", "0"},
        {2.5, "#0", "3"},
        {1.0006, "0.000", "1.001"},
        {0.95, "0.0", "0.9"},  // 0.95 lies just below the halfway point in binary
        {0.96, "0.0", "1.0"},
        {9.96, "0.0", "10.0"},
        {7, "00", "07"},
        {-7, "00", "-07"},
        {41, "0", "41"},
        {-0.4, "0", "-0"},
        {1234567.891, "0.000", "1234567.891"},
    };
    // The failure message names the value and the pattern, so a failing row can be found in the
    // table.
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " with \"" << c.pattern << '"';
}

TEST(NumberPattern, ExactHalfwayRoundsAwayFromZero) {
    // Binary-exact halves: a tie at the last written decimal.
    EXPECT_EQ(FormatNumber(0.0625, "0.000"), "0.063");
    EXPECT_EQ(FormatNumber(-0.0625, "0.000"), "-0.063");
    EXPECT_EQ(FormatNumber(0.5, "0"), "1");
    EXPECT_EQ(FormatNumber(2.5, "0"), "3");
    EXPECT_EQ(FormatNumber(-2.5, "0"), "-3");
    EXPECT_EQ(FormatNumber(0.125, "0.00"), "0.13");
    EXPECT_EQ(FormatNumber(1.03125, "0.0000"), "1.0313");
    // Values whose binary form lies just below a decimal half stay below it.
    EXPECT_EQ(FormatNumber(1.0005 - 1e-15, "0.000"), "1.000");
    EXPECT_EQ(FormatNumber(0.15, "0.0"), "0.1");  // 0.1499999999999999944...
    EXPECT_EQ(FormatNumber(0.35, "0.0"), "0.3");  // 0.3499999999999999778...
    // Unlike 0.15 and 0.35, the stored double lies above the half, so it rounds up.
    EXPECT_EQ(FormatNumber(0.45, "0.0"), "0.5");  // 0.4500000000000000111...
}

TEST(NumberPattern, NonFiniteValuesAreWrittenAsZero) {
    // NaN is written as zero and keeps the pattern's leading and trailing blanks; infinity keeps
    // the pattern's minimum of one required decimal.
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), " 0.000 "), " 0.000 ");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "0.0##"), "0.0");
    // 1e300 is finite and is written out in full with no exponent: a 1 followed by 300 zeros makes
    // 301 characters.
    EXPECT_EQ(FormatNumber(1e300, "0").size(), 301u);
}

TEST(NumberPattern, LocaleVariantUsesTheUsersSeparator) {
    {
        // Sets ',' as the user's separator until the end of this block; only FormatLocaleNumber
        // picks it up.
        testing::ScopedDecimalSeparator comma(',');
        EXPECT_EQ(FormatLocaleNumber(-0.25, " +0.##0 ; -0.##0 "), " -0,250 ");
        EXPECT_EQ(FormatNumber(-0.25, " +0.##0 ; -0.##0 "), " -0.250 ");
    }
    // Once the scope ends the separator is '.' again, so the locale variant matches FormatNumber.
    EXPECT_EQ(FormatLocaleNumber(-0.25, " +0.##0 ; -0.##0 "), " -0.250 ");
}

}  // namespace
}  // namespace bravik

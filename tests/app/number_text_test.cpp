/*
 * Checks the rules for turning numbers into text and back. NormaliseNumberText turns commas into
 * points and drops blanks. PlainNumberText writes a blank before non-negative values and no
 * leading zero. LenientNumber reads the leading number and gives 0 when there is none or it is not
 * finite. RoundHalfEven sends ties to the even neighbour, and the locale separator can be replaced
 * for the length of a scope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/number_text.h"
#include "decimal_separator.h"

namespace bravik {
namespace {

TEST(NormaliseNumberText, CommasBecomePointsAndBlanksDrop) {
    EXPECT_EQ(NormaliseNumberText("1,25"), "1.25");
    EXPECT_EQ(NormaliseNumberText(" 1 .25 "), "1.25");
    EXPECT_EQ(NormaliseNumberText("a,b c"), "a.bc");
    // Whichever separator or spacing is typed, the normalised text reads as the same value.
    for (const char* typed : {"1,25", "1.25", "1 .25"})
        EXPECT_EQ(LenientNumber(NormaliseNumberText(typed)), 1.25) << typed;
}

// Plain form keeps up to 15 significant digits, so 1.2000000000000002 shows as 1.2 and
// 123456789012345 still fits. 1e15 and 1.5e-7 switch to an E exponent of at least two digits,
// while .00001 stays plain.
TEST(PlainNumberText, WritesAsTheProjectFileExpects) {
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {3.797144649618416, " 3.79714464961842"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {6, " 6"},
        {0, " 0"},
        {-25, "-25"},
        {0.1, " .1"},
        {-0.201928733586521, "-.201928733586521"},
        {1.2000000000000002, " 1.2"},
        {0.30000000000000004, " .3"},
        {123456789012345.0, " 123456789012345"},
        {1e15, " 1E+15"},
        {0.0001, " .0001"},
        {0.00001, " .00001"},
        {1.5e-7, " 1.5E-07"},
        {-2.5e-17, "-2.5E-17"},
        {100, " 100"},
        {1050.5, " 1050.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainNumberText(c.x), c.text) << c.x;
}

// Writing with 15 digits and reading back keeps the value to a relative 1e-14.
TEST(PlainNumberText, ReadsBackToFifteenDigits) {
    for (double x : {3.797144649618416, -0.201928733586521, 1e-9, 12345.678901234567, -7.5e20}) {
        const double back = LenientNumber(PlainNumberText(x));
        EXPECT_NEAR(back, x, std::abs(x) * 1e-14) << x;
    }
}

// The second argument is the digit count: 6.099999904632568 rounded to 7 digits is 6.1.
TEST(PlainNumberText, FewerDigits) {
    EXPECT_EQ(PlainNumberText(6.099999904632568, 7), " 6.1");
    EXPECT_EQ(PlainNumberText(0.0060999999, 7), " .0061");
}

// Blanks inside are dropped, so "1 2" is 12. Reading stops at the first character that cannot
// continue the number: "1.2.3" is 1.2 and "0x10" stops at the x. An exponent with no digits is
// ignored, and values that overflow, underflow or are not finite read as 0.
TEST(LenientNumber, ReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},        {"abc", 0},    {"  2.5m", 2.5}, {"-.5", -0.5},   {"+3", 3},    {"1 2", 12},
        {"1.2.3", 1.2}, {"5.", 5},     {"1e3", 1000},   {"1E-2x", 0.01}, {"2e", 2},    {"2e+", 2},
        {".", 0},       {"-", 0},      {"e5", 0},       {"nan", 0},      {"inf", 0},   {"-infinity", 0},
        {"1e999", 0},   {"-1e999", 0}, {"1e-999", 0},   {"0x10", 0},     {"\t7\n", 7},
    };
    for (const auto& c : cases) EXPECT_EQ(LenientNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(RoundHalfEven, TiesGoToEven) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(12.4), 12);
    EXPECT_EQ(RoundHalfEven(12.6), 13);
}

TEST(LocaleSeparator, IsInjectable) {
    {
        // The comma holds only inside this block; the check after it expects the point back.
        testing::ScopedDecimalSeparator comma(',');
        EXPECT_EQ(WithLocaleSeparator("1.25"), "1,25");
    }
    EXPECT_EQ(LocaleDecimalSeparator(), '.') << "put back when the scope ends";
    EXPECT_EQ(WithLocaleSeparator("1.25"), "1.25");
}

}  // namespace
}  // namespace bravik

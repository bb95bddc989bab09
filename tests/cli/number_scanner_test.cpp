/*
 * ScanNumber is the strict reader for typed numbers. It accepts a comma as decimal point, blanks
 * inside, a sign and an exponent. It throws BravikError with the field's name in the message for
 * text that is malformed, trails letters, overflows, or is as long as 65 characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/error.h"
#include "cli/number_scanner.h"

namespace bravik::cli {
namespace {

TEST(ScanNumber, ReadsWhatAPersonTypes) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"12", 12}, {"-1,5", -1.5}, {".5e3", 500}, {"+3", 3}, {"4.", 4}, {"1 000", 1000}, {"2E-3", 0.002}};
    // The field name "X" only shows in messages, so it does not matter here.
    for (const auto& c : cases) EXPECT_EQ(ScanNumber(c.text, "X"), c.value) << c.text;
}

TEST(ScanNumber, RefusesMalformedLongAndHugeNumbersByName) {
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"", "DX is not a number"},
        {"abc", "DX is not a number"},
        {"1e", "DX is not a number"},
        {"1.2.3", "DX is not a number"},
        {"--1", "DX is not a number"},
        {"7m", "DX is not a number"},
        {".", "DX is not a number"},
        {"1e999", "DX is out of range"},
        {std::string(65, '1'), "DX is too long for a number"},
        {std::string(25000, '1'), "DX is too long for a number"},
    };
    // Every case must throw; a normal return is recorded as a failure with the accepted text.
    for (const auto& c : cases) {
        try {
            ScanNumber(c.text, "DX");
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const BravikError& e) {
            // Only the part of the message after the field name is fixed, so the check searches
            // for it.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace bravik::cli

#include "files/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace bravik {
namespace {

// Bytes 0x80..0x9F that Windows-1252 leaves unused.
bool Unused(int b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

TEST(CodePage, EveryUsedByteSurvivesTheRoundTrip) {
    std::string bytes;
    for (int b = 1; b <= 0xFF; ++b)
        if (!Unused(b)) bytes += static_cast<char>(b);
    const std::string utf8 = FromWindows1252(bytes);
    EXPECT_EQ(ToWindows1252(utf8), bytes);
    EXPECT_EQ(FromWindows1252(ToWindows1252(utf8)), utf8);
}

TEST(CodePage, KnownCharacters) {
    EXPECT_EQ(ToWindows1252("Épaisseur à 5 € – “clin”"), "\xC9paisseur \xE0 5 \x80 \x96 \x93\x63lin\x94");
    EXPECT_EQ(FromWindows1252("\xC9trave \x80\x9F"), "Étrave €Ÿ");
    EXPECT_EQ(FromWindows1252("a\x81z"), "a?z") << "an unused byte reads as a question mark";
}

TEST(CodePage, WhatTheCodePageCannotHoldBecomesAQuestionMark) {
    const struct {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"Łódź", "?\xF3\x64?"},        // Polish letters outside the code page
        {"hull ⛵ one", "hull ? one"},  // three-byte character outside it
        {"x😀y", "x?y"},                // four-byte character
        {"a\x80z", "a?z"},             // stray continuation byte
        {"a\xC3z", "a?z"},             // lead byte followed by no continuation
        {"a\xFFz", "a?z"},             // byte that never starts UTF-8
        {"end\xE2\x82", "end?"},       // sequence cut off by the end of the text
        {"\xC0\xAF", "?"},             // overlong form of '/'
        {"\xE0\x80\xBA", "?"},         // overlong form of ':'
        {"\xED\xA0\x80", "?"},         // UTF-16 surrogate
        {"\xF4\x90\x80\x80", "?"},     // beyond U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(ToWindows1252(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
}  // namespace bravik

/*
 * Converts numbers to and from text without using the C++ locale. Parsing either turns commas into
 * points or reads digits with blanks between them. Printing gives up to 15 significant digits with
 * a blank or '-' in front. The locale variants then swap the point for a decimal separator held in
 * one process-wide variable, which SetLocaleDecimalSeparator changes for every later call.
 */
#include "app/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace bravik {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Process-wide and '.' until SetLocaleDecimalSeparator is called; WithLocaleSeparator and
// LocaleDecimalSeparator both read it.
char g_decimalSeparator = '.';

}  // namespace

// Every comma becomes a point and every space is dropped, so "1 234,5" gives "1234.5"; tabs and
// other characters pass through unchanged.
std::string NormaliseNumberText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == ',')
            out += '.';
        else if (c != ' ')
            out += c;
    }
    return out;
}

std::string PlainNumberText(double x, int digits) {
    // x != x holds only for NaN, which prints as zero; the infinities print as the largest
    // double's text with their sign.
    if (!std::isfinite(x)) return x != x ? " 0" : (x > 0 ? " 1.79769313486232E+308" : "-1.79769313486232E+308");
    if (x == 0) return " 0";

    // Round to `digits` significant digits: d.ddd...e±XX.
    char buf[64];
    // "%.*e" does the rounding to `digits` significant digits. For example, 0.00125 with 15 digits
    // gives "1.25000000000000e-03": the mantissa below becomes "125" once trailing zeros are
    // stripped, and exp10 is -3.
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, x);
    std::string s(buf);
    const bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    const auto ePos = s.find('e');
    const int exp10 = std::atoi(s.c_str() + ePos + 1);
    std::string mantissa;  // the significant digits, no point
    for (std::size_t i = 0; i < ePos; ++i)
        if (IsDigit(s[i])) mantissa += s[i];
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

    std::string body;
    // Exponent form is used for large and very small values, e.g. 1e20 with 15 digits gives "
    // 1E+20". Otherwise 0.00125 takes the next branch: two zeros after the point, giving " .00125"
    // with no leading zero.
    if (exp10 >= digits || exp10 < -5) {
        body = mantissa.substr(0, 1);
        if (mantissa.size() > 1) body += "." + mantissa.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
        body += e;
    } else if (exp10 < 0) {
        const int zeros = -exp10 - 1;
        body = "." + std::string(static_cast<std::size_t>(zeros), '0') + mantissa;
    } else {
        const int beforePoint = exp10 + 1;
        const auto intDigits = static_cast<std::size_t>(beforePoint);
        // For 1234.5, exp10 is 3, so four integer digits are taken from "12345" and the result is
        // "1234.5". For 1200, the mantissa "12" is padded with zeros to "1200".
        if (mantissa.size() <= intDigits) {
            body = mantissa + std::string(intDigits - mantissa.size(), '0');
        } else {
            body = mantissa.substr(0, intDigits) + "." + mantissa.substr(intDigits);
        }
    }
    return (negative ? "-" : " ") + body;
}

double RoundToDigits(double x, int digits) {
    if (!std::isfinite(x) || x == 0) return x;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, x);
    // The value is round-tripped through the same "%.*e" text as PlainNumberText, so it equals
    // what would be printed.
    return std::strtod(buf, nullptr);  // both sides use the same C-locale separator
}

std::string PlainNumberText(double x) { return PlainNumberText(x, 15); }

// Reads a number leniently. There may be one leading sign, and blanks may sit between any digits:
// " - 1 2 . 5 e 2" reads as -1250. Anything after the number is ignored. The result is 0 when
// there is no digit, when parsing fails, or when the value is not finite.
double LenientNumber(std::string_view text) {
    std::string clean;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && IsBlank(text[i])) ++i;
    };
    skipBlanks();
    // A '+' is dropped rather than copied, because from_chars does not accept a leading '+'.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') clean += '-';
        ++i;
    }
    bool anyDigit = false;
    auto takeDigits = [&] {
        for (;;) {
            skipBlanks();
            if (i < text.size() && IsDigit(text[i])) {
                clean += text[i++];
                anyDigit = true;
            } else {
                break;
            }
        }
    };
    takeDigits();
    skipBlanks();
    if (i < text.size() && text[i] == '.') {
        clean += '.';
        ++i;
        takeDigits();
    }
    if (!anyDigit) return 0;
    skipBlanks();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t save = i;
        std::string exponent = "e";
        ++i;
        skipBlanks();
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
        bool expDigit = false;
        for (;;) {
            skipBlanks();
            if (i < text.size() && IsDigit(text[i])) {
                exponent += text[i++];
                expDigit = true;
            } else {
                break;
            }
        }
        // An 'e' with no exponent digits is not part of the number, so "3e" reads as 3.
        if (expDigit)
            clean += exponent;
        else
            i = save;
    }
    // A trailing point is removed, so "12." parses as "12".
    if (clean.back() == '.') clean.pop_back();
    if (clean == "-" || clean.empty()) return 0;

    double value = 0;
    const char* first = clean.data();
    const auto result = std::from_chars(first, first + clean.size(), value);
    // Out-of-range text such as "1e999" makes from_chars fail, and the result is 0.
    if (result.ec != std::errc() || !std::isfinite(value)) return 0;
    return value;
}

double RoundHalfEven(double x) {
    return std::nearbyint(x);  // the default rounding mode rounds ties to even
}

char LocaleDecimalSeparator() { return g_decimalSeparator; }

void SetLocaleDecimalSeparator(char separator) { g_decimalSeparator = separator; }

std::string WithLocaleSeparator(std::string text) {
    for (char& c : text)
        if (c == '.') c = g_decimalSeparator;
    return text;
}

std::string LocaleNumberText(double x) {
    std::string text = PlainNumberText(x);
    // The blank that stands in for the plus sign is removed, and a missing leading zero is added,
    // so " .00125" becomes "0.00125" and "-.5" becomes "-0.5".
    if (text[0] == ' ') text.erase(0, 1);
    const std::size_t digitsStart = text[0] == '-' ? 1 : 0;
    if (text[digitsStart] == '.') text.insert(digitsStart, "0");
    return WithLocaleSeparator(text);
}

}  // namespace bravik

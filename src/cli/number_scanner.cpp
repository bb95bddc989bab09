/*
 * Turns a number typed on the command line into a double: the text is normalised, its length
 * checked against kMaxNumberText, checked whole by WellFormed, then converted by std::from_chars,
 * with results beyond a double's range rejected. Every failure throws BravikError naming `what`
 * and quoting the text as typed.
 */
#include "cli/number_scanner.h"

#include <charconv>
#include <cmath>

#include "app/error.h"
#include "app/number_text.h"

namespace bravik::cli {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Number of digits at s[i...], advancing i.
std::size_t Digits(const std::string& s, std::size_t& i) {
    // The run may be empty: when s[i] is not a digit or i is at the end, it returns 0 and leaves i
    // where it was.
    const std::size_t start = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i - start;
}

// Accepts "5", ".5", "5." and "-1.5e+3"; rejects "", ".", "+", "1e" and "1x", since the mantissa
// needs a digit, an exponent needs a digit, and the whole string must be used up.
bool WellFormed(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t mantissa = Digits(s, i);
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += Digits(s, i);
    }
    if (mantissa == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (Digits(s, i) == 0) return false;
    }
    return i == s.size();
}

}  // namespace

double ScanNumber(const std::string& text, const std::string& what) {
    const std::string n = NormaliseNumberText(text);
    if (n.size() > kMaxNumberText)
        throw BravikError(what + " is too long for a number: " + std::to_string(text.size()) + " characters (at most " +
                          std::to_string(kMaxNumberText) + ")");
    if (!WellFormed(n)) throw BravikError(what + " is not a number: \"" + text + "\"");
    const std::size_t start = n[0] == '+' ? 1 : 0;  // from_chars takes no plus sign
    double v = 0;
    // A text such as "1e400" passes WellFormed but fails here, so it is reported as out of range
    // rather than as not a number.
    const auto r = std::from_chars(n.data() + start, n.data() + n.size(), v);
    if (r.ec != std::errc() || !std::isfinite(v)) throw BravikError(what + " is out of range: \"" + text + "\"");
    return v;
}

}  // namespace bravik::cli

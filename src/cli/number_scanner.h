#pragma once
// The few numbers the command line reads itself: zoom and pan coordinates and
// option numbers, which are no box's text. Everything typed into a box goes
// to the screen as given and the screen reads it.

#include <string>

namespace bravik::cli {

// The longest number text accepted, in characters after normalising.
inline constexpr std::size_t kMaxNumberText = 64;

// A number as a person types it ("12", "-1,5", ".5e3"), scanned in one pass:
// an optional sign, digits with at most one decimal separator (a point or a
// comma), and an optional exponent. Throws BravikError naming `what` when the
// text is malformed, longer than kMaxNumberText or beyond a double's range.
double ScanNumber(const std::string& text, const std::string& what);

}  // namespace bravik::cli

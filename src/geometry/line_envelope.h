#pragma once
// The box that computed lines must stay in. Inputs inside every screen's
// ranges can still give lines that are finite but absurd (a chine that runs
// off to the horizon when its plane meets the stem almost edge on); such a
// design is refused rather than drawn, exported or cut.

#include <optional>

#include "app/hull_design.h"

namespace bravik {

// The envelope is the box of the typed dimensions grown by a margin M on
// every side. With L the hull length `lineLength(0)`, H the span of the typed
// heights and B the widest typed half-breadth, M is the largest of L, H, B
// and one metre: heights from the lowest typed height - M to the highest
// + M; half-breadths up to B + M either side; X from the transom, raked as
// typed over H, less M, to the stem, raked as typed over H, plus M. "Typed"
// are the half-breadths and heights at the three stations of lines 0 to the
// last line checked.
struct LineEnvelope {
    double xLow, xHigh, yLow, yHigh, zLow, zHigh;
};
LineEnvelope LinesEnvelope(const HullDesign& d, int lastLineChecked);

// The first point of lines 0 to `lastLineChecked` outside the envelope (or
// not finite).
struct EnvelopeBreach {
    int line;
    int point;
    char axis;     // 'X', 'Y' or 'Z'
    double value;  // metres
    double low, high;
};
std::optional<EnvelopeBreach> FindPointOutsideEnvelope(const HullDesign& d, int lastLineChecked);

}  // namespace bravik

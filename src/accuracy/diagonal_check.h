#pragma once
// Will a developed strip lie on the hull? The development keeps every edge
// segment, every rung and one diagonal of each quad at its true length. The
// other diagonal of the quad is free: on a developable strip (a piece of a
// cylinder or a cone) it comes out true as well, on a twisted strip the flat
// diagonal differs from the 3D one, and the sheet can only be forced onto the
// frames. This check measures that free diagonal quad by quad.

#include <vector>

#include "accuracy/developed_strip.h"

namespace bravik {

// The free diagonal of the quad between points `quad` and `quad` + 1: from
// lower point `lowerIndex` to upper point `upperIndex`.
struct QuadCheck {
    int quad = 0;
    int lowerIndex = 0, upperIndex = 0;
    double x = 0;           // hull X of the diagonal's middle, m
    double flatLength = 0;  // on the developed outline, m
    double trueLength = 0;  // on the hull, m
    double DifferenceMm() const { return (flatLength - trueLength) * 1000; }
    // The difference as a per mille of the true diagonal (0 when it has no length).
    double PerMille() const { return trueLength > 0 ? (flatLength - trueLength) / trueLength * 1000 : 0; }
};

struct StripCheck {
    std::vector<QuadCheck> quads;
    int worstQuad = -1;          // index into quads of the largest |difference|
    int worstPerMilleQuad = -1;  // index into quads of the largest |per mille|
    double rmsMm = 0;            // root mean square of the differences
    double flatArea = 0;         // area of the developed outline, m²
    double trueArea = 0;         // the 3D strip split on the free diagonals, m²
    // Largest error of a length the development does keep (edges, rungs,
    // used diagonals), mm: about zero unless the development itself failed.
    double keptLengthErrorMm = 0;
};

StripCheck CheckFreeDiagonals(const DevelopedStrip& strip);

}  // namespace bravik

#pragma once
// The accuracy and bending report of every developed panel of the design:
// the bottom, each side plank, each half deck, the transom and, on a pram
// bow, the bow plate. It develops each panel as the exports do.

#include <string>
#include <vector>

#include "accuracy/bend_allowance.h"
#include "accuracy/panel_verdict.h"
#include "accuracy/strip_bending.h"
#include "app/hull_design.h"

namespace bravik {

enum class PanelKind {
    Strip,  // bottom and side planks: the free diagonal of each quad
    Deck,   // half decks: the developed edge against line j, segment by segment
    Plate,  // transom and bow plate: each section point's distance from one plane
};

// One measured item: a quad's free diagonal, a deck edge segment (from point
// index to index + 1) or a plate section point K.
struct AccuracyRow {
    int index = 0;
    double x = 0;             // hull X, m
    double flatLength = 0;    // m (0 for plate points)
    double trueLength = 0;    // m (0 for plate points)
    double differenceMm = 0;  // flat minus true, or the distance from the plane
    double perMille = 0;      // of the true length (plates: of the profile length)
};

struct PanelAccuracy {
    std::string name;  // "bottom", "plank 2", "deck 5", "transom", "bow plate"
    PanelKind kind = PanelKind::Strip;
    int line = 0;  // k of panel k, j of the deck at line j; 0 for plates
    std::vector<AccuracyRow> rows;
    // The largest difference and where; for decks the whole edge's difference
    // (where: the segment that adds most).
    double worstMm = 0;
    int worstRow = -1;
    double worstPerMille = 0;
    int worstPerMilleRow = -1;
    double rmsMm = 0;
    double flatArea = 0, trueArea = 0;      // strips, m²
    double flatLength = 0, trueLength = 0;  // decks: the edge along line j, m
    double keptLengthErrorMm = 0;           // strips: the lengths the development keeps
    // The developed outline (strips and decks; points 0..N of both edges), m.
    std::vector<FlatPoint> flatLower, flatUpper;

    bool bent = false;         // false: the panel is flat everywhere
    Bend tightest;             // the bend closest to its allowed radius (or the smallest)
    double thickness = 0;      // m, from the thickness and overlap screen (0: not given)
    double allowedRadius = 0;  // m, for the tightest bend's direction; 0 when unknown

    Verdict verdict = Verdict::Fair;
};

struct DevelopmentAccuracy {
    std::vector<PanelAccuracy> panels;
    AccuracyThresholds thresholds;
    std::string bendRule;  // the allowance table's description
};

// With `definitionStage` 0 only the bottom is designed, and only the bottom
// is reported (as the development view draws only the bottom then).
DevelopmentAccuracy MeasureDevelopmentAccuracy(const HullDesign& d, int definitionStage = 2,
                                               const BendAllowance& allowance = {},
                                               const AccuracyThresholds& thresholds = {});

}  // namespace bravik

#pragma once
// The builder's verdict on one panel: will it lie on the hull as cut, and
// will the sheet bend that far?

#include <string>

namespace bravik {

enum class Verdict { Fair, Forced, NotDevelopable, TooTightToBend };

// Limits on the largest difference of a panel (mm and per mille of the
// length it is measured on). Within both "fair" limits a panel lies on the
// frames as cut; beyond either "not developable" limit it cannot be made to.
struct AccuracyThresholds {
    double fairMm = 2;
    double fairPerMille = 1;
    double notDevelopableMm = 10;
    double notDevelopablePerMille = 5;
};

// True when every limit is positive and finite and the "not developable"
// limits are not below the "fair" ones.
bool ThresholdsUsable(const AccuracyThresholds& thresholds);

// `worstMm` and `worstPerMille` are the largest differences (their size is
// used); a radius below its allowed one (both in metres, allowed 0 when the
// thickness is not known) makes the panel too tight to bend unless it is not
// developable at all.
Verdict JudgePanel(double worstMm, double worstPerMille, double smallestRadius, double allowedRadius,
                   const AccuracyThresholds& thresholds);

// "fair", "forced", "not developable", "too tight to bend".
const char* VerdictName(Verdict v);

}  // namespace bravik

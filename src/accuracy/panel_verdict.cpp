/*
 * Checks accuracy limits for use and reduces a panel's worst differences and tightest radius to
 * one verdict with a printable name. JudgePanel tests in a fixed order (not developable first,
 * then too tight to bend, then forced), so a panel that fails several tests gets the first one it
 * fails.
 */
#include "accuracy/panel_verdict.h"

#include <cmath>

namespace bravik {

bool ThresholdsUsable(const AccuracyThresholds& t) {
    for (double v : {t.fairMm, t.fairPerMille, t.notDevelopableMm, t.notDevelopablePerMille})
        if (!(v > 0) || !std::isfinite(v)) return false;
    return t.notDevelopableMm >= t.fairMm && t.notDevelopablePerMille >= t.fairPerMille;
}

Verdict JudgePanel(double worstMm, double worstPerMille, double smallestRadius, double allowedRadius,
                   const AccuracyThresholds& t) {
    const double mm = std::abs(worstMm);
    const double perMille = std::abs(worstPerMille);
    if (mm > t.notDevelopableMm || perMille > t.notDevelopablePerMille) return Verdict::NotDevelopable;
    // An allowed radius of 0 or less turns the bend test off.
    if (allowedRadius > 0 && smallestRadius < allowedRadius) return Verdict::TooTightToBend;
    if (mm > t.fairMm || perMille > t.fairPerMille) return Verdict::Forced;
    return Verdict::Fair;
}

const char* VerdictName(Verdict v) {
    switch (v) {
        case Verdict::Fair: return "fair";
        case Verdict::Forced: return "forced";
        case Verdict::NotDevelopable: return "not developable";
        case Verdict::TooTightToBend: return "too tight to bend";
    }
    return "";
}

}  // namespace bravik

/*
 * Draws one station's section into the profile view and snaps an X position to a station index.
 * Both read the hull record directly, and DrawStation maps metres to twips through a ViewMapping
 * built from the record's view fields.
 */
#include "drawing/station_view.h"

#include <cmath>

#include "drawing/view_placement.h"

namespace bravik {

std::int16_t SnapStation(const HullDesign& d, double x) {
    if (x <= d.X(1, 1)) return 1;
    if (x >= d.X(1, kLastStation)) return kLastStation;
    // Strictly between the two ends the quotient is finite; the clamp keeps
    // a first chine that does not start at X = 0 within the regular points.
    const double index = std::floor(x * 80 / (d.X(1, kLastStation) - d.X(1, kFirstStation)) + 0.5) + 1;
    // The negated comparison also sends a NaN index to 1.
    if (!(index >= 1)) return 1;
    if (index > 81) return 81;
    return static_cast<std::int16_t>(index);
}

void DrawStation(const HullDesign& d, int s, Surface& plan1) {
    // Nothing is drawn when the placement is unusable or s lies outside 0..kBowPoint.
    if (!ViewPlacementUsable(d) || s < 0 || s > kBowPoint) return;
    const int top = d.lastLine + 9;
    if (top > 35) return;
    const ViewMapping v{d};
    // Stations up to 40 lay the half-breadth towards +X from the station's X, and later stations
    // towards -X. So at s = 41 a point with Y = 0.5 m is drawn 0.5 m towards smaller X.
    const double f = s <= 40 ? 1.0 : -1.0;
    Surface& p = plan1;

    p.SetDrawStyle(LineStyle::Solid);
    p.SetForeColour(LineColour(d, 4));
    p.MoveTo(v.ScreenX(d.sectionX(s, 0)), v.ProfileY(d.sectionZ(s, 0)));
    for (int K = 1; K <= top; ++K)
        p.LineTo(v.ScreenX(f * d.sectionY(s, K) + d.sectionX(s, K)), v.ProfileY(d.sectionZ(s, K)));
    // Closes the outline back to the station's own X at the top point's height.
    p.LineTo(v.ScreenX(d.sectionX(s, top)), v.ProfileY(d.sectionZ(s, top)));

    p.SetDrawStyle(LineStyle::DashDot);
    const double cx = v.ScreenX(d.sectionX(s, 0));
    // The centre line runs from 100 user units beyond the top point to 100 beyond point 0.
    p.Line(cx, v.ProfileY(d.sectionZ(s, top)) - 100, cx, v.ProfileY(d.sectionZ(s, 0)) + 100);

    p.SetDrawStyle(LineStyle::Solid);
    p.SetForeColour(LineColour(d, 0));
}

}  // namespace bravik

#include "export/developed_panel.h"

#include <cmath>

namespace bravik {

PanelDevelopment DevelopPanel(const HullDesign& d, int k) {
    if (k == 0) return DevelopPlank(d, 81, 0, d.bottomLineX, d.bottomLineY, d.bottomLineZ);
    return DevelopPlank(d, 80, k, d.X, d.Y, d.Z);
}

bool EndsOnBowPlate(const HullDesign& d) { return d.halfWidthFwd(1) > 0.0001; }

double LabelAngle(const PanelDevelopment& dev) {
    // The small shift keeps a vertical chord from dividing by zero.
    return std::atan((dev.devLowerY(44) - dev.devLowerY(42)) / (dev.devLowerX(44) + 0.0001 - dev.devLowerX(42)));
}

}  // namespace bravik

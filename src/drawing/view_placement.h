#pragma once
// Where the lines views sit on the drawing surface: the mapping from hull
// metres to surface twips held in the record's view fields (viewScale,
// viewOriginX, planOriginY, profileOriginY, bodyCentreX). Profile and body
// plan have Z up (viewScaleZ is negative), the plan has Y down from its
// centre line, the body plan stands about X = bodyCentreX.

#include "app/colour.h"
#include "app/hull_design.h"

namespace bravik {

struct ViewMapping {
    double scale, scaleY, scaleZ;                 // twips per metre
    double originX, planOriginY, profileOriginY;  // twips
    double bodyCentreX;                           // metres

    // The drawing board's placement.
    explicit ViewMapping(const HullDesign& d)
        : scale(d.viewScale),
          scaleY(d.viewScaleY),
          scaleZ(d.viewScaleZ),
          originX(d.viewOriginX),
          planOriginY(d.planOriginY),
          profileOriginY(d.profileOriginY),
          bodyCentreX(d.bodyCentreX) {}
    // Any other placement (a printed page).
    ViewMapping(double scale_, double scaleY_, double scaleZ_, double originX_, double planOriginY_,
                double profileOriginY_, double bodyCentreX_)
        : scale(scale_),
          scaleY(scaleY_),
          scaleZ(scaleZ_),
          originX(originX_),
          planOriginY(planOriginY_),
          profileOriginY(profileOriginY_),
          bodyCentreX(bodyCentreX_) {}

    double ScreenX(double x) const { return x * scale + originX; }
    double PlanY(double y) const { return y * scaleY + planOriginY; }
    double ProfileY(double z) const { return z * scaleZ + profileOriginY; }
    // Body plan: the right half (stern stations) at bodyCentreX + y, the left
    // half (bow stations) at bodyCentreX - y.
    double BodyRightX(double y) const { return (bodyCentreX + y) * scale + originX; }
    double BodyLeftX(double y) const { return (bodyCentreX - y) * scale + originX; }
};

// True when the view fields describe a drawable placement: every field
// finite and the scale positive. A failed scale computation leaves it false
// and every view then draws nothing.
bool ViewPlacementUsable(const HullDesign& d);

// Marks the placement as unusable (scale 0).
void ForgetViewPlacement(HullDesign& d);

// The drawing colour of line k as a colour value (the record keeps it as a
// single-precision number).
Colour LineColour(const HullDesign& d, int k);

// Int(q + 0.5) + 1 for q = x·80/length: the regular point nearest to X = x
// on a line of that length, kept within the points 0..82; -1 when q is not
// a finite number.
int NearestPointIndex(double quotient80);

}  // namespace bravik

#pragma once
// The offset tables a builder sets out from: every point of a line, the
// developed edges of a panel, and the transom, maximum-beam station and
// bow plate sections, each table starting on the page it is given.

#include "app/application.h"
#include "geometry/panel_development.h"
#include "print/printer.h"

namespace bravik {

// X, Y and Z of the 83 points of line j.
void PrintLineOffsets(const Application& app, Printer& printer, int j);

// The developed lower and upper edges of panel p (0 the bottom), points 0 to
// its last point.
void PrintDevelopmentOffsets(const Application& app, Printer& printer, int panel, const PanelDevelopment& dev);

// The developed transom, the maximum-beam station and, for a pram bow, the
// developed bow plate, each on a new page. The transom and bow plate
// developments must be current.
void PrintPlateTables(const Application& app, Printer& printer);

// A pram bow: the first chine ends off the centre plane, more than a
// millimetre, at the bow.
bool HasPramBow(const HullDesign& d);

}  // namespace bravik

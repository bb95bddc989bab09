#pragma once
// The drawings of the printed pages, at the print placement of the record
// (printScale and the print origins): the hull lines in profile, plan and
// body plan, a developed panel, the transom, bow plate and maximum-beam
// station, and a single station. Only outlines: no dimension values.

#include "app/application.h"
#include "geometry/panel_development.h"
#include "print/printer.h"

namespace bravik {

// Keel and first chine; with `planks`, every upper chine closed on the line
// below it at both ends.
void PrintProfileDrawing(const HullDesign& d, Printer& printer, bool planks);
// The same lines seen from above, on both sides of the centre line, with the
// transom and bow edges where the plates turn.
void PrintPlanDrawing(const HullDesign& d, Printer& printer, bool planks);
// The body plan about the middle of the page, stern half on the right.
void PrintBodyPlanDrawing(const HullDesign& d, Printer& printer, bool planks);

// The developed outline of panel `panel` (0 the bottom), labelled, drawn
// twice, mirrored about the page's horizontal axis.
void PrintDevelopmentDrawing(const Application& app, Printer& printer, int panel, const PanelDevelopment& dev);

// Develops the transom and bow plate and draws them, the bow plate only for
// a pram bow, with the maximum-beam station between them.
void PrintPlatesDrawing(Application& app, Printer& printer);

// The station page of station s: its own header, the scale bar, the centre
// line, the baseline and the whole section centred on the page.
void PrintStationPage(const Application& app, Printer& printer, int s);

}  // namespace bravik

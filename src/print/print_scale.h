#pragma once
// One print scale per print job, rounded down to a standard step so that a
// builder can read the drawing with an ordinary scale rule, and the place of
// the hull on the page.

#include "app/hull_design.h"
#include "app/ui.h"
#include "print/printer.h"

namespace bravik {

// Left margin of every printed page and the paper Y of the header line, twips.
inline constexpr double kPrintLeftMargin = 681.6;
inline constexpr double kPrintHeaderY = 200;

// Rounds a scale (twips of paper per metre) down to the standard steps,
// 568 twips counting as one centimetre of paper: multiples of 1136 from
// 1136 up, 568 between 568 and 1136, multiples of 113.6 from 113.6 to 568,
// 56.8 below 113.6, multiples of 5.68 down to 5.68; smaller scales stay.
double RoundPrintScale(double s);

// Fits lines 1 to 4 into the page of `printer` and writes the print
// placement: printScale, printScaleY, printScaleZ and the three origins.
void ComputePrintScale(HullDesign& d, const Printer& printer, Ui& ui);

}  // namespace bravik

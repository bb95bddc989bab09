#pragma once
// What every drawing page shares: the header line with the hull's name, the
// date and the page number, the graduated scale bar below it, and the axes
// of the page's kind with their arrowheads and letters.

#include "app/hull_design.h"
#include "app/ui.h"
#include "print/printer.h"

namespace bravik {

// Page kinds, by what the page draws.
enum class PageKind { Development = 0, Plan = 1, Profile = 2, BodyPlan = 3 };

// Header, scale bar and axes of one page of kind v.
void PageFrame(const HullDesign& d, Printer& printer, Ui& ui, PageKind v);

// The scale bar below the header line just printed: ticks at 0 and at each
// labelled distance, bars of successive labels 10 twips apart.
void ImprimeEchelle(const HullDesign& d, Printer& printer);

// "<hull name>  date:<date>   page <n>" at the header position.
void PrintPageHeader(const HullDesign& d, Printer& printer);

// A whole number as a print statement writes it: a blank (or the minus
// sign) before the digits.
std::string PrintedNumber(int n);

}  // namespace bravik

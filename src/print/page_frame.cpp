#include "print/page_frame.h"

#include <algorithm>
#include <string>

#include "app/number_pattern.h"
#include "drawing/dimensions.h"
#include "print/print_date.h"
#include "print/print_scale.h"

namespace bravik {

namespace {

// One graduation of the scale bar: its length and its label.
struct Graduation {
    double metres;
    const char* label;
};

// Every graduation in drawing order; the bar of each stands 10 twips below
// the one before, from 10 twips above the bar line.
constexpr Graduation kGraduations[] = {{0.1, ".1"},  {0.2, ".2"},    {1, "1"},        {2, "2"},
                                       {5, "5"},     {10, "10"},     {50, "50"},      {100, "100"},
                                       {500, "500"}, {1000, "1000"}, {10000, "10000"}};

// Which graduations a scale shows (indices into kGraduations, half open).
// Several ranges may apply to one scale.
bool Shows(double s, int index) {
    switch (index) {
        case 0:
        case 1: return s > 5670;
        case 2:
        case 3: return s > 567;
        case 4:
        case 5: return s > 56.7 && s <= 1134;
        case 6:
        case 7: return s > 5.67 && s <= 113.4;
        case 8:
        case 9: return s > 0.567 && s <= 11.34;
        default: return s > 0.0567 && s <= 1.134;
    }
}

// The label of a tick, its end a little left of the tick's foot.
void TickLabel(Printer& p, double x, double y, const std::string& label) {
    const double shift = std::min(80.0, 50.0 + 15.0 * static_cast<double>(label.size() - 1));
    p.MoveTo(x - shift, y);
    p.Print(label);
}

void Tick(Printer& p, double x, double y) { p.Line(x, y - 50, x, y + 100); }

void HorizontalAxis(Printer& p, double y, double toX, const char* label) {
    p.SetDrawStyle(LineStyle::DashDot);
    p.Line(kPrintLeftMargin, y, toX, y);
    p.SetDrawStyle(LineStyle::Solid);
    arrowRight(p);
    p.MoveTo(p.CurrentX() - 200, p.CurrentY());
    p.Print(label);
}

void VerticalAxis(Printer& p, double fromY, double length, const char* label) {
    p.SetDrawStyle(LineStyle::DashDot);
    p.Line(kPrintLeftMargin, fromY, kPrintLeftMargin, fromY - length);
    p.SetDrawStyle(LineStyle::Solid);
    arrowUp(p);
    p.MoveTo(p.CurrentX() + 200, p.CurrentY());
    p.Print(label);
}

}  // namespace

std::string PrintedNumber(int n) { return FormatNumber(n, kSignedWholePattern); }

void PrintPageHeader(const HullDesign& d, Printer& printer) {
    printer.MoveTo(kPrintLeftMargin, kPrintHeaderY);
    printer.Print(d.hullName + "  date:" + PrintDate() + "   page" + PrintedNumber(printer.Page()));
}

void ImprimeEchelle(const HullDesign& d, Printer& p) {
    const double s = d.printScale;
    const double y = p.CurrentY() + 180;
    const double x0 = kPrintLeftMargin;
    p.SetDrawStyle(LineStyle::Solid);
    p.SetDrawWidth(1);
    Tick(p, x0, y);
    TickLabel(p, x0, y + 100, "0");
    for (int g = 0; g < static_cast<int>(std::size(kGraduations)); ++g) {
        if (!Shows(s, g)) continue;
        const double barY = y - 10 + 10 * g;
        const double end = x0 + kGraduations[g].metres * s;
        p.Line(x0, barY, end, barY);
        Tick(p, end, y);
        TickLabel(p, end, y + 100, kGraduations[g].label);
    }
}

void PageFrame(const HullDesign& d, Printer& p, Ui& ui, PageKind v) {
    ui.SetMousePointer(MousePointer::Hourglass);
    p.SetFontName("Arial");
    PrintPageHeader(d, p);
    ImprimeEchelle(d, p);

    // The axes reach up from the origin, as far as the highest point needs.
    double maxY = 0, maxZ = 0;
    for (int k = 0; k <= std::clamp<int>(d.lastLine, 0, kMaxLine); ++k)
        for (int i = 0; i <= kBowPoint; ++i) {
            maxY = std::max(maxY, d.Y(k, i));
            maxZ = std::max(maxZ, d.Z(k, i));
        }

    const double right = 0.95 * p.PageWidth();
    switch (v) {
        case PageKind::Development: HorizontalAxis(p, d.printOriginY, right - 200, "X"); break;
        case PageKind::Plan:
            HorizontalAxis(p, d.printOriginY, right - 400, "X");
            VerticalAxis(p, d.printOriginY, 1.1 * maxY * d.printScaleY + 200, "Y");
            break;
        case PageKind::Profile:
            HorizontalAxis(p, d.printOriginZ, right - 200, "X");
            VerticalAxis(p, d.printOriginZ, 1.2 * maxZ * d.printScale + 200, "Z");
            break;
        case PageKind::BodyPlan:
            HorizontalAxis(p, d.printOriginZ, right - 200, "Y");
            VerticalAxis(p, d.printOriginZ, 1.2 * maxZ * d.printScale + 200, "Z");
            break;
    }
}

}  // namespace bravik

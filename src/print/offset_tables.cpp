/*
 * Prints the numeric offset tables as text in character columns. Each table opens with TableHeader
 * and closes with an "EOF" line that names it. PrintLineOffsets and PrintDevelopmentOffsets write
 * from the top line of the page they are given. PrintPlateTables starts a new page before each of
 * its tables. PointMark marks rows 0, midshipIndex and the last index. The plate and station
 * tables list a whole section: first the far side, with negated half-breadths, from the top chine
 * down; then the keel once; then the near side back up.
 */
#include "print/offset_tables.h"

#include <algorithm>
#include <string>

#include "app/number_pattern.h"
#include "print/listing_columns.h"
#include "print/page_frame.h"
#include "print/print_date.h"

namespace bravik {

namespace {

constexpr const char* kOffset = "#0.0000";
constexpr int kMarkColumn = 20;

// Every offset is printed with four decimals.
std::string Offset(double v) { return FormatNumber(v, kOffset); }

// "<name>  date: <date>   page <n>" at the mark column.
void TableHeader(Printer& p, const std::string& name) {
    AtColumn(p, kMarkColumn, name + "  date: " + PrintDate() + "   page" + PrintedNumber(p.Page()));
    p.PrintLine();
}

std::string LineName(const Application& app, int j) {
    if (j == 0) return app.Text("Ligne de la quille ", "Line of the keel ");
    if (j == app.design.lastLine) return app.Text("Ligne du livet ", "Shear line ");
    return app.Text("Ligne du bouchain ", "Line of chine ") + PrintedNumber(j);
}

// The mark of a row: the ends and the maximum beam.
std::string PointMark(const Application& app, int i, int last) {
    // The transom check comes first, so a midshipIndex of 0 marks row 0 as Transom, not Bmax.
    // Unmarked rows get an empty mark.
    if (i == 0) return app.Text("Tableau", "Transom");
    if (i == app.design.midshipIndex) return "Bmax";
    if (i == last) return app.Text("Etrave", "Stem");
    return {};
}

std::string ChineMark(const Application& app, int n) { return app.Text("Bouchain", "Chine") + PrintedNumber(n); }

// One row of a section table: mark, Y, Z.
void SectionRow(Printer& p, const std::string& mark, double y, double z) {
    AtColumn(p, kMarkColumn, mark);
    AtColumn(p, 40, Offset(y));
    AtColumn(p, 60, Offset(z));
    p.PrintLine();
}

// The opening of a section table, down to the blank line under the column titles.
void SectionTableHead(Printer& p, const HullDesign& d, const std::string& titleLine) {
    p.PrintLine();
    TableHeader(p, d.hullName);
    p.PrintLine();
    p.PrintLine();
    AtColumn(p, kMarkColumn, titleLine);
    p.PrintLine();
    p.PrintLine();
    AtColumn(p, kMarkColumn, " pt");
    AtColumn(p, 40, " Y ");
    AtColumn(p, 60, " Z ");
    p.PrintLine();
    p.PrintLine();
}

void SectionTableEnd(Printer& p, const std::string& title) {
    p.PrintLine();
    AtColumn(p, kMarkColumn, "----- EOF ----- " + title);
    p.PrintLine();
}

// A developed plate, half-breadth (2, K) and distance from the keel (1, K),
// round the whole section: far side from the sheer down, then the near side.
void PlateTable(const Application& app, Printer& p, const decltype(HullDesign::transomDev)& dev,
                const std::string& title) {
    const HullDesign& d = app.design;
    const int last = std::clamp<int>(d.lastLine, 0, kMaxLine);
    const std::string bottom = app.Text("Fond", "Bottom");
    SectionTableHead(p, d, "----- " + title);
    // Chine n is read from index n+9, so chine 1 and bottom point 10 share index 10 and print the
    // same values under both marks. With lastLine 3 there are 3+10+1+10+3 = 27 rows.
    for (int n = last; n >= 1; --n) SectionRow(p, ChineMark(app, n), 0.0 - dev(2, n + 9), dev(1, n + 9));
    for (int K = 10; K >= 1; --K) SectionRow(p, bottom, 0.0 - dev(2, K), dev(1, K));
    SectionRow(p, app.Text("Quille ----", "Keel -----"), 0.0 - dev(2, 0), dev(1, 0));
    for (int K = 1; K <= 10; ++K) SectionRow(p, bottom, dev(2, K), dev(1, K));
    for (int n = 1; n <= last; ++n) SectionRow(p, ChineMark(app, n), dev(2, n + 9), dev(1, n + 9));
    SectionTableEnd(p, title);
}

void StationTable(const Application& app, Printer& p) {
    const HullDesign& d = app.design;
    const int m = std::clamp<int>(d.midshipIndex, 0, kBowPoint);
    const int last = std::clamp<int>(d.lastLine, 0, kMaxLine);
    const std::string title = app.Text("Station bau max", "Maximum beam station");
    SectionTableHead(p, d, "----- " + title + "  X=" + Offset(d.X(1, m)));
    for (int n = last; n >= 1; --n) SectionRow(p, ChineMark(app, n), 0.0 - d.Y(n, m), d.Z(n, m));
    SectionRow(p, app.Text("Quille ----", "Keel -----"), 0.0 - d.Y(0, m), d.Z(0, m));
    for (int n = 1; n <= last; ++n) SectionRow(p, ChineMark(app, n), d.Y(n, m), d.Z(n, m));
    SectionTableEnd(p, title);
}

}  // namespace

// Only the first chine's forward half-width is tested, against 0.001.
bool HasPramBow(const HullDesign& d) { return d.halfWidthFwd(1) > 0.001; }

void PrintLineOffsets(const Application& app, Printer& p, int j) {
    const HullDesign& d = app.design;
    const std::string name = LineName(app, j);
    p.MoveTo(0, Printer::kTopLine);
    TableHeader(p, d.hullName);
    p.PrintLine();
    AtColumn(p, kMarkColumn, " ----- offsets : " + name);
    p.PrintLine();
    p.PrintLine();
    AtColumn(p, 32, "pt");
    AtColumn(p, 44, " X");
    AtColumn(p, 60, " Y");
    AtColumn(p, 76, " Z");
    p.PrintLine();
    p.PrintLine();
    // One row for each point from 0 to kBowPoint, with kBowPoint as the stem mark.
    for (int i = 0; i <= kBowPoint; ++i) {
        AtColumn(p, kMarkColumn, PointMark(app, i, kBowPoint));
        AtColumn(p, 32, FormatNumber(i, "#0"));
        AtColumn(p, 44, Offset(d.X(j, i)));
        AtColumn(p, 60, Offset(d.Y(j, i)));
        AtColumn(p, 76, Offset(d.Z(j, i)));
        p.PrintLine();
    }
    AtColumn(p, kMarkColumn, "----- EOF ----- " + name);
    p.PrintLine();
}

void PrintDevelopmentOffsets(const Application& app, Printer& p, int panel, const PanelDevelopment& dev) {
    // The marks are taken relative to this panel's own last point, so the stem mark follows
    // lastPoint.
    const int N = dev.lastPoint;
    const std::string title = panel == 0
                                  ? app.Text("Développement du fond", "Development of bottom")
                                  : app.Text("Développement du bordé ", "Development of plank ") + PrintedNumber(panel);
    p.MoveTo(0, Printer::kTopLine);
    TableHeader(p, "Bravik2005");
    p.PrintLine();
    AtColumn(p, kMarkColumn, "----- " + title);
    p.PrintLine();
    p.PrintLine();
    // Panel k's edges are chine k and chine k+1; the bottom's edges are the keel and chine 1.
    if (panel == 0) {
        AtColumn(p, 42, app.Text("Coté quille", "Keel edge"));
        AtColumn(p, 72, app.Text("Coté bouchain 1", "Chine 1 edge"));
    } else if (app.Language == kFrench) {
        AtColumn(p, 42, "Coté bouchain" + PrintedNumber(panel));
        AtColumn(p, 72, "Coté bouchain" + PrintedNumber(panel + 1));
    } else {
        // The lower edge's title has always been spelled this way on paper.
        AtColumn(p, 42, "Chine" + PrintedNumber(panel) + " egde");
        AtColumn(p, 72, "Chine" + PrintedNumber(panel + 1) + " edge");
    }
    p.PrintLine();
    AtColumn(p, 32, " pt");
    AtColumn(p, 42, "Xi");
    AtColumn(p, 56, "Yi");
    AtColumn(p, 72, "Xs");
    AtColumn(p, 86, "Ys");
    p.PrintLine();
    p.PrintLine();
    // Rows stop at point 90 even when lastPoint is larger.
    for (int i = 0; i <= std::min(N, 90); ++i) {
        AtColumn(p, kMarkColumn, PointMark(app, i, N));
        AtColumn(p, 32, FormatNumber(i, "#0"));
        AtColumn(p, 40, Offset(dev.devLowerX(i)));
        AtColumn(p, 54, Offset(dev.devLowerY(i)));
        AtColumn(p, 70, Offset(dev.devUpperX(i)));
        AtColumn(p, 84, Offset(dev.devUpperY(i)));
        p.PrintLine();
    }
    AtColumn(p, kMarkColumn, "----- EOF ----- " + title);
    p.PrintLine();
}

// The tables only read transomDev and bowPlateDev; they develop nothing themselves.
void PrintPlateTables(const Application& app, Printer& p) {
    const HullDesign& d = app.design;
    p.NewPage();
    PlateTable(app, p, d.transomDev, app.Text("Développement du tableau", "Transom development"));
    p.NewPage();
    StationTable(app, p);
    if (HasPramBow(d)) {
        p.NewPage();
        PlateTable(app, p, d.bowPlateDev, app.Text("Développement de la marotte", "Bow plate development"));
    }
}

}  // namespace bravik

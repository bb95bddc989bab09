/*
 * Writes the development of a plank, half deck, transom or bow plate as a tab-separated text
 * table. Each table has a first line with the offered name and program, titles, a column header
 * and one row per point with two coordinates, and ends with an "EOF" line. Numbers go through
 * FormatLocaleNumber, with panels using kPanelPattern and plates kPlatePattern.
 */
#include "export/development_xyz.h"

#include "app/number_pattern.h"
#include "app/program_name.h"
#include "export/developed_panel.h"
#include "geometry/panel_development.h"
#include "geometry/plate_development.h"

namespace bravik {

namespace {

constexpr const char* kPointPattern = " 00 ";
constexpr const char* kPanelPattern = " 0.##0 ";
constexpr const char* kPlatePattern = " 0.000 ";
constexpr const char* kPanelColumns = "point \t    X \t    Y ";

// A row is the point label, a tab, and the two formatted numbers separated by a tab.
std::string Row(const std::string& point, double a, double b, const char* pattern) {
    return point + "\t" + FormatLocaleNumber(a, pattern) + "\t" + FormatLocaleNumber(b, pattern);
}

std::string Row(int point, double a, double b, const char* pattern) {
    return Row(FormatNumber(point, kPointPattern), a, b, pattern);
}

void FirstLine(TextFileWriter& out, const std::string& offeredName) {
    out.Line(offeredName + "\t created with " + kProgramName);
}

using PlateTable = decltype(HullDesign::transomDev);

void PlateFile(const HullDesign& d, const PlateTable& dev, const std::string& offeredName, const char* title,
               const char* columns, const char* end, TextFileWriter& out) {
    const int top = d.lastLine + 9;
    FirstLine(out, offeredName);
    out.Line(title);
    out.Line("");
    out.Line(columns);
    // Each plate row writes the table's column 2 before column 1, for points 0..lastLine + 9.
    for (int k = 0; k <= top; ++k) out.Line(Row(k, dev(2, k), dev(1, k), kPlatePattern));
    // The closing CL row pairs point 0's column 2 with the top point's column 1.
    out.Line(Row(" CL ", dev(2, 0), dev(1, top), kPlatePattern));
    out.Line("");
    out.Line(end);
}

}  // namespace

void WritePlankXyzFile(const HullDesign& d, int k, const std::string& offeredName, TextFileWriter& out) {
    const PanelDevelopment dev = DevelopPanel(d, k);
    const bool bottom = k == 0;
    FirstLine(out, offeredName);
    out.Line(bottom ? std::string("Bottom plank \t0") : "Plank \t" + FormatNumber(k, "0"));
    out.Line(bottom ? "keel edge from transom to stem" : "Lower edge from transom to stem");
    out.Line(kPanelColumns);
    // Rows run to dev.lastPoint, so the bottom plank and side planks can give different row
    // counts.
    for (int i = 0; i <= dev.lastPoint; ++i) out.Line(Row(i, dev.devLowerX(i), dev.devLowerY(i), kPanelPattern));
    out.Line("");
    out.Line(bottom ? "outer edge from transom to stem" : "Upper edge from transom to stem");
    out.Line(kPanelColumns);
    for (int i = 0; i <= dev.lastPoint; ++i) out.Line(Row(i, dev.devUpperX(i), dev.devUpperY(i), kPanelPattern));
    out.Line("");
    out.Line("EOF");
}

void WriteDeckXyzFile(const HullDesign& d, int v, const std::string& offeredName, TextFileWriter& out) {
    const PanelDevelopment dev = DevelopDeck(80, v, d.X, d.Y, d.Z);
    FirstLine(out, offeredName);
    out.Line("Half Deck \t" + FormatNumber(v, "0"));
    out.Line("Outer edge from transom to stem");
    out.Line(kPanelColumns);
    // The outer edge between two points on the centre line.
    out.Line(Row(" CL ", dev.devUpperX(0), 0, kPanelPattern));
    for (int i = 0; i <= kBowPoint; ++i) out.Line(Row(i, dev.devUpperX(i), dev.devUpperY(i), kPanelPattern));
    out.Line(Row(" CL ", dev.devUpperX(kBowPoint), 0, kPanelPattern));
    out.Line("");
    out.Line("EOF");
}

void WriteTransomXyzFile(const HullDesign& d, const std::string& offeredName, TextFileWriter& out) {
    // The transom file ends with "EOF " including a trailing space, and its Y heading is spaced
    // differently from the bow plate's.
    PlateFile(d, d.transomDev, offeredName, "Half transom development ", "point \t   Y \t    Z ", "EOF ", out);
}

void WriteBowPlateXyzFile(const HullDesign& d, const std::string& offeredName, TextFileWriter& out) {
    PlateFile(d, d.bowPlateDev, offeredName, "Half bow plate development ", "point \t    Y \t    Z ", "EOF", out);
}

}  // namespace bravik

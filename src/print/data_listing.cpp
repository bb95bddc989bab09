/*
 * Prints the design's data listing. It starts with a header and the first chine's equation
 * parameters, then gives the plank, bow and transom inclinations and a five-point section for each
 * line from keel to shear. It ends with the chine plane inclinations. Each row places a label at
 * the left tab and up to three values in fixed columns, and PrintLine then moves to the next row.
 * French or English text comes from app.Text.
 */
#include "print/data_listing.h"

#include <algorithm>
#include <string>

#include "app/number_pattern.h"
#include "geometry/plane_angles.h"
#include "print/listing_columns.h"
#include "print/page_frame.h"
#include "print/print_date.h"

namespace bravik {

namespace {

constexpr const char* kCoordinate = " 0.000 ";
constexpr const char* kFactor = " 0.0";
constexpr const char* kInclination = " 00.0";

// A labelled line: the label at the left tab, values from column 44 on.
void Labelled(Printer& p, std::string_view label) { AtColumn(p, kListingLeft, label); }
void Value(Printer& p, int slot, const std::string& text) { AtColumn(p, kListingValues[slot], text); }

void Blank(Printer& p) { p.PrintLine(); }

// One line's title, its column heads and its five characteristic points.
void LineSection(const Application& app, Printer& p, int j) {
    const HullDesign& d = app.design;
    std::string title;
    if (j == 0)
        title = app.Text("----------  Quille", "----------  Keel line");
    else if (j == d.lastLine)
        title = app.Text("----------  Livet ", "----------  Shear line");
    else
        title = std::string(app.Text("----------  Bouchain ", "----------  Chine ")) + PrintedNumber(j);
    Labelled(p, title);
    Value(p, 0, " X");
    Value(p, 1, " Y");
    Value(p, 2, " Z");
    p.PrintLine();

    const struct {
        const char* french;
        const char* english;
        int point;
    } rows[] = {{"Etrave ", "Stem ", kBowPoint},
                {"Brion ", "Fwd station", 81},
                {"Bau max ", "Max beam ", d.midshipIndex},
                {"Arrière ", "Rear station", 1},
                {"Tableau ", "Transom ", 0}};
    for (const auto& row : rows) {
        Labelled(p, app.Text(row.french, row.english));
        // A point index outside 0 to kBowPoint leaves the row's values empty, so only the label
        // prints.
        if (row.point >= 0 && row.point <= kBowPoint) {
            Value(p, 0, FormatNumber(d.X(j, row.point), kCoordinate));
            Value(p, 1, FormatNumber(d.Y(j, row.point), kCoordinate));
            Value(p, 2, FormatNumber(d.Z(j, row.point), kCoordinate));
        }
        p.PrintLine();
    }
    Blank(p);
}

}  // namespace

void PrintDataListing(const Application& app, Printer& p) {
    const HullDesign& d = app.design;
    // Clamped so the per-line loops stay within 0 to kMaxLine whatever count is stored; the header
    // still prints d.lastLine as stored.
    const int lastLine = std::clamp<int>(d.lastLine, 0, kMaxLine);
    p.MoveTo(0, Printer::kTopLine);

    Labelled(p, "Bravik2005" + std::string(app.Text("  - fichier ", "  - file ")) + d.hullName +
                    app.Text(" -  daté: ", " -  dated: ") + PrintDate() + "  page" + PrintedNumber(p.Page()));
    p.PrintLine();
    Blank(p);

    Labelled(p, app.Text("----------  équations du 1er bouchain ", "----------  Chine 1 equation parameters"));
    p.PrintLine();
    Labelled(p, app.Text("Avant    X^ ", "Forward  X^"));
    Value(p, 0, FormatNumber(d.powerFwd, kFactor));
    Value(p, 1, app.Text("Coef. forme ", "S factor "));
    Value(p, 2, FormatNumber(d.sShapeFwd, kFactor));
    p.PrintLine();
    Blank(p);
    Labelled(p, app.Text("Arrière  X^ ", "Aft      X^"));
    Value(p, 0, FormatNumber(d.powerAft, kFactor));
    Value(p, 1, "S factor ");
    Value(p, 2, FormatNumber(d.sShapeAft, kFactor));
    p.PrintLine();
    Blank(p);
    Labelled(p, app.Text("Angle d'avance de quille", "Keel advance angle "));
    Value(p, 0, FormatNumber(d.keelAdvanceAngle, kFactor) + " deg.");
    p.PrintLine();
    Blank(p);
    Labelled(p, app.Text("Nombre de bouchains actifs = ", "Number of chine active"));
    Value(p, 0, PrintedNumber(d.lastLine));
    p.PrintLine();
    Blank(p);
    Labelled(p, app.Text("Nombre de points par ligne = ", "Number of points per line = "));
    Value(p, 0, PrintedNumber(80));
    p.PrintLine();
    Blank(p);

    Labelled(
        p, app.Text("----------  inclinaisons / horizontal des bordés ", "----------  Planks inclination / vertical"));
    p.PrintLine();
    Labelled(p, app.Text("Fond  ", "Bottom "));
    Value(p, 0, FormatNumber(d.plankAngle(0), kInclination) + " deg. ");
    p.PrintLine();
    // Planks 1 to lastLine − 1 follow bottom plank 0, so a design with lastLine 3 lists the
    // bottom, plank 1 and plank 2.
    for (int k = 1; k <= lastLine - 1; ++k) {
        Labelled(p, app.Text("Bordé ", "Plank ") + PrintedNumber(k));
        Value(p, 0, FormatNumber(d.plankAngle(k), kInclination) + " deg. ");
        p.PrintLine();
    }
    Blank(p);

    Labelled(p, app.Text("----------  inclinaison / vertical ", "----------  inclination / vertical "));
    p.PrintLine();
    Labelled(p, app.Text("  Marotte ", "  Pram bow plate "));
    Value(p, 0, FormatNumber(d.bowAngle, kFactor) + " deg.");
    p.PrintLine();
    Labelled(p, app.Text("Tableau ", "Transom plate "));
    Value(p, 0, FormatNumber(d.transomAngle, kFactor) + " deg.");
    p.PrintLine();
    Blank(p);
    Blank(p);

    for (int j = 0; j <= lastLine; ++j) LineSection(app, p, j);

    Labelled(p, app.Text("----------  inclinaisons / horizontal des plans de coupe des bouchains",
                         "----------  inclination of chine plane from horizontal"));
    p.PrintLine();
    // Chine planes start at chine 2, and each slope from chinePlaneSlopeY goes through AtnDeg
    // before printing.
    for (int k = 2; k <= lastLine; ++k) {
        Labelled(p, "Chine " + PrintedNumber(k));
        Value(p, 0, FormatNumber(AtnDeg(d.chinePlaneSlopeY(k)), kFactor) + " deg ");
        p.PrintLine();
    }
    Labelled(p, "----- EOF ----- ");
    p.PrintLine();
}

}  // namespace bravik

/*
 * Writes the lines listing from a copy with freshly computed sections: a title line, each line's
 * points, then the transom section, every fourth station, the stem section and an EOF line.
 */
#include "export/lines_xyz.h"

#include <string>

#include "app/number_pattern.h"
#include "app/program_name.h"
#include "export/line_sections.h"

namespace bravik {

namespace {

std::string Row(double x, double y, double z) {
    // One signed pattern serves all three columns, and the locale formatter supplies the user's
    // decimal separator.
    constexpr const char* kPattern = " +0.##0 ; -0.##0 ";
    return FormatLocaleNumber(x, kPattern) + "\t" + FormatLocaleNumber(y, kPattern) + "\t" +
           FormatLocaleNumber(z, kPattern);
}

constexpr const char* kColumnTitles = "     X \t     Y \t     Z";

}  // namespace

void WriteLinesXyz(const HullDesign& design, std::int16_t language, TextFileWriter& out) {
    const auto current = WithCurrentSections(design);
    const HullDesign& d = *current;
    // Any language other than kFrench gets the English titles.
    const bool french = language == kFrench;
    const int last = d.lastLine, top = last + 9;
    out.Line(d.hullName + "\t created with " + kProgramName);
    for (int k = 0; k <= last; ++k) {
        if (k == 0)
            out.Line(french ? "LIGNE \t Quille" : "LINE \t Keel");
        else
            out.Line(std::string(french ? "LIGNE \t Bouchain" : "LINE \t Chine") +
                     FormatNumber(k, kSignedWholePattern));
        out.Line(kColumnTitles);
        for (int i = 0; i <= kBowPoint; ++i) out.Line(Row(d.X(k, i), d.Y(k, i), d.Z(k, i)));
        out.Line("");
    }
    auto section = [&](int j, const std::string& title) {
        out.Line(title);
        out.Line(kColumnTitles);
        // Each section runs from the top point down to the keel on the +Y side, then, after the
        // keel marker, back up on the mirrored -Y side, so point 0 is written on both sides of the
        // marker.
        for (int s = top; s >= 0; --s) out.Line(Row(d.sectionX(j, s), d.sectionY(j, s), d.sectionZ(j, s)));
        out.Line(french ? "QUILLE" : "KEEL");
        for (int s = 0; s <= top; ++s) out.Line(Row(d.sectionX(j, s), -d.sectionY(j, s), d.sectionZ(j, s)));
        out.Line("");
    };
    section(0, french ? "TABLEAU" : "TRANSOM");
    for (int j = 1; j <= kLastStation; j += 4)
        section(j, std::string(french ? "COUPLE\t" : "STATION\t") + FormatNumber(j, kSignedWholePattern) + " ");
    section(kBowPoint, french ? "ETRAVE" : "STEM");
    out.Line("EOF");
}

}  // namespace bravik

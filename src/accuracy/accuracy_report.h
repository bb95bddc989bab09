#pragma once
// The development accuracy report as a builder reads it (one line per panel
// and a sentence under it) and as a spreadsheet reads it (one CSV row per
// measured quad, deck edge segment or plate point).

#include <cstdint>
#include <string>

#include "accuracy/accuracy_wording.h"
#include "accuracy/development_accuracy.h"
#include "files/atomic_file.h"

namespace bravik {

// One panel's figures as the report writes them, numbers with a point as
// decimal separator, words in the given language.
struct PanelCells {
    std::string worstMm;        // "+0.0003" (decks: the whole edge; plates: off the plane)
    std::string worstWhere;     // "points 79-80, X 5.825", "point 14, X -0.474", "-"
    std::string worstPerMille;  // "+0.002"
    std::string perMilleWhere;
    std::string rmsMm;        // "0.0000"
    std::string areaCm2;      // "+0.00"; "-" for decks and plates
    std::string radiusM;      // "0.749", or "flat" when the panel does not bend
    std::string radiusWhere;  // "point 80, X 5.863, across grain"; empty when flat
    std::string allowedM;     // "1.350", or "-"
    std::string allowedNote;  // "for 9.0 mm", "no thickness given", "no deck thickness", or empty
};
PanelCells AccuracyCells(const PanelAccuracy& panel, std::int16_t language = kEnglish);

// The report text, UTF-8, lines ending in "\n".
std::string AccuracyReportText(const DevelopmentAccuracy& report);

// One panel's line: name, verdict, worst mm and per mille with where, RMS,
// area difference, smallest radius with where, allowed radius.
std::string AccuracyReportLine(const PanelAccuracy& panel);

// Every measured row of every panel, with a header line.
void WriteAccuracyCsv(const DevelopmentAccuracy& report, TextFileWriter& out);

// "free diagonal", "deck edge", "plane distance": what a panel's rows measure.
const char* MeasureName(PanelKind kind);

}  // namespace bravik

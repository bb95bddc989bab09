#pragma once
// The development accuracy report as a builder reads it (one line per panel
// and a sentence under it) and as a spreadsheet reads it (one CSV row per
// measured quad, deck edge segment or plate point).

#include <string>

#include "accuracy/development_accuracy.h"
#include "files/atomic_file.h"

namespace bravik {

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

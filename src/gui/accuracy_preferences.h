#pragma once
// What the desktop program remembers of the development accuracy tool
// (QSettings): the verdict limits, the bend allowance table as the builder
// typed it, and whether the developments on the board are coloured.

#include <cstdint>
#include <string>

#include "accuracy/bend_allowance.h"
#include "accuracy/panel_verdict.h"

namespace bravik::gui {

struct AccuracyPreferences {
    AccuracyThresholds thresholds;
    std::string bendTable;  // as typed; empty: the built-in rule of thumb
    bool colours = false;

    // The table in use: the typed one, or the built-in rule when the text is
    // empty or cannot be read.
    BendAllowance Allowance() const;
};

// The remembered preferences; limits out of order or a table that cannot be
// read come back as the defaults.
AccuracyPreferences LoadAccuracyPreferences();
void SaveAccuracyPreferences(const AccuracyPreferences& preferences);

// The built-in table written as a builder would type it, its comment line
// in the given language; and whether a text is that table in either language.
std::string BuiltInBendTableText(std::int16_t language);
bool IsBuiltInBendTableText(const std::string& text);

}  // namespace bravik::gui

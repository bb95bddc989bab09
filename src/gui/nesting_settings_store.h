#pragma once
// The nesting settings the desktop program remembers between runs
// (QSettings): sheet size, saw gap, joint, scarf ratio, decks and cut. The
// nesting window and File ▸ Save ▸ Nesting DXF both use them.

#include "nesting/nesting_file_command.h"

namespace bravik::gui {

// The settings last used, or the defaults (2440 × 1220 sheets, 6 mm gap,
// scarf 8:1, no decks, the cut as the thickness screen chose).
NestingSettings LoadNestingSettings();
void StoreNestingSettings(const NestingSettings& settings);

}  // namespace bravik::gui

#pragma once
// What a definition screen does when the lines it just computed leave the
// hull's envelope: the design goes back to what it was before the
// validation, and the screen stays open with a message naming the line.

#include <string>

#include "app/application.h"
#include "app/ui.h"

namespace bravik {

// Checks lines 0 to `lastLineChecked` of app.design. When a point lies
// outside the envelope: restores app.design from `before`, beeps, and
// returns the message in the user's language. Returns an empty text when
// the lines are sane.
std::string RefuseAbsurdLines(Application& app, const HullDesign& before, int lastLineChecked, Ui& ui);

}  // namespace bravik

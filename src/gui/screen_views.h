#pragma once
// The window of each screen: which widget shows which control of the model,
// which handler each event reaches, how the widgets are laid out, and what
// the close box and Esc do.

#include <memory>

#include "gui/form_window.h"

namespace bravik::gui {

class DesktopProgram;

std::unique_ptr<FormWindow> MakeStartWindow(DesktopProgram& p);                              // menu2
std::unique_ptr<FormWindow> MakeBottomWindow(DesktopProgram& p);                             // bouchain1
std::unique_ptr<FormWindow> MakePlanksWindow(DesktopProgram& p);                             // bouchain2
std::unique_ptr<FormWindow> MakeAutoPlanksWindow(DesktopProgram& p);                         // bouchain3
std::unique_ptr<FormWindow> MakeOverlapWindow(DesktopProgram& p, const Control& placement);  // overlap1
std::unique_ptr<FormWindow> MakeHydroWindow(DesktopProgram& p);                              // hydro1
std::unique_ptr<FormWindow> MakeMassWindow(DesktopProgram& p);                               // mass1

}  // namespace bravik::gui

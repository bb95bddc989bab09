#pragma once
// The choices of File ▸ Save ▸ 3D model before its file dialog: solid or
// shell, the shell's wall thickness in millimetres of the model, and the
// scale 1:N. It opens on the choices made last time and remembers them
// (QSettings), with the file type chosen last.

#include <optional>

#include "app/application.h"
#include "mesh/hull_model.h"
#include "mesh/model_export.h"

class QWidget;

namespace bravik::gui {

// std::nullopt when the user cancelled.
std::optional<ModelOptions> AskModelOptions(QWidget* parent, const Application& app);

ModelOptions RememberedModelOptions();
ModelFormat RememberedModelFormat();
void RememberModelFormat(ModelFormat f);

}  // namespace bravik::gui

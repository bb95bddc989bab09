#pragma once
// File ▸ Save ▸ 3D model: the save dialog (STL, OBJ or glTF binary, named
// after the hull), then the hull model written as bravik-cli's export
// writes it. The file's type is its extension; a name typed without one
// takes the proposed type's. Cancel writes nothing; a model that fails its
// checks, or a write that fails, writes nothing and ends in one message box.

#include <optional>
#include <string>

#include "app/application.h"
#include "app/dialogs.h"
#include "app/ui.h"
#include "mesh/hull_model.h"
#include "mesh/model_export.h"

namespace bravik {

// ".stl", ".obj" or ".glb".
std::string ModelFormatExtension(ModelFormat f);

// The format a file name's extension names, in any case; std::nullopt for
// any other extension, and for none.
std::optional<ModelFormat> ModelFormatOfFile(const std::string& fileName);

// As above; `proposed` is the type offered first. Returns the format of the
// file written, std::nullopt when nothing was written. Like every export,
// a chosen file renames the hull after it.
std::optional<ModelFormat> SaveHullModel(Application& app, Ui& ui, Dialogs& dialogs, const ModelOptions& options,
                                         ModelFormat proposed);

}  // namespace bravik

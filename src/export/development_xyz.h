#pragma once
// The developed panels as tab-separated listings, one file per panel, each
// chosen in its own save dialog: planks, half decks, transom and bow plate.
// Coordinates in the development plane with the user's decimal separator.

#include <string>

#include "app/hull_design.h"
#include "files/atomic_file.h"

namespace bravik {

// File contents. `offeredName` is the default file name the dialog offered,
// which the first line repeats. The plank and deck writers develop their
// panel; the plate writers list the transom and bow plate tables as last
// developed.
void WritePlankXyzFile(const HullDesign& d, int k, const std::string& offeredName, TextFileWriter& out);
void WriteDeckXyzFile(const HullDesign& d, int v, const std::string& offeredName, TextFileWriter& out);
void WriteTransomXyzFile(const HullDesign& d, const std::string& offeredName, TextFileWriter& out);
void WriteBowPlateXyzFile(const HullDesign& d, const std::string& offeredName, TextFileWriter& out);

}  // namespace bravik

#pragma once
// The developed panels as DXF files ready for cutting: a planks file (every
// plank stacked upwards with its label, midship station line and station
// marks, then the transom, the midship station and the bow plate) and a
// decks file (one half deck per line). Metres in the development plane.

#include "app/hull_design.h"
#include "files/atomic_file.h"

namespace bravik {

// The planks file for planks 0..lastPlank, plain or with the lap-strake cut
// shape around each net shape. Develops each plank in turn; the transom and
// bow plate are drawn from their tables as last developed.
void WritePlanksDxfFile(const HullDesign& d, int lastPlank, bool lapStrake, TextFileWriter& out);

// The decks file for half decks 1..lastDeck, developed the same way.
void WriteDecksDxfFile(const HullDesign& d, int lastDeck, TextFileWriter& out);

}  // namespace bravik

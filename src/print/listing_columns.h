#pragma once
// Text pages are laid out in character columns of the printer font: a
// piece of text goes to a column, the line ends when the row is complete.

#include <string_view>

#include "print/printer.h"

namespace bravik {

// `text` starting at character column `column` of the current line.
inline void AtColumn(Printer& p, int column, std::string_view text) {
    p.Tab(column);
    p.PrintInline(text);
}

}  // namespace bravik

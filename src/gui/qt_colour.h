#pragma once
// The program's colours (red + 256·green + 65536·blue) as Qt colours.

#include <QColor>

#include "app/colour.h"

namespace bravik::gui {

inline QColor ToQColor(Colour c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

}  // namespace bravik::gui

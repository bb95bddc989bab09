#pragma once
// Reading line colours back from antialiased pictures on a white ground.

#include <QRgb>
#include <cstdlib>

#include "app/colour.h"

namespace bravik::testing {

// How strongly a pixel shows `c` drawn over white: the coverage a in
// pixel = white + a·(c − white), or −1 when the pixel is not such a blend.
inline double Coverage(QRgb pixel, Colour c) {
    const int want[3] = {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
    const int got[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    int strongest = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(want[i] - 255) > std::abs(want[strongest] - 255)) strongest = i;
    if (want[strongest] == 255) return -1;  // white on white
    const double a = double(got[strongest] - 255) / (want[strongest] - 255);
    for (int i = 0; i < 3; ++i)
        if (std::abs(255 + a * (want[i] - 255) - got[i]) > 40) return -1;
    return a;
}

}  // namespace bravik::testing

#pragma once
// Clips a segment to a rectangle (Liang–Barsky): drawing code hands only the
// visible part of a line to a rasteriser, so a line zoomed to millions of
// pixels costs no more than one that fits, and a dash pattern keeps its
// phase through `skipped`.

namespace bravik {

struct ClippedSegment {
    double x1, y1, x2, y2;
    double skipped;  // length cut off before the first end
};

// False when no part of the segment lies in [left, right] × [top, bottom].
bool ClipSegment(double x1, double y1, double x2, double y2, double left, double top, double right, double bottom,
                 ClippedSegment& out);

}  // namespace bravik

/*
 * Writes each drawn line as one polyline on its layer and colour, in metres (millimetres / 1000)
 * with z at 0, after a comment naming the hull.
 */
#include "nesting/nesting_dxf.h"

#include "export/dxf_writer.h"

namespace bravik {

void WriteNestingDxf(const NestingDrawing& drawing, const std::string& hullName, TextFileWriter& out) {
    DxfWriter dxf(out);
    dxf.WriteComment(hullName + " - Nesting  - layout created with Bravik2005");
    dxf.BeginEntities();
    for (const DrawnLine& line : drawing.lines) {
        dxf.BeginPolyline(line.layer, line.colour);
        for (const Point2& p : line.points) dxf.WriteVertex(line.layer, line.colour, p.x / 1000, p.y / 1000, 0);
        dxf.EndPolyline();
    }
    dxf.EndSection();
    dxf.EndFile();
}

}  // namespace bravik

/*
 * Runs nesting in a fixed order: it validates the stock, collects the parts, nests them, then
 * summarises the result and puts it into text lines. It builds one drawing and writes it as DXF
 * and as SVG, each only when its path is set.
 */
#include "nesting/nest_command.h"

#include "files/atomic_file.h"
#include "nesting/nester.h"
#include "nesting/nesting_drawing.h"
#include "nesting/nesting_dxf.h"
#include "nesting/nesting_svg.h"

namespace bravik {

NestResult RunNesting(HullDesign& d, const NestRequest& request) {
    ValidateStock(request.stock);
    NestResult result;
    result.parts = CollectNestParts(d, request.parts);
    result.layout = NestParts(result.parts, request.stock);
    result.summary = SummariseLayout(result.parts, result.layout, request.stock);
    result.lines = SummaryLines(result.parts, result.layout, result.summary, request.stock);

    const NestingDrawing drawing = DrawLayout(result.parts, result.layout, request.stock);
    if (!request.dxfPath.empty()) {
        // The DXF text is built in the writer before Commit puts it at the requested path.
        TextFileWriter dxf;
        WriteNestingDxf(drawing, d.hullName, dxf);
        dxf.Commit(request.dxfPath);
    }
    if (!request.svgPath.empty()) WriteFileAtomically(request.svgPath, NestingSvg(drawing));
    return result;
}

}  // namespace bravik

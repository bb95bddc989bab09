/*
 * Writes one DXF file holding a single station section at the origin, on layer 14 in colour 6,
 * with the station number as its comment.
 */
#include "export/station_dxf.h"

#include "app/number_pattern.h"
#include "export/dxf_writer.h"
#include "export/plate_dxf.h"

namespace bravik {

void WriteStationDxfFile(const HullDesign& d, int index, TextFileWriter& out) {
    DxfWriter dxf(out);
    dxf.WriteComment("station " + FormatNumber(index, kSignedWholePattern));
    dxf.BeginEntities();
    StationDXF(d, dxf, 14, 6, index, 0, 0);
    dxf.EndSection();
    dxf.EndFile();
}

}  // namespace bravik

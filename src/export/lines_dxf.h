#pragma once
// The hull lines as DXF drawings: a flat drawing with plan, profile and body
// views side by side (2D), and the lines, end sections and stations in hull
// coordinates (3D). Coordinates in metres, unscaled; the views are told apart
// by their layers only. The sections are computed from the lines as they
// stand, whatever an earlier command left in the record.

#include "app/hull_design.h"
#include "export/dxf_writer.h"

namespace bravik {

// The polylines of each drawing, between BeginEntities and EndSection.
void WriteLines2dEntities(const HullDesign& d, DxfWriter& dxf);
void WriteLines3dEntities(const HullDesign& d, DxfWriter& dxf);

// Whole files, comment included ("2D lines of " / "3D lines of " and hullName).
void WriteLines2dDxf(const HullDesign& d, TextFileWriter& out);
void WriteLines3dDxf(const HullDesign& d, TextFileWriter& out);

}  // namespace bravik

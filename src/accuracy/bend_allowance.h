#pragma once
// The tightest radius a sheet of a given thickness may be bent to, from one
// small table the user can replace. Each row gives, for a thickness, the
// smallest radius with the curve along the face grain and across it (mm).
// Between rows the radii are interpolated linearly; below the first row and
// beyond the last they stay proportional to the thickness, as that row has
// them. The built-in table is one row, the rule of thumb
//     radius along the face grain  = 100 thicknesses,
//     radius across the face grain = 150 thicknesses,
// for dry marine plywood bent cold; a builder should replace it with the
// figures of the sheet actually bought.

#include <string>
#include <string_view>
#include <vector>

#include "accuracy/strip_bending.h"

namespace bravik {

struct BendAllowanceRow {
    double thicknessMm = 0;
    double alongGrainMm = 0;
    double acrossGrainMm = 0;
};

class BendAllowance {
public:
    // The built-in rule of thumb.
    BendAllowance();

    // Reads a table: one row per line, "thickness along across" in mm
    // separated by blanks, tabs or commas; # starts a comment. At least one
    // row, every number positive and finite, thicknesses increasing. Throws
    // BravikError naming the line otherwise.
    static BendAllowance Parse(std::string_view text);
    // Reads the table from a file (at most 64 KiB).
    static BendAllowance Read(const std::string& path);

    // Allowed radius in metres for a thickness in metres; 0 when the
    // thickness is not known (0).
    double AllowedRadius(double thickness, BendDirection direction) const;

    const std::vector<BendAllowanceRow>& Rows() const { return rows_; }
    // One line describing the table in use, for reports.
    std::string Description() const;

private:
    std::vector<BendAllowanceRow> rows_;
    bool builtIn_ = true;
};

}  // namespace bravik

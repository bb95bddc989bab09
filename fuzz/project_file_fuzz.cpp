// libFuzzer target: any bytes opened as a project file, in both layouts,
// must either give a design with finite lines (checked: an abort otherwise)
// or be refused with a BravikError; never a crash, a hang or undefined
// behaviour.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/error.h"
#include "app/hull_design.h"
#include "files/opened_design_lines.h"
#include "files/project_file_reader.h"

namespace {

const bravik::HullDesign& StartingDesign() {
    static const bravik::HullDesign design = [] {
        bravik::HullDesign d;
        bravik::ResetToDefaults(d);
        return d;
    }();
    return design;
}

// The promise of a successful Open: every line of the design, and the
// bottom panel's edges, hold finite numbers.
void CheckFiniteLines(const bravik::HullDesign& d) {
    for (int k = 0; k <= d.lastLine; ++k)
        for (int i = 0; i <= bravik::kBowPoint; ++i)
            if (!std::isfinite(d.X(k, i)) || !std::isfinite(d.Y(k, i)) || !std::isfinite(d.Z(k, i))) std::abort();
    for (int r = 0; r <= 1; ++r)
        for (int i = 0; i <= 83; ++i)
            if (!std::isfinite(d.bottomLineX(r, i)) || !std::isfinite(d.bottomLineY(r, i)) ||
                !std::isfinite(d.bottomLineZ(r, i)))
                std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (bool oldLayout : {false, true}) {
        auto d = std::make_unique<bravik::HullDesign>(StartingDesign());
        try {
            bravik::ReadProjectFile(bytes, oldLayout, *d);
            bravik::RecomputeOpenedLines(*d);
        } catch (const bravik::BravikError&) {
            continue;
        }
        CheckFiniteLines(*d);
    }
    return 0;
}

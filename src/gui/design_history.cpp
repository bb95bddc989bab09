/*
 * Keeps a list of snapshots, each holding the project file's bytes and the hull name, plus the
 * index of the step the design matches. Record cuts off undone steps before appending. Undo and
 * Redo restore a neighbouring step by reading its bytes back.
 */
#include "gui/design_history.h"

#include <exception>
#include <memory>

#include "files/opened_design_lines.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"

namespace bravik::gui {

DesignHistory::Step DesignHistory::Of(const HullDesign& d) { return {ProjectFileText(d).Bytes(), d.hullName}; }

void DesignHistory::Reset(const HullDesign& d) {
    steps_.assign(1, Of(d));
    current_ = 0;
}

void DesignHistory::Record(const HullDesign& d) {
    Step now = Of(d);
    // An unchanged design adds no step and keeps the redo steps.
    if (!steps_.empty() && steps_[current_] == now) return;
    if (!steps_.empty()) steps_.resize(current_ + 1);
    steps_.push_back(std::move(now));
    current_ = steps_.size() - 1;
}

bool DesignHistory::Undo(HullDesign& d) { return CanUndo() && Restore(current_ - 1, d); }

bool DesignHistory::Redo(HullDesign& d) { return CanRedo() && Restore(current_ + 1, d); }

bool DesignHistory::Restore(std::size_t index, HullDesign& d) {
    try {
        // Into a copy first: the design changes only when the step gives a hull.
        auto restored = std::make_unique<HullDesign>(d);
        ReadProjectFile(steps_[index].parameters, false, *restored);
        RecomputeOpenedLines(*restored);
        restored->hullName = steps_[index].hullName;
        d = std::move(*restored);
    } catch (const std::exception&) {
        return false;
    }
    // current_ moves only after a successful restore, so a step that fails to read leaves the
    // history where the design still is.
    current_ = index;
    return true;
}

}  // namespace bravik::gui

#pragma once
// Undo and redo of design changes. A step is the design's parameters as the
// project file holds them, plus the hull name; undoing reads them back and
// recomputes every line, as opening the file would.

#include <string>
#include <vector>

#include "app/hull_design.h"

namespace bravik::gui {

class DesignHistory {
public:
    // Starts the history at the design as it stands.
    void Reset(const HullDesign& d);

    // Records the design as a new step when it differs from the current one;
    // a new step drops the steps that were undone.
    void Record(const HullDesign& d);

    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ + 1 < steps_.size(); }

    // Put the previous or next step into d (lines recomputed). Return false,
    // leaving d alone, when there is no such step or it does not give a hull.
    bool Undo(HullDesign& d);
    bool Redo(HullDesign& d);

private:
    struct Step {
        std::string parameters;  // the project file's bytes
        std::string hullName;
        bool operator==(const Step&) const = default;
    };
    static Step Of(const HullDesign& d);
    bool Restore(std::size_t index, HullDesign& d);

    std::vector<Step> steps_;
    std::size_t current_ = 0;
};

}  // namespace bravik::gui

/*
 * Stands in for the platform Ui by recording what it is asked to do. Beeps, shows, hides, focus
 * changes and program end go into one ordered list of text events. Refreshes and failed events
 * each go into a list of their own. Tests can then compare exact sequences or look for a single
 * event.
 */
#pragma once
// A Ui that does nothing but remember what it was asked to do.

#include <ostream>
#include <string>
#include <vector>

#include "app/ui.h"

namespace bravik::testing {

class RecordingUi : public Ui {
public:
    void Beep() override {
        ++beeps;
        events.push_back("beep");
    }
    void SetMousePointer(MousePointer shape) override { pointer = shape; }
    MousePointer GetMousePointer() const override { return pointer; }
    void Show(Form form, bool modal) override {
        // Modal shows are written as "show-modal" so a test can tell them apart from plain shows.
        events.push_back((modal ? "show-modal " : "show ") + std::string(FormName(form)));
    }
    void Hide(Form form) override { events.push_back("hide " + std::string(FormName(form))); }
    void SetFocus(Form form, ControlId control) override {
        events.push_back("focus " + std::string(FormName(form)) + "." + std::string(ControlName(control)));
    }
    void Refresh(Form form) override { refreshed.push_back(form); }
    void EndProgram() override {
        ended = true;
        events.push_back("end");
    }
    void EventFailed(std::string_view event, const std::string& detail) override {
        failures.push_back(std::string(event) + ": " + detail);
    }

    // Matches only whole event text, at any place in the list.
    bool Saw(const std::string& event) const {
        for (const auto& e : events)
            if (e == event) return true;
        return false;
    }
    // Leaves failures, the pointer and the ended flag as they are.
    void Clear() {
        events.clear();
        beeps = 0;
        refreshed.clear();
    }

    std::vector<std::string> events;
    int beeps = 0;
    std::vector<Form> refreshed;  // in order
    std::vector<std::string> failures;
    MousePointer pointer = MousePointer::Default;
    bool ended = false;
};

}  // namespace bravik::testing

namespace bravik {
// Forms print by name in test failures.
inline void PrintTo(Form form, std::ostream* out) { *out << FormName(form); }
}  // namespace bravik

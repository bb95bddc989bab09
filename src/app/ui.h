#pragma once
// Platform effects that the screen models ask for but never perform
// themselves: a beep, the busy pointer, showing, hiding, focusing and
// refreshing windows. The desktop program implements this with its toolkit,
// the command-line front end and the tests with plain recorders.

#include <string>
#include <string_view>

#include "app/window_names.h"

namespace bravik {

// Mouse pointer shapes as the windowing toolkit numbers them.
enum class MousePointer { Default = 0, SizeNESW = 6, SizeNS = 7, SizeNWSE = 8, SizeWE = 9, Hourglass = 11 };

class Ui {
public:
    virtual ~Ui() = default;

    virtual void Beep() = 0;
    virtual void SetMousePointer(MousePointer shape) = 0;
    virtual MousePointer GetMousePointer() const = 0;

    // Shows a window; a modal Show returns only once the window is hidden
    // again. Loading a window that was never loaded comes first.
    virtual void Show(Form form, bool modal) = 0;
    // Hides a window. A window that was shown is deactivated: the front end
    // runs its Form_Deactivate, which for the bottom and side-planks screens
    // validates again. The screens guard against being hidden again from
    // inside that validation, so the front end needs no guard of its own.
    virtual void Hide(Form form) = 0;
    // Moves the keyboard focus to a control. Only a focus move: the program
    // never relies on a focus handler running as a consequence.
    virtual void SetFocus(Form form, ControlId control) = 0;
    // Repaints a window now (progress texts during long computations).
    virtual void Refresh(Form form) = 0;
    // Ends the program (start screen Quit or close box).
    virtual void EndProgram() = 0;
    // An event handler stopped on a programming error (see RunEvent). The
    // front end logs `detail` and tells the user in its own words that the
    // action did not complete; `detail` is not a text for the builder.
    virtual void EventFailed(std::string_view event, const std::string& detail) = 0;
};

// Shows the hourglass for the life of the object and restores the pointer
// that was there before, also when the computation throws.
class BusyPointer {
public:
    explicit BusyPointer(Ui& ui) : ui_(ui), previous_(ui.GetMousePointer()) {
        ui_.SetMousePointer(MousePointer::Hourglass);
    }
    ~BusyPointer() { ui_.SetMousePointer(previous_); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Ui& ui_;
    MousePointer previous_;
};

}  // namespace bravik

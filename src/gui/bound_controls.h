#pragma once
// The widgets of one window, each bound to a control of its screen model:
// built from the model, refreshed from it after every event, and forwarding
// the user's actions to the model's named handlers. A widget's object name
// is the control's name ("Text1_0", "Valider", "Command1_2").

#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "app/control.h"

class QWidget;

namespace bravik::gui {

enum class ControlKind { Label, Button, Option, TextBox, Frame };

// One control of a model and the handlers its events reach.
struct Binding {
    std::string name;
    Control* control = nullptr;
    ControlKind kind = ControlKind::Label;
    std::function<void()> click;   // button or option pressed by the user
    std::function<void()> change;  // text box edited by the user
    std::function<void()> gotFocus;
    std::function<void()> lostFocus;
    std::function<void(int)> keyPress;  // only Enter (13) is forwarded
    std::vector<Control*> optionGroup;  // an option's array: a click selects it among them
    bool readOnly = false;
    bool wordWrap = false;
};

// Adds one binding per element of a control array, named NAME_i; `make`
// fills the handlers of element i.
template <class Array>
void BindArray(std::vector<Binding>& out, const std::string& name, Array& controls, ControlKind kind,
               const std::function<void(Binding&, int)>& make = {}) {
    std::vector<Control*> group;
    for (auto& c : controls) group.push_back(&c);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Binding b;
        b.name = name + "_" + std::to_string(i);
        b.control = &controls[i];
        b.kind = kind;
        if (kind == ControlKind::Option) b.optionGroup = group;
        if (make) make(b, static_cast<int>(i));
        out.push_back(std::move(b));
    }
}

// Runs a handler the way every event runs: the program's event entry (a
// programming error stops there), then every visible window refreshed. The
// name ("Valider_Click") is what a failure log shows.
using EventRunner = std::function<void(const std::string& event, const std::function<void()>&)>;

class BoundControls : public QObject {
    Q_OBJECT
public:
    // Builds the widgets as children of `parent`; events go through `run`.
    BoundControls(QWidget* parent, std::vector<Binding> bindings, EventRunner run);

    // The widget of a control, or null.
    QWidget* Widget(const std::string& name) const;
    const Binding* Find(const std::string& name) const;

    // Pushes the model into every widget: text (keeping the cursor of a box
    // being typed in), enabled, visible, selection and background colour.
    void Refresh();

    // Places every widget from the model's twips; a zero height takes the
    // widget's natural height.
    void PlaceFromTwips(double twipsPerPixel);

    // Widens the model's buttons and labels that are narrower than their
    // caption in the window's font, so that the model's own layout rules
    // place them without clipping. True when any width changed.
    bool WidenToCaptions(double twipsPerPixel);

    // Moves the keyboard focus to a control without running its focus
    // handler a second time when Qt reports the change.
    void FocusWithoutEvent(const std::string& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        Binding binding;
        QWidget* widget = nullptr;
    };
    void Build(QWidget* parent, Entry& e);
    void RefreshOne(Entry& e);
    Entry* EntryOf(QObject* widget);

    std::vector<Entry> entries_;
    EventRunner run_;
    bool focusFromProgram_ = false;
};

}  // namespace bravik::gui

#pragma once
// One window of the program over its screen model: a dialog that holds the
// bound controls, takes its caption and size from the model's form control,
// runs modally until the model hides it, and turns its close box and Esc
// into the handler the window chose for them.

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/window_names.h"
#include "gui/bound_controls.h"

namespace bravik::gui {

class FormWindow : public QDialog {
    Q_OBJECT
public:
    // `placement` is the model's form control (caption, size and place in
    // twips). Without a layout the controls keep the model's own twips.
    FormWindow(Form form, const Control& placement, std::vector<Binding> bindings, EventRunner run,
               const std::function<void(FormWindow&)>& layout);

    Form Which() const { return form_; }
    BoundControls& Controls() { return *controls_; }
    QWidget* W(const std::string& name) const { return controls_->Widget(name); }

    // Caption and widgets from the model; the first time also size and place.
    void Refresh();
    // Puts the window where the model places it, at the model's size.
    void Place();

    // What the close box and Esc do; run as an event. Without one the window only hides.
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Close();

    Form form_;
    const Control& placement_;
    EventRunner run_;
    BoundControls* controls_ = nullptr;
    bool laidOut_ = false;
};

// Twips per logical pixel of the primary screen (15 at 96 dpi).
double TwipsPerPixel();

}  // namespace bravik::gui

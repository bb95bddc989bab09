/*
 * Turns a list of bindings into Qt widgets on one parent, pushes the model's state into them, and
 * sends the user's actions back as named handler calls. The constructor builds every widget and
 * then refreshes once. Each signal wraps its model update and the binding's handler in run_, under
 * the control name plus a suffix such as _Click, _Change or _GotFocus. The signal lambdas hold
 * references to bindings inside entries_, so that vector must not grow, shrink or reallocate after
 * construction.
 */
#include "gui/bound_controls.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "gui/qt_colour.h"

namespace bravik::gui {

namespace {

int Pixels(int twips, double twipsPerPixel) { return static_cast<int>(std::lround(twips / twipsPerPixel)); }

// Focus changes that come from switching windows or opening a popup are not
// the user moving between controls.
bool ControlFocusChange(const QEvent* event) {
    // The cast is valid only because eventFilter checks for FocusIn or FocusOut before it calls
    // this.
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

BoundControls::BoundControls(QWidget* parent, std::vector<Binding> bindings, EventRunner run)
    : QObject(parent), run_(std::move(run)) {
    // The exact reserve keeps entries from moving while they are pushed, because Build's lambdas
    // capture references to each entry's binding.
    entries_.reserve(bindings.size());
    for (auto& b : bindings) entries_.push_back({std::move(b), nullptr});
    // Widgets are built only after every entry is in place, so no reference taken here is
    // invalidated by a later push_back.
    for (auto& e : entries_) Build(parent, e);
    // The widgets start with the model's text, enabled and visible state, selection and colours.
    Refresh();
}

void BoundControls::Build(QWidget* parent, Entry& e) {
    Binding& b = e.binding;
    switch (b.kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(parent);
            label->setWordWrap(b.wordWrap);
            e.widget = label;
            break;
        }
        case ControlKind::Frame: e.widget = new QGroupBox(parent); break;
        case ControlKind::Button: {
            auto* button = new QPushButton(parent);
            // Enter belongs to the text boxes' own handlers, never to a default button.
            button->setAutoDefault(false);
            button->setDefault(false);
            // Captures the binding by reference into entries_. A button with no click handler runs
            // no event at all.
            connect(button, &QPushButton::clicked, this, [this, &b] {
                if (b.click) run_(b.name + "_Click", b.click);
            });
            e.widget = button;
            break;
        }
        case ControlKind::Option: {
            auto* option = new QRadioButton(parent);
            // The model decides which option of an array is selected, possibly none.
            option->setAutoExclusive(false);
            // Unlike a button, an option always runs an event. The selection update and the
            // optional click handler run inside it. For example, clicking element 1 of a
            // three-option array sets value true on element 1 and false on elements 0 and 2.
            connect(option, &QRadioButton::clicked, this, [this, &b] {
                run_(b.name + "_Click", [&b] {
                    for (Control* c : b.optionGroup) c->value = c == b.control;
                    if (b.click) b.click();
                });
            });
            e.widget = option;
            break;
        }
        case ControlKind::TextBox: {
            auto* box = new QLineEdit(parent);
            box->setReadOnly(b.readOnly);
            // A box that only shows results is not a stop on the way through with Tab.
            if (b.readOnly) box->setFocusPolicy(Qt::ClickFocus);
            // textEdited fires only for the user's edits and not for RefreshOne's setText, so a
            // refresh never re-enters the change handler. The model text is stored before the
            // handler runs, so the handler reads what was typed.
            connect(box, &QLineEdit::textEdited, this, [this, &b](const QString& text) {
                run_(b.name + "_Change", [&b, text] {
                    b.control->text = text.toStdString();
                    if (b.change) b.change();
                });
            });
            // Enter reaches the model as key code 13, and only when a keyPress handler exists.
            connect(box, &QLineEdit::returnPressed, this, [this, &b] {
                if (b.keyPress) run_(b.name + "_KeyPress", [&b] { b.keyPress(13); });
            });
            e.widget = box;
            break;
        }
    }
    e.widget->setObjectName(QString::fromStdString(b.name));
    // Every widget goes through the focus filter, whatever its kind. eventFilter ignores anything
    // that is not a focus change.
    e.widget->installEventFilter(this);
}

// A linear search by name. With repeated names the first match wins, and an unknown name gives
// null.
QWidget* BoundControls::Widget(const std::string& name) const {
    for (const auto& e : entries_)
        if (e.binding.name == name) return e.widget;
    return nullptr;
}

const Binding* BoundControls::Find(const std::string& name) const {
    for (const auto& e : entries_)
        if (e.binding.name == name) return &e.binding;
    return nullptr;
}

// Maps a watched widget back to its entry for eventFilter. It gives null for widgets this set did
// not build.
BoundControls::Entry* BoundControls::EntryOf(QObject* widget) {
    for (auto& e : entries_)
        if (e.widget == widget) return &e;
    return nullptr;
}

void BoundControls::Refresh() {
    for (auto& e : entries_) RefreshOne(e);
}

// Sets enabled and visible on every call. Captions and box text are compared first, so an
// unchanged value is not set again.
void BoundControls::RefreshOne(Entry& e) {
    const Control& c = *e.binding.control;
    const QString text = QString::fromStdString(c.text);
    e.widget->setEnabled(c.enabled);
    e.widget->setVisible(c.visible);
    switch (e.binding.kind) {
        case ControlKind::Label: {
            auto* label = static_cast<QLabel*>(e.widget);
            if (label->text() != text) label->setText(text);
            // Only a non-white background turns on autofill, so a white label stays transparent
            // over its parent.
            const bool coloured = c.backColour != kWhite;
            label->setAutoFillBackground(coloured);
            if (coloured) {
                QPalette p = label->palette();
                p.setColor(QPalette::Window, ToQColor(c.backColour));
                p.setColor(QPalette::WindowText, Qt::black);
                label->setPalette(p);
            }
            break;
        }
        case ControlKind::Frame: static_cast<QGroupBox*>(e.widget)->setTitle(text); break;
        case ControlKind::Button:
            if (static_cast<QPushButton*>(e.widget)->text() != text) static_cast<QPushButton*>(e.widget)->setText(text);
            break;
        case ControlKind::Option: {
            auto* option = static_cast<QRadioButton*>(e.widget);
            if (option->text() != text) option->setText(text);
            // setChecked does not emit clicked, so a refresh never runs the option's click event.
            option->setChecked(c.value);
            break;
        }
        case ControlKind::TextBox: {
            auto* box = static_cast<QLineEdit*>(e.widget);
            if (box->text() != text) {
                // A handler rewrote the box: keep the cursor where the user was typing.
                const int cursor = box->cursorPosition();
                box->setText(text);
                // Example: the cursor is at 5 and a handler shortens the text to 3 characters, so
                // the cursor goes to 3.
                box->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
            }
            // Fixed colours, also on a dark desktop theme: the colour is the message.
            // A disabled box keeps the toolkit's greyed look.
            QPalette p = box->palette();
            for (auto group : {QPalette::Active, QPalette::Inactive}) {
                p.setColor(group, QPalette::Base, ToQColor(c.backColour));
                p.setColor(group, QPalette::Text, Qt::black);
            }
            box->setPalette(p);
            break;
        }
    }
}

void BoundControls::PlaceFromTwips(double twipsPerPixel) {
    for (auto& e : entries_) {
        const Control& c = *e.binding.control;
        // A height of zero or less takes the size hint. Left, top and width always come from the
        // model.
        int height = c.height > 0 ? Pixels(c.height, twipsPerPixel) : e.widget->sizeHint().height();
        // A label never cuts its caption's descenders off.
        if (e.binding.kind == ControlKind::Label) height = std::max(height, e.widget->sizeHint().height());
        e.widget->setGeometry(Pixels(c.left, twipsPerPixel), Pixels(c.top, twipsPerPixel),
                              Pixels(c.width, twipsPerPixel), height);
    }
}

// Needed width is the caption's size hint converted to twips and rounded up. For example, an
// 81-pixel hint at 15 twips per pixel needs 1215 twips, so a model width of 1200 becomes 1215.
// Widths only grow. The model changes and the widget does not, so the caller must lay out and
// place again.
bool BoundControls::WidenToCaptions(double twipsPerPixel) {
    bool widened = false;
    for (auto& e : entries_) {
        if (e.binding.kind != ControlKind::Button && e.binding.kind != ControlKind::Label) continue;
        Control& c = *e.binding.control;
        const int need = static_cast<int>(std::ceil(e.widget->sizeHint().width() * twipsPerPixel));
        if (c.width >= need) continue;
        c.width = need;
        widened = true;
    }
    return widened;
}

// The flag is set only for the setFocus call, so focus events delivered during it are ignored by
// eventFilter. An unknown name does nothing.
void BoundControls::FocusWithoutEvent(const std::string& name) {
    QWidget* w = Widget(name);
    if (!w) return;
    focusFromProgram_ = true;
    w->setFocus(Qt::OtherFocusReason);
    focusFromProgram_ = false;
}

// Always returns false so the widget still handles its own focus event. The filter only adds the
// model's handler, named for example Text1_0_GotFocus.
bool BoundControls::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    Entry* e = EntryOf(watched);
    // No handler runs for widgets outside this set, for focus moves the program made, or for
    // window and popup switches.
    if (!e || focusFromProgram_ || !ControlFocusChange(event)) return false;
    const bool in = event->type() == QEvent::FocusIn;
    const auto& handler = in ? e->binding.gotFocus : e->binding.lostFocus;
    if (handler) run_(e->binding.name + (in ? "_GotFocus" : "_LostFocus"), handler);
    return false;
}

}  // namespace bravik::gui

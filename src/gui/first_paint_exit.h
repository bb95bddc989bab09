#pragma once
// Ends the program once the drawing board has painted a drawing on the
// screen: how start-up is timed from outside, from process start to the
// first picture a builder sees.

#include <QObject>
#include <functional>

class QWidget;

namespace bravik::gui {

class FirstPaintExit : public QObject {
public:
    // Watches `plan`, the widget that shows the drawing; `drawn` tells
    // whether the picture it paints holds a drawing yet.
    FirstPaintExit(QWidget& plan, std::function<bool()> drawn);
    // Whether the drawing has been painted already (then the program ends).
    bool Painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> drawn_;
    bool painted_ = false;
};

}  // namespace bravik::gui

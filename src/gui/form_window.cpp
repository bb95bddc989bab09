#include "gui/form_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <cmath>

namespace bravik::gui {

double TwipsPerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

FormWindow::FormWindow(Form form, const Control& placement, std::vector<Binding> bindings, EventRunner run,
                       const std::function<void(FormWindow&)>& layout)
    : form_(form), placement_(placement), run_(std::move(run)) {
    const std::string_view name = FormName(form_);
    setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    controls_ = new BoundControls(this, std::move(bindings), run_);
    laidOut_ = static_cast<bool>(layout);
    if (layout) layout(*this);
}

void FormWindow::Place() {
    const double tpp = TwipsPerPixel();
    auto px = [tpp](int twips) { return static_cast<int>(std::lround(twips / tpp)); };
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint();
    if (placement_.width > 0 && placement_.height > 0) {
        const QSize size(px(placement_.width), px(placement_.height));
        if (laidOut_) {
            // The model's size is the least the window takes; Linux fonts and
            // high scaling may ask for more, which the layout then gets.
            const QSize least = size.expandedTo(minimumSizeHint());
            setMinimumSize(least.boundedTo(screen ? screen->availableSize() : least));
            resize(size.expandedTo(sizeHint()));
        } else {
            setFixedSize(size);
        }
    }
    move(origin + QPoint(px(placement_.left), px(placement_.top)));
    if (!laidOut_) controls_->PlaceFromTwips(tpp);
}

void FormWindow::Refresh() {
    const QString caption = QString::fromStdString(placement_.text);
    if (windowTitle() != caption) setWindowTitle(caption);
    controls_->Refresh();
    if (!laidOut_ || !layout()) return;
    // New captions (another language, results) may need more room than the
    // window has: it grows, and never shrinks below them again.
    const QSize least = layout()->totalMinimumSize();
    if (least.width() <= minimumWidth() && least.height() <= minimumHeight()) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize bigger = minimumSize().expandedTo(least);
    setMinimumSize(screen ? bigger.boundedTo(screen->availableSize()) : bigger);
    resize(size().expandedTo(minimumSize()));
}

void FormWindow::Close() {
    if (onClose)
        run_(std::string(FormName(form_)) + ".Form_Unload", onClose);
    else
        hide();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The model decides whether the window goes: its Hide ends it.
    event->ignore();
    Close();
}

void FormWindow::reject() { Close(); }

}  // namespace bravik::gui

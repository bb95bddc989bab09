#pragma once
// The picture of a nesting layout in the nesting window, scaled to fit the
// widget: blanks and their joint lines, parts filled, and a label in the
// interface language at each label place of the drawing. A layout the
// design has moved away from is drawn grey under a notice; with no layout
// yet, a hint says how to get one.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "nesting/nesting_drawing.h"

namespace bravik::gui {

class NestingView : public QWidget {
    Q_OBJECT
public:
    explicit NestingView(QWidget* parent);

    // `labels` holds the text of each of the drawing's label places.
    void SetLayout(const NestingDrawing& drawing, const QStringList& labels);
    void Clear();
    // A notice over a stale picture; an empty notice: the picture is current.
    void SetStale(const QString& notice);
    // What the view says while it has no layout.
    void SetHint(const QString& hint);
    bool HasLayout() const { return drawing_.has_value(); }

    QSize sizeHint() const override { return {900, 600}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<NestingDrawing> drawing_;
    QStringList labels_;
    QString stale_;
    QString hint_;
};

}  // namespace bravik::gui

#pragma once
// The development accuracy window: one line per developed panel (name,
// verdict, worst difference in mm and per mille and where, RMS, area
// difference, tightest radius and where, allowed radius) with the sentence
// that explains its verdict under it; below, the verdict limits and the bend
// allowance table, which the builder may change. The report is recomputed
// at once after a change, and whenever the design changes while the window
// is open. Not modal.

#include <QWidget>
#include <cstdint>
#include <functional>

#include "accuracy/development_accuracy.h"
#include "gui/accuracy_preferences.h"

class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QGroupBox;

namespace bravik::gui {

class DesktopProgram;

class AccuracyWindow : public QWidget {
    Q_OBJECT
public:
    // `changed` runs after the builder changed a limit or the table (saved
    // already).
    AccuracyWindow(QWidget* parent, DesktopProgram& program, AccuracyPreferences& preferences,
                   std::function<void()> changed);

    // Shows the window in front, with the report of the design as it is.
    void Open();
    // Recomputes the report when the design or the language changed since
    // it was shown; nothing while the window is hidden.
    void Sync();
    const DevelopmentAccuracy& Report() const { return report_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives the explanation the height its wrapped text needs at `width`
    // (by default the window's), so that no line of it is cut off.
    void FitIntro(int width = 0);
    // Gives a wrapped label the height its text needs at `width`.
    void FitLabel(QLabel* label, int width);
    void Recompute();
    void Captions();
    void FillReport();
    void LimitsEdited();
    void TableEdited();
    void ShowPreferences();

    DesktopProgram& program_;
    AccuracyPreferences& preferences_;
    std::function<void()> changed_;
    DevelopmentAccuracy report_;
    std::uint64_t shownRevision_ = 0;
    std::int16_t tableLanguage_ = -1;  // the language of the built-in table shown
    bool filling_ = false;

    QLabel* intro_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QGroupBox* limits_ = nullptr;
    QLabel* fairLabel_ = nullptr;
    QLabel* notDevelopableLabel_ = nullptr;
    QLabel* tableLabel_ = nullptr;
    QDoubleSpinBox* fairMm_ = nullptr;
    QDoubleSpinBox* fairPerMille_ = nullptr;
    QDoubleSpinBox* notDevelopableMm_ = nullptr;
    QDoubleSpinBox* notDevelopablePerMille_ = nullptr;
    QLabel* fairAnd_ = nullptr;
    QLabel* notDevelopableOr_ = nullptr;
    QPlainTextEdit* table_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* defaults_ = nullptr;
};

}  // namespace bravik::gui

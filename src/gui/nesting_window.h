#pragma once
// Tools ▸ Nesting on sheets: a window beside the board (not modal) with the
// nesting settings, a Nest button, the layout drawn to the window's size
// and the summary; its Save button writes the layout shown as the nesting
// DXF. File ▸ Save ▸ Nesting DXF nests with the settings it remembers.
// When the design changes, the layout shown is marked out of date.

#include <QWidget>
#include <optional>
#include <vector>

#include "nesting/nest_command.h"
#include "nesting/nesting_file_command.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace bravik::gui {

class BoardWindow;
class DesktopProgram;
class NestingView;

class NestingWindow : public QWidget {
    Q_OBJECT
public:
    explicit NestingWindow(DesktopProgram& program);

    // Captions in the interface language; the layout marked when out of date.
    void Refresh();
    // The Nest and Save buttons' work (run as events by the buttons).
    void Nest();
    void Save();

    NestingSettings Settings() const;
    // The layout shown, if any, and whether the design still matches it.
    const NestResult* Shown() const { return shown_ ? &shown_->result : nullptr; }
    bool Stale() const;

private:
    // What a layout depends on beyond the settings: the lines, the hull's
    // name, the construction and the thicknesses and laps.
    struct Fingerprint {
        std::uint64_t linesRevision = 0;
        std::string hullName;
        int overlapChoice = 0, definitionStage = 0;
        std::vector<double> values;
        bool operator==(const Fingerprint&) const = default;
    };
    struct Layout {
        NestResult result;
        NestRequest request;
        NestingDrawing drawing;
        Fingerprint fingerprint;
    };
    Fingerprint Take() const;
    void ShowSettings(const NestingSettings& settings);
    void ShowMessage(const std::string& text);
    void ShowLayout();
    void SheetSizeChosen(int index);

    DesktopProgram& program_;
    QComboBox* sheetSize_ = nullptr;
    QDoubleSpinBox* sheetLength_ = nullptr;
    QDoubleSpinBox* sheetWidth_ = nullptr;
    QDoubleSpinBox* gap_ = nullptr;
    QComboBox* joint_ = nullptr;
    QDoubleSpinBox* scarfRatio_ = nullptr;
    QComboBox* decks_ = nullptr;
    QComboBox* cut_ = nullptr;
    QPushButton* nest_ = nullptr;
    QPushButton* save_ = nullptr;
    QLabel* message_ = nullptr;
    NestingView* view_ = nullptr;
    QPlainTextEdit* summary_ = nullptr;
    std::vector<QLabel*> captions_;
    std::optional<Layout> shown_;
    std::int16_t shownLanguage_ = -1;
};

// Creates the window and binds Tools ▸ Nesting on sheets and File ▸ Save ▸
// Nesting DXF.
void InstallNesting(DesktopProgram& program, BoardWindow& board);

}  // namespace bravik::gui

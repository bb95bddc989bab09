#pragma once
// The printer calibration window: prints the calibration page (a 200 mm by
// 150 mm frame) on the printer chosen, takes the frame's width and height
// as measured with a ruler, and stores the correction factors that every
// later print applies. It shows the factors in force and puts them back to
// 1 on Reset. Measures that cannot be a printer's error are refused with a
// message that says why.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace bravik::gui {

class DesktopProgram;
class PrintMenu;

class CalibrationDialog : public QDialog {
    Q_OBJECT
public:
    CalibrationDialog(DesktopProgram& program, PrintMenu& menu, QWidget* parent);

    // Shows the window in front, its captions in the current language.
    void Open();
    // Captions and the factors in force.
    void Refresh();

private:
    void PrintPage();
    void Apply();
    void Reset();
    void Store(double x, double y);

    DesktopProgram& program_;
    PrintMenu& menu_;
    QLabel* steps_ = nullptr;
    QLabel* current_ = nullptr;
    QLabel* widthLabel_ = nullptr;
    QLabel* heightLabel_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace bravik::gui

/*
 * Builds the calibration window in code: a steps label, two measure boxes and four buttons. Each
 * action button runs through the program's event entry under a named event, so a failure is
 * reported like any other handler's. Refresh rewrites every caption in the current language and
 * shows the factors the printer holds. It runs after construction, on Open and after each handled
 * event. Apply hands the typed measures to CalibrationFromTypedFrame, and Reset stores 1 and 1.
 * Both go through Store, the only writer of the printer calibration here.
 */
#include "gui/calibration_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "app/error.h"
#include "app/program_name.h"
#include "gui/desktop_program.h"
#include "gui/print_menu.h"
#include "print/printer_calibration.h"

namespace bravik::gui {

namespace {

// autoDefault is off so Enter in a measure box presses no button. Enter in the height box is wired
// to Apply explicitly.
QPushButton* Button(const char* name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Always four decimals, so a factor of 1 shows as 1.0000.
QString Factor(double f) { return QString::number(f, 'f', 4); }

// The title of the error boxes: the program name followed by a suffix in the current language.
std::string FailureTitle(const Application& app) {
    return std::string(kProgramName) + app.Text(" - Calibration", " - Printer calibration");
}

}  // namespace

CalibrationDialog::CalibrationDialog(DesktopProgram& program, PrintMenu& menu, QWidget* parent)
    : QDialog(parent), program_(program), menu_(menu) {
    setObjectName(QStringLiteral("calibration"));
    steps_ = new QLabel(this);
    steps_->setWordWrap(true);
    current_ = new QLabel(this);
    current_->setObjectName(QStringLiteral("Current"));
    widthLabel_ = new QLabel(this);
    heightLabel_ = new QLabel(this);
    width_ = new QLineEdit(this);
    width_->setObjectName(QStringLiteral("MeasuredWidth"));
    height_ = new QLineEdit(this);
    height_->setObjectName(QStringLiteral("MeasuredHeight"));
    print_ = Button("PrintPage", this);
    apply_ = Button("Apply", this);
    reset_ = Button("Reset", this);
    close_ = Button("Close", this);

    auto* form = new QFormLayout;
    form->addRow(widthLabel_, width_);
    form->addRow(heightLabel_, height_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(apply_);
    buttons->addWidget(reset_);
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* column = new QVBoxLayout(this);
    // The window grows with its captions, in either language.
    column->setSizeConstraint(QLayout::SetMinimumSize);
    // About 64 average characters wide, so the minimum-size layout does not squeeze the wrapped
    // steps into a narrow column.
    steps_->setMinimumWidth(steps_->fontMetrics().averageCharWidth() * 64);
    column->addWidget(steps_);
    column->addWidget(print_, 0, Qt::AlignLeft);
    column->addLayout(form);
    column->addWidget(current_);
    column->addLayout(buttons);

    // Every handler runs inside RunEvent and refreshes the dialog afterwards, so the factors shown
    // follow what was just stored. The event name is what a failure reports.
    auto run = [this](const char* event, void (CalibrationDialog::*handler)()) {
        program_.RunEvent(event, [this, handler] {
            (this->*handler)();
            Refresh();
        });
    };
    connect(print_, &QPushButton::clicked, this,
            [run] { run("calibration.PrintPage_Click", &CalibrationDialog::PrintPage); });
    connect(apply_, &QPushButton::clicked, this, [run] { run("calibration.Apply_Click", &CalibrationDialog::Apply); });
    // Enter in the height box applies under the same event name as the Apply button.
    connect(height_, &QLineEdit::returnPressed, this,
            [run] { run("calibration.Apply_Click", &CalibrationDialog::Apply); });
    connect(reset_, &QPushButton::clicked, this, [run] { run("calibration.Reset_Click", &CalibrationDialog::Reset); });
    // Close only hides the window without an event, and the same dialog is shown again by Open.
    connect(close_, &QPushButton::clicked, this, &QDialog::hide);
    Refresh();
}

// Refreshes before showing, so captions follow a language change made while the window was hidden.
void CalibrationDialog::Open() {
    Refresh();
    show();
    raise();
    activateWindow();
}

void CalibrationDialog::Refresh() {
    const Application& app = program_.App();
    auto T = [&app](const char* french, const char* english) { return QString::fromUtf8(app.Text(french, english)); };
    setWindowTitle(T("Calibration de l'imprimante", "Printer calibration"));
    steps_->setText(
        T("1. Imprimer la page de calibration sur l'imprimante choisie.\n"
          "2. Mesurer son cadre à la règle : largeur (200 mm) et hauteur (150 mm).\n"
          "3. Entrer les deux mesures et Appliquer : chaque impression est ensuite corrigée.",
          "1. Print the calibration page on the printer chosen.\n"
          "2. Measure its frame with a ruler: width (200 mm) and height (150 mm).\n"
          "3. Type both measures and Apply: every print is corrected from then on."));
    print_->setText(T("Imprimer la page de calibration", "Print the calibration page"));
    widthLabel_->setText(T("Largeur mesurée (mm)", "Measured width (mm)"));
    heightLabel_->setText(T("Hauteur mesurée (mm)", "Measured height (mm)"));
    apply_->setText(T("Appliquer", "Apply"));
    reset_->setText(T("Remettre à 1", "Reset to 1"));
    close_->setText(T("Fermer", "Close"));
    // Read from the printer on every refresh, not kept in the dialog.
    const PrinterCalibration c = menu_.Printer().Calibration();
    current_->setText(
        T("Correction en vigueur : X %1, Y %2", "Correction in force: X %1, Y %2").arg(Factor(c.x), Factor(c.y)));
    layout()->activate();  // grown to the new captions now, not at the next event
}

void CalibrationDialog::PrintPage() {
    const Application& app = program_.App();
    // Prints on a landscape page through the menu's print path, with PrintCalibrationPage drawing
    // into the printer it is given.
    menu_.Print([&app](Printer& p) { PrintCalibrationPage(app, p); }, QPageLayout::Landscape);
}

void CalibrationDialog::Apply() {
    const Application& app = program_.App();
    // The factors in force are passed along. The outcome holds either the new factors or a refusal
    // text.
    const CalibrationOutcome outcome = CalibrationFromTypedFrame(
        app, width_->text().toStdString(), height_->text().toStdString(), menu_.Printer().Calibration());
    // A refused measure stores nothing and leaves both boxes as typed, so the user can correct
    // them.
    if (!outcome.calibration) {
        program_.MessageBox(MessageKind::error, outcome.refusal, FailureTitle(app));
        return;
    }
    Store(outcome.calibration->x, outcome.calibration->y);
}

void CalibrationDialog::Reset() { Store(1, 1); }

// The boxes are cleared only when SetCalibration did not throw. On a BravikError the typed
// measures stay and the message shows the error's text.
void CalibrationDialog::Store(double x, double y) {
    try {
        menu_.Printer().SetCalibration({x, y});
        width_->clear();
        height_->clear();
    } catch (const BravikError& e) {
        program_.MessageBox(MessageKind::error, e.what(), FailureTitle(program_.App()));
    }
}

}  // namespace bravik::gui

/*
 * Asks the options of a 3D model export in a modal dialog and keeps them between runs in QSettings
 * under the model3d group. The dialog opens on RememberedModelOptions, clamped into the spin
 * boxes' ranges, shows the model length live as the scale changes, and stores the choices only
 * when the user accepts. The file format is stored apart by RememberModelFormat, which the caller
 * calls after a save.
 */
#include "gui/model_options_dialog.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/hull_design.h"

namespace bravik::gui {

namespace {

// The bounds bravik-cli's options accept.
constexpr double kThinnest = 0.1, kThickest = 1000;  // mm
// Bounds of N in a 1:N scale.
constexpr double kSmallestN = 0.01, kLargestN = 1e6;

// Written only from an accepted dialog, so a cancel keeps the previous choices.
void Remember(const ModelOptions& o) {
    QSettings s;
    s.setValue("model3d/form", o.form == ModelForm::shell ? "shell" : "solid");
    s.setValue("model3d/thickness", o.thickness);
    s.setValue("model3d/scale", o.scale);
}

// The hull's length over all, metres: the model's length is this at the scale.
double HullLength(const HullDesign& d) {
    // Starting at ±infinity lets the first point set both ends; with no finite spread the length
    // is 0.
    double lo = INFINITY, hi = -INFINITY;
    for (int k = 0; k <= std::clamp<int>(d.lastLine, 0, kMaxLine); ++k)
        for (int i = 0; i <= kBowPoint; ++i) {
            lo = std::min(lo, d.X(k, i));
            hi = std::max(hi, d.X(k, i));
        }
    return hi > lo ? hi - lo : 0;
}

}  // namespace

ModelOptions RememberedModelOptions() {
    QSettings s;
    ModelOptions o;
    // Any stored value other than "shell", a missing key included, gives a solid.
    o.form = s.value("model3d/form").toString() == "shell" ? ModelForm::shell : ModelForm::solid;
    // Clamping keeps a value edited by hand in the settings within the spin box's range.
    o.thickness = std::clamp(s.value("model3d/thickness", o.thickness).toDouble(), kThinnest, kThickest);
    // With no stored scale the model is at 1:10.
    o.scale = std::clamp(s.value("model3d/scale", 10.0).toDouble(), kSmallestN, kLargestN);
    return o;
}

// An unknown or missing name falls back to STL.
ModelFormat RememberedModelFormat() {
    return ModelFormatNamed(QSettings().value("model3d/format", "stl").toString().toStdString())
        .value_or(ModelFormat::stl);
}

void RememberModelFormat(ModelFormat f) {
    QSettings().setValue("model3d/format", f == ModelFormat::obj ? "obj" : f == ModelFormat::glb ? "glb" : "stl");
}

std::optional<ModelOptions> AskModelOptions(QWidget* parent, const Application& app) {
    // Picks the French or English text through the application's language.
    auto T = [&app](const char* french, const char* english) { return QString::fromUtf8(app.Text(french, english)); };
    const ModelOptions last = RememberedModelOptions();

    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("model3d_options"));
    dialog.setWindowTitle(T("Modèle 3D", "3D model"));
    auto* solid = new QRadioButton(T("Plein", "Solid"), &dialog);
    solid->setObjectName(QStringLiteral("form_solid"));
    auto* shell = new QRadioButton(T("Coque creuse", "Hollow shell"), &dialog);
    shell->setObjectName(QStringLiteral("form_shell"));
    auto* forms = new QButtonGroup(&dialog);
    forms->addButton(solid);
    forms->addButton(shell);
    (last.form == ModelForm::shell ? shell : solid)->setChecked(true);

    auto* thickness = new QDoubleSpinBox(&dialog);
    thickness->setObjectName(QStringLiteral("thickness"));
    thickness->setRange(kThinnest, kThickest);
    thickness->setDecimals(2);
    thickness->setSuffix(QStringLiteral(" mm"));
    thickness->setValue(last.thickness);
    // The thickness only matters for a shell, so it is editable only while Hollow shell is
    // checked.
    thickness->setEnabled(shell->isChecked());
    QObject::connect(shell, &QRadioButton::toggled, thickness, &QWidget::setEnabled);

    auto* scale = new QDoubleSpinBox(&dialog);
    scale->setObjectName(QStringLiteral("scale"));
    scale->setRange(kSmallestN, kLargestN);
    scale->setDecimals(2);
    scale->setPrefix(QStringLiteral("1 : "));
    scale->setValue(last.scale);

    // What the scale gives, so that the model fits the printer.
    auto* size = new QLabel(&dialog);
    size->setObjectName(QStringLiteral("model_length"));
    const double length = HullLength(app.design);
    // For a 5 m hull at 1:10 this shows 5 × 1000 / 10 = 500.0 mm; the scale's minimum keeps the
    // divisor above zero.
    auto showSize = [&] {
        size->setText(T("Longueur du modèle : %1 mm", "Length of the model: %1 mm")
                          .arg(length * 1000 / scale->value(), 0, 'f', 1));
    };
    QObject::connect(scale, &QDoubleSpinBox::valueChanged, &dialog, showSize);
    showSize();

    auto* form = new QFormLayout;
    form->addRow(solid);
    form->addRow(shell);
    form->addRow(T("Épaisseur de paroi", "Wall thickness"), thickness);
    form->addRow(T("Échelle", "Scale"), scale);
    form->addRow(size);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(T("Enregistrer…", "Save…"));
    buttons->button(QDialogButtonBox::Cancel)->setText(T("Annuler", "Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Cancel or closing the dialog returns nullopt and remembers nothing.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    ModelOptions o;
    o.form = shell->isChecked() ? ModelForm::shell : ModelForm::solid;
    o.thickness = thickness->value();
    o.scale = scale->value();
    Remember(o);
    return o;
}

}  // namespace bravik::gui

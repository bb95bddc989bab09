/*
 * The 3D view window: four preset camera buttons above a HullViewWidget, kept in step with the
 * program through its Refreshed signal. Sync first works out what should be shown (Wanted), then
 * hides the window if the board is not visible, updates the button captions and the title, and
 * rebuilds the scene only when the lines revision, the line colours or the waterline differ from
 * what is shown. Wanted ties the last hydrostatic result to the lines revision current when that
 * result appeared.
 */
#include "gui/hull_view_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/program_name.h"
#include "gui/desktop_program.h"
#include "gui/hull_view_widget.h"
#include "gui/screen_fit.h"

namespace bravik::gui {

namespace {

// Object name of the button, its French and English captions, and the camera it selects.
struct Preset {
    const char* name;
    const char* french;
    const char* english;
    ViewPreset preset;
};
constexpr std::array<Preset, 4> kPresets = {{
    {"preset_profile", "Profil", "Profile", ViewPreset::profile},
    {"preset_plan", "Plan", "Plan", ViewPreset::plan},
    {"preset_bodyPlan", "Couples", "Body plan", ViewPreset::bodyPlan},
    {"preset_perspective", "Perspective", "Perspective", ViewPreset::perspective},
}};

// Two absent planes match; two present ones match only on exactly equal z and pitch.
bool SameWater(const std::optional<WaterPlane>& a, const std::optional<WaterPlane>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->z == b->z && a->pitch == b->pitch);
}

}  // namespace

bool HullViewWindow::Shown::Same(const Shown& o) const {
    return linesRevision == o.linesRevision && colours == o.colours && SameWater(water, o.water);
}

HullViewWindow::HullViewWindow(DesktopProgram& program, QWidget* parent)
    : QWidget(parent, Qt::Window), program_(program), view_(new HullViewWidget(this)) {
    setObjectName(QStringLiteral("view3d"));
    auto* buttons = new QHBoxLayout;
    // presets_ keeps the order of kPresets, which SetCaptions relies on; a click sets the camera
    // directly, not through RunEvent.
    for (std::size_t i = 0; i < kPresets.size(); ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(kPresets[i].name));
        b->setAutoDefault(false);
        const ViewPreset preset = kPresets[i].preset;
        connect(b, &QPushButton::clicked, this, [this, preset] { view_->SetCamera(PresetCamera(preset)); });
        buttons->addWidget(b);
        presets_[i] = b;
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(view_, 1);
    ResizeWithinScreen(this, {900, 600});
    // Captions before the first layout, so that no button starts clipped.
    SetCaptions();
    connect(&program_, &DesktopProgram::Refreshed, this, &HullViewWindow::Sync);
}

HullViewWindow::Shown HullViewWindow::Wanted() {
    const HullDesign& d = program_.App().design;
    Shown s;
    s.linesRevision = d.linesRevision;
    for (int k = 0; k <= std::clamp<int>(d.lastLine, 0, kMaxLine); ++k) s.colours.push_back(d.lineColour(k));
    // A new result belongs to the lines of the moment it appears.
    const auto& result = program_.Hydro().lastResult;
    std::optional<std::array<double, 3>> now;
    if (result) now = std::array<double, 3>{result->z, result->V, d.pitchAngle};
    // A result is new when z, V or pitch changes. Example: a result appears at revision 5, then
    // the lines change to 6 with no new result; waterLines_ stays 5 and the water is dropped.
    if (now != seenResult_) {
        seenResult_ = now;
        waterLines_ = d.linesRevision;
    }
    if (result && waterLines_ == d.linesRevision) s.water = WaterPlane{result->z, d.pitchAngle};
    return s;
}

void HullViewWindow::SetCaptions() {
    const Application& app = program_.App();
    language_ = app.Language;
    for (std::size_t i = 0; i < kPresets.size(); ++i)
        presets_[i]->setText(QString::fromUtf8(app.Text(kPresets[i].french, kPresets[i].english)));
}

void HullViewWindow::Sync() {
    // Seen after every event, shown or not, so that a waterline is tied to its lines.
    const Shown wanted = Wanted();
    // Wanted runs before this check, so results are tracked while hidden.
    if (!isVisible()) return;
    // The view goes with the board it belongs to.
    if (!program_.Visible(Form::dessin)) {
        hide();
        return;
    }
    if (language_ != program_.App().Language) SetCaptions();
    const QString title = QString::fromStdString(program_.Board().tmenu_View3D.text) + QStringLiteral(" — ") +
                          QString::fromStdString(program_.App().design.hullName);
    if (windowTitle() != title) setWindowTitle(title);
    // Captions and title are already current; SetDesign leaves the camera unchanged.
    if (shown_ && shown_->Same(wanted)) return;
    shown_ = wanted;
    view_->SetDesign(program_.App().design, wanted.water);
}

void HullViewWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    Sync();
}

}  // namespace bravik::gui

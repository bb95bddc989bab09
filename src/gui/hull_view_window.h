#pragma once
// The 3D view window (Tools ▸ 3D view): the hull in 3D over a row of preset
// views (profile, plan, body plan, perspective), with the waterline plane of
// the last hydrostatics result found for the lines it shows. Not modal; it
// follows the design after every event of the program, rebuilding its scene
// only when the lines, their colours or the waterline changed.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QWidget>

#include "mesh/hull_view.h"

class QPushButton;

namespace bravik::gui {

class DesktopProgram;
class HullViewWidget;

class HullViewWindow : public QWidget {
    Q_OBJECT
public:
    HullViewWindow(DesktopProgram& program, QWidget* parent);

    HullViewWidget& View() { return *view_; }
    // Captions from the language; the scene from the design when it changed.
    void Sync();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // What the scene was built from.
    struct Shown {
        std::uint64_t linesRevision = 0;
        std::vector<double> colours;
        std::optional<WaterPlane> water;
        bool Same(const Shown& o) const;
    };
    Shown Wanted();
    void SetCaptions();

    DesktopProgram& program_;
    HullViewWidget* view_;
    std::array<QPushButton*, 4> presets_{};
    std::optional<Shown> shown_;
    std::optional<std::int16_t> language_;
    // The hydrostatics result last seen, and the lines it was found for: a
    // waterline of earlier lines is not drawn on later ones.
    std::optional<std::array<double, 3>> seenResult_;  // z, displacement, pitch
    std::uint64_t waterLines_ = 0;
};

}  // namespace bravik::gui

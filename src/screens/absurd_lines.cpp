/*
 * Checks the design's lines against the envelope of the typed dimensions. When a point lies
 * outside it, builds a message in the user's language from what was found, puts the earlier design
 * back and beeps.
 */
#include "screens/absurd_lines.h"

#include "app/number_text.h"
#include "geometry/line_envelope.h"

namespace bravik {

std::string RefuseAbsurdLines(Application& app, const HullDesign& before, int lastLineChecked, Ui& ui) {
    const auto breach = FindPointOutsideEnvelope(app.design, lastLineChecked);
    if (!breach) return {};
    const auto number = [](double v) { return LocaleNumberText(RoundToDigits(v, 4)); };
    std::string message =
        app.Text("La ligne ", "Line ") + std::to_string(breach->line) +
        app.Text(" sort de l'enveloppe de la coque : son point ", " leaves the hull's envelope: its point ") +
        std::to_string(breach->point) + app.Text(" a ", " has ") + breach->axis + " = " + number(breach->value) +
        app.Text(" m, hors de ", " m, outside ") + number(breach->low) + app.Text(" à ", " to ") +
        number(breach->high) +
        app.Text(" m (l'enveloppe des dimensions saisies). Le dessin reste tel qu'il était.",
                 " m (the envelope of the typed dimensions). The design stays as it was.");
    // The message is built before the restore, because it describes the rejected lines rather than
    // the restored ones.
    app.design = before;
    ui.Beep();
    return message;
}

}  // namespace bravik

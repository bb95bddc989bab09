/*
 * Keeps the accuracy preferences under accuracy/ keys in QSettings and turns the typed bend table
 * into the allowance in use. An empty text and the built-in text in either language both stand for
 * the built-in rule, so a table the builder left alone follows the program's language. A text that
 * fails to parse is never used: Load clears it, and Allowance falls back to the built-in rule.
 */
#include "gui/accuracy_preferences.h"

#include <QSettings>

#include "app/application.h"
#include "app/error.h"

namespace bravik::gui {

BendAllowance AccuracyPreferences::Allowance() const {
    if (bendTable.empty() || IsBuiltInBendTableText(bendTable)) return BendAllowance();
    try {
        return BendAllowance::Parse(bendTable);
    } catch (const BravikError&) {
        return BendAllowance();
    }
}

std::string BuiltInBendTableText(std::int16_t language) {
    // Any language other than kFrench gets the English comment line.
    std::string text = language == kFrench ? "# épaisseur, rayon dans le sens du fil, rayon en travers (mm)\n"
                                           : "# thickness, radius along the face grain, radius across it (mm)\n";
    // The rows are those of a default-constructed BendAllowance, one printed line per row.
    const BendAllowance builtIn;
    for (const BendAllowanceRow& r : builtIn.Rows())
        text += QStringLiteral("%1 %2 %3\n").arg(r.thicknessMm).arg(r.alongGrainMm).arg(r.acrossGrainMm).toStdString();
    return text;
}

bool IsBuiltInBendTableText(const std::string& text) {
    return text == BuiltInBendTableText(kFrench) || text == BuiltInBendTableText(kEnglish);
}

AccuracyPreferences LoadAccuracyPreferences() {
    QSettings s;
    AccuracyPreferences p;
    const AccuracyThresholds defaults;
    AccuracyThresholds& t = p.thresholds;
    t.fairMm = s.value("accuracy/fairMm", defaults.fairMm).toDouble();
    t.fairPerMille = s.value("accuracy/fairPerMille", defaults.fairPerMille).toDouble();
    t.notDevelopableMm = s.value("accuracy/notDevelopableMm", defaults.notDevelopableMm).toDouble();
    t.notDevelopablePerMille = s.value("accuracy/notDevelopablePerMille", defaults.notDevelopablePerMille).toDouble();
    // One limit out of order resets all four, not only the bad one.
    if (!ThresholdsUsable(t)) t = defaults;
    p.bendTable = s.value("accuracy/bendTable").toString().toStdString();
    try {
        // The parse only validates; its result is dropped, and Allowance parses the text again
        // when asked.
        if (!p.bendTable.empty()) BendAllowance::Parse(p.bendTable);
    } catch (const BravikError&) {
        p.bendTable.clear();
    }
    p.colours = s.value("accuracy/colours", false).toBool();
    return p;
}

// All six keys are written on every save, so partial changes never leave old values behind.
void SaveAccuracyPreferences(const AccuracyPreferences& p) {
    QSettings s;
    s.setValue("accuracy/fairMm", p.thresholds.fairMm);
    s.setValue("accuracy/fairPerMille", p.thresholds.fairPerMille);
    s.setValue("accuracy/notDevelopableMm", p.thresholds.notDevelopableMm);
    s.setValue("accuracy/notDevelopablePerMille", p.thresholds.notDevelopablePerMille);
    s.setValue("accuracy/bendTable", QString::fromStdString(p.bendTable));
    s.setValue("accuracy/colours", p.colours);
}

}  // namespace bravik::gui

/*
 * Loads and stores the nesting settings in QSettings under the nesting group. Each number falls
 * back to the NestingSettings default when its key is missing or not a number; the texts stored
 * for joint, decks and cut are read back by the same names.
 */
#include "gui/nesting_settings_store.h"

#include <QSettings>

namespace bravik::gui {

namespace {

double Number(const QSettings& s, const char* key, double fallback) {
    bool ok = false;
    const double v = s.value(key).toDouble(&ok);
    return ok ? v : fallback;
}

}  // namespace

NestingSettings LoadNestingSettings() {
    const QSettings s;
    NestingSettings n;
    n.stock.sheetLength = Number(s, "nesting/sheetLength", n.stock.sheetLength);
    n.stock.sheetWidth = Number(s, "nesting/sheetWidth", n.stock.sheetWidth);
    n.stock.gap = Number(s, "nesting/gap", n.stock.gap);
    // Anything other than "butt" reads as a scarf joint.
    n.stock.joint = s.value("nesting/joint").toString() == "butt" ? JointKind::Butt : JointKind::Scarf;
    n.stock.scarfRatio = Number(s, "nesting/scarfRatio", n.stock.scarfRatio);
    const QString decks = s.value("nesting/decks").toString();
    n.decks = decks == "sheer" ? DeckChoice::Sheer : decks == "all" ? DeckChoice::All : DeckChoice::None;
    const QString cut = s.value("nesting/cut").toString();
    // "chosen", or no value, leaves lapStrake at its default, that is the cut the thickness screen
    // chose.
    if (cut == "plain")
        n.lapStrake = false;
    else if (cut == "lap")
        n.lapStrake = true;
    return n;
}

void StoreNestingSettings(const NestingSettings& n) {
    QSettings s;
    s.setValue("nesting/sheetLength", n.stock.sheetLength);
    s.setValue("nesting/sheetWidth", n.stock.sheetWidth);
    s.setValue("nesting/gap", n.stock.gap);
    s.setValue("nesting/joint", n.stock.joint == JointKind::Butt ? "butt" : "scarf");
    s.setValue("nesting/scarfRatio", n.stock.scarfRatio);
    s.setValue("nesting/decks", n.decks == DeckChoice::Sheer ? "sheer" : n.decks == DeckChoice::All ? "all" : "none");
    // An empty lapStrake is stored as "chosen", true as "lap" and false as "plain".
    s.setValue("nesting/cut", !n.lapStrake ? "chosen" : *n.lapStrake ? "lap" : "plain");
}

}  // namespace bravik::gui

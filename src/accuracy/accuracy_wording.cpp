/*
 * Builds the builder-facing words of the accuracy report in English or French. A Words value picks
 * between a French and an English literal, so every sentence is assembled from fragments whose two
 * halves are chosen together and never mix languages. VerdictSentence picks its fragments by panel
 * kind and verdict, and hands fair plates to PlateSentence. PanelTitle and VerdictTitle return the
 * English names for any language other than kFrench.
 */
#include "accuracy/accuracy_wording.h"

#include <cmath>
#include <cstdio>

namespace bravik {

namespace {

// Prints the magnitude to one decimal and drops the sign, so -0.46 gives "0.5". The sentences say
// the direction in words.
std::string Mm(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::abs(v));
    return text;
}

struct Words {
    bool french;
    // The French text comes first, then the English.
    const char* operator()(const char* fr, const char* en) const { return french ? fr : en; }
};

std::string PlateSentence(const PanelAccuracy& p, const AccuracyThresholds& t, Words w) {
    // A positive allowed radius adds the bending clause; otherwise the sentence simply ends with a
    // full stop.
    const std::string bend = p.allowedRadius > 0 ? w(" ; il ne se cintre pas plus serré que la tôle ne le permet.",
                                                     "; it bends no tighter than the sheet allows.")
                                                 : ".";
    // Compares the magnitude, so a point on either side of the plane counts as fair.
    if (std::abs(p.worstMm) <= t.fairMm)
        return w("Plan : chaque point du tableau est à moins de ", "Flat: every point of the plate is within ") +
               Mm(t.fairMm) + w(" mm d'un même plan", " mm of one plane") + bend;
    // A plate can carry a fair verdict while its worst point lies beyond fairMm; it is then called
    // bent or joined rather than flat. The rows are indexed by worstRow without a check, so this
    // branch needs a worst row at zero or above.
    return w("Découpé tel que développé, mais pas plan : le point ", "Cut as developed, but not flat: point ") +
           std::to_string(p.rows[static_cast<std::size_t>(p.worstRow)].index) + w(" est à ", " lies ") + Mm(p.worstMm) +
           w(" mm d'un même plan, le tableau est donc cintré ou assemblé sur sa hauteur",
             " mm from one plane, so the plate is bent or joined along its height") +
           bend;
}

}  // namespace

std::string PanelTitle(const PanelAccuracy& p, std::int16_t language) {
    if (language != kFrench) return p.name;
    switch (p.kind) {
        case PanelKind::Strip: return p.line == 0 ? "fond" : "bordé " + std::to_string(p.line);
        case PanelKind::Deck: return "pont " + std::to_string(p.line);
        // Any plate not named "transom" is taken to be the bow plate.
        case PanelKind::Plate: return p.name == "transom" ? "tableau arrière" : "tableau avant";
    }
    // Reached only for a kind value outside the three cases.
    return p.name;
}

std::string VerdictTitle(Verdict v, std::int16_t language) {
    if (language != kFrench) return VerdictName(v);
    switch (v) {
        case Verdict::Fair: return "correct";
        case Verdict::Forced: return "forcé";
        case Verdict::NotDevelopable: return "non développable";
        case Verdict::TooTightToBend: return "trop serré pour cintrer";
    }
    return "";
}

std::string VerdictSentence(const PanelAccuracy& p, const AccuracyThresholds& t, std::int16_t language) {
    const Words w{language == kFrench};
    // Only fair plates get the plate wording. Plates with any other verdict use the general
    // sentences below, with plate fragments.
    if (p.kind == PanelKind::Plate && p.verdict == Verdict::Fair) return PlateSentence(p, t, w);
    const std::string measured =
        p.kind == PanelKind::Strip
            ? w("chaque diagonale de la forme découpée est juste", "every diagonal of the cut shape is true")
        : p.kind == PanelKind::Deck ? w("le bord du pont est juste", "the deck edge is true")
                                    : w("chaque point du tableau est juste", "every point of the plate is true");
    // The "off" fragment and offEnd bracket the measured value. Only plates add "from one plane"
    // after the millimetres.
    const std::string off = p.kind == PanelKind::Strip  ? w("une diagonale de la forme découpée est fausse de ",
                                                            "a diagonal of the cut shape is off by up to ")
                            : p.kind == PanelKind::Deck ? w("le bord du pont est faux de ", "the deck edge is off by ")
                                                        : w("un point du tableau est à ", "a point of the plate lies ");
    const std::string offEnd = p.kind == PanelKind::Plate ? w(" mm d'un même plan", " mm from one plane") : " mm";
    switch (p.verdict) {
        case Verdict::Fair:
            // The fair sentence quotes the fairMm threshold, not the measured value.
            return w("Se pose sur la coque telle que découpée : ", "Lies on the hull as cut: ") + measured +
                   w(" à ", " within ") + Mm(t.fairMm) + " mm" +
                   (p.allowedRadius > 0 ? w(" et la tôle ne se cintre pas plus serré qu'elle ne le permet.",
                                            " and the sheet bends no tighter than it allows.")
                                        : ".");
        case Verdict::Forced:
            return w("Ne se posera sur la coque qu'en forçant : ", "Will only lie on the hull if forced: ") + off +
                   Mm(p.worstMm) + offEnd +
                   w(" ; fixez-la du milieu vers les extrémités et attendez-vous à ce qu'elle résiste.",
                     "; fasten it from the middle outwards and expect it to fight back.");
        case Verdict::NotDevelopable:
            return w("Ne peut pas être découpé dans une feuille plane : ", "Cannot be cut from a flat sheet: ") + off +
                   Mm(p.worstMm) + offEnd +
                   w(", plus qu'une feuille ne peut s'étirer ou céder ; modifiez les lignes ou divisez le panneau.",
                     ", more than a sheet can stretch or give; change the lines or split the panel.");
        // Radii and thickness are held in metres and are multiplied by 1000 for the sentence. For
        // example, a tightest radius of 0.749, an allowed radius of 1.350 and a thickness of 0.009
        // read "749.0 mm near point 80, less than the 1350.0 mm a 9.0 mm sheet takes".
        case Verdict::TooTightToBend:
            return w("Trop serré pour cintrer : la tôle doit se courber à un rayon de ",
                     "Too tight to bend: the sheet must curve to a radius of ") +
                   Mm(p.tightest.radius * 1000) + w(" mm près du point ", " mm near point ") +
                   std::to_string(p.tightest.pointIndex) + w(", moins que les ", ", less than the ") +
                   Mm(p.allowedRadius * 1000) + w(" mm qu'admet une tôle de ", " mm a ") + Mm(p.thickness * 1000) +
                   w(" mm ; prenez une tôle plus mince, rainurez-la ou modifiez les lignes.",
                     " mm sheet takes; use thinner sheet, kerf it, or change the lines.");
    }
    // Reached only for a verdict outside the four cases.
    return "";
}

}  // namespace bravik

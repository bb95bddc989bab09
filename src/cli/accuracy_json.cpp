/*
 * Builds the JSON dump of a development accuracy report. Each panel becomes an object holding its
 * rows and its worst errors. Strip-only and deck-only fields are added only for those kinds, and
 * an absent radius is written as null. The thresholds and the bend rule are written once at the
 * top level.
 */
#include "cli/accuracy_json.h"

#include "accuracy/accuracy_report.h"

namespace bravik::cli {

namespace {

using nlohmann::json;

json Row(const PanelAccuracy& p, int row) {
    // A negative row number means the panel has no such row and is written as null; any other
    // value is used as an index into p.rows.
    if (row < 0) return nullptr;
    const AccuracyRow& r = p.rows[row];
    return {{"index", r.index}, {"X", r.x}};
}

}  // namespace

json AccuracyJson(const DevelopmentAccuracy& report) {
    const AccuracyThresholds& t = report.thresholds;
    json panels = json::array();
    for (const PanelAccuracy& p : report.panels) {
        json rows = json::array();
        for (const AccuracyRow& r : p.rows)
            rows.push_back({{"index", r.index},
                            {"X", r.x},
                            {"flat", r.flatLength},
                            {"true", r.trueLength},
                            {"differenceMm", r.differenceMm},
                            {"perMille", r.perMille}});
        json panel = {
            {"panel", p.name},
            {"measure", MeasureName(p.kind)},
            {"verdict", VerdictName(p.verdict)},
            {"explanation", VerdictSentence(p, t)},
            {"worstMm", p.worstMm},
            {"worstAt", Row(p, p.worstRow)},
            {"worstPerMille", p.worstPerMille},
            {"worstPerMilleAt", Row(p, p.worstPerMilleRow)},
            {"rmsMm", p.rmsMm},
            {"thickness", p.thickness},
            {"rows", rows},
        };
        // Only strips carry area figures and a kept-length error, and only decks carry overall
        // lengths; other kinds omit these keys entirely.
        if (p.kind == PanelKind::Strip) {
            panel["flatArea"] = p.flatArea;
            panel["trueArea"] = p.trueArea;
            panel["keptLengthErrorMm"] = p.keptLengthErrorMm;
        }
        if (p.kind == PanelKind::Deck) {
            panel["flatLength"] = p.flatLength;
            panel["trueLength"] = p.trueLength;
        }
        // An unbent panel has no tightest bend, so the key is present but null.
        if (p.bent) {
            panel["smallestRadius"] = {
                {"radius", p.tightest.radius},
                {"index", p.tightest.pointIndex},
                {"X", p.tightest.x},
                {"grain", p.tightest.direction == BendDirection::AlongGrain ? "along" : "across"},
            };
        } else {
            panel["smallestRadius"] = nullptr;
        }
        // A radius of zero or less is written as null instead of a number.
        panel["allowedRadius"] = p.allowedRadius > 0 ? json(p.allowedRadius) : json(nullptr);
        panels.push_back(panel);
    }
    return {
        {"thresholds",
         {{"fairMm", t.fairMm},
          {"fairPerMille", t.fairPerMille},
          {"notDevelopableMm", t.notDevelopableMm},
          {"notDevelopablePerMille", t.notDevelopablePerMille}}},
        {"bendRule", report.bendRule},
        {"panels", panels},
    };
}

}  // namespace bravik::cli

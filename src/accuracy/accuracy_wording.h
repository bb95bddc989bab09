#pragma once
// The words of the accuracy report in the builder's language: panel names,
// verdicts and the sentence that explains a verdict.

#include <cstdint>
#include <string>

#include "accuracy/development_accuracy.h"
#include "app/application.h"

namespace bravik {

// "bottom", "plank 2", "deck 5", "transom", "bow plate"; in French "fond",
// "bordé 2", "pont 5", "tableau arrière", "tableau avant".
std::string PanelTitle(const PanelAccuracy& panel, std::int16_t language);

// The verdict's name: VerdictName in English, its French wording otherwise.
std::string VerdictTitle(Verdict verdict, std::int16_t language);

// The sentence a builder reads under the panel's line of the report.
std::string VerdictSentence(const PanelAccuracy& panel, const AccuracyThresholds& thresholds,
                            std::int16_t language = kEnglish);

}  // namespace bravik

#pragma once
// The words of the nesting's summary and window in the interface language:
// part labels ("p01 port", "deck 1 starboard", "transom") and the names of
// the edges along which joints are measured. The files keep the English
// words whatever the language.

#include <cstdint>
#include <string>

#include "nesting/nest_part.h"

namespace bravik {

// PartLabel in the language (kFrench or kEnglish).
std::string PartLabelIn(const NestPart& part, std::int16_t language);

// An edge name of a part ("lower edge", ...) in the language.
std::string EdgeNameIn(const std::string& edge, std::int16_t language);

}  // namespace bravik

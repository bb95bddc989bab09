#pragma once
// A refusal of the nesting (settings that cannot work, a part too big for
// any blank) worded in both interface languages: what() is the English
// text, which the command line prints; the desktop program shows the text
// in its language.

#include <cstdint>
#include <exception>
#include <string>

#include "app/application.h"  // kFrench
#include "app/error.h"

namespace bravik {

class NestingError : public BravikError {
public:
    NestingError(std::string french, const std::string& english) : BravikError(english), french_(std::move(french)) {}
    std::string In(std::int16_t language) const { return language == kFrench ? french_ : std::string(what()); }

private:
    std::string french_;
};

// The message of any error, in the language when it is a NestingError.
inline std::string MessageIn(const std::exception& e, std::int16_t language) {
    const auto* nesting = dynamic_cast<const NestingError*>(&e);
    return nesting ? nesting->In(language) : std::string(e.what());
}

}  // namespace bravik

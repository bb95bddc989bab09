#pragma once
// The words of the "nest" command: PATH.dxf [PATH.svg] and the settings
// sheet=LxW, gap=MM, joint=scarf|butt, scarf-ratio=R, decks=none|sheer|all,
// cut=plain|lap. A value that is not a number, or a word the command does
// not know, is refused with a message naming it.

#include <optional>
#include <string>
#include <vector>

#include "nesting/nest_command.h"

namespace bravik::cli {

struct NestOptions {
    NestRequest request;
    std::optional<bool> lapStrake;  // cut=; unset: as the thickness and overlap screen chose
};

NestOptions ParseNestOptions(const std::vector<std::string>& args);

}  // namespace bravik::cli

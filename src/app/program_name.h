#pragma once
// The program's name as its files and window titles carry it.

namespace bravik {

inline constexpr const char* kProgramName = "Bravik2005";

}  // namespace bravik

#pragma once
// The date printed in page headers: today in the system's short form, or
// whatever a test or a front end puts in its place.

#include <functional>
#include <string>

namespace bravik {

using DateSource = std::function<std::string()>;

// The date for a page header now.
std::string PrintDate();

// Replaces the source of PrintDate; an empty source restores today's date.
void SetPrintDateSource(DateSource source);

// Today's date in the short form of the user's locale.
std::string TodayShortDate();

}  // namespace bravik

/*
 * Gives the page-header date from a replaceable source held in a function-local static, and falls
 * back to today's date in the user's locale when no source is set.
 */
#include "print/print_date.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace bravik {

namespace {

DateSource& Source() {
    static DateSource source;
    return source;
}

}  // namespace

std::string TodayShortDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream out;
    try {
        out.imbue(std::locale(""));
    } catch (const std::exception&) {
        // An unknown locale in the environment: the classic form will do.
    }
    out << std::put_time(&local, "%x");
    return out.str();
}

// An empty std::function tests false, so clearing the source returns to today's date.
std::string PrintDate() { return Source() ? Source()() : TodayShortDate(); }

void SetPrintDateSource(DateSource source) { Source() = std::move(source); }

}  // namespace bravik

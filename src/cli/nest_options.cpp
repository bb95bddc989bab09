/*
 * Parses the words after "nest" into NestOptions. Words containing "=" are settings; other words
 * are paths, taken first as the DXF and then as the SVG. Extensions are checked
 * case-insensitively. Settings go through KeyValues and ScanNumber, and an unknown name or value
 * throws BravikError. ValidateStock checks the finished stock last. Settings not given keep the
 * NestRequest defaults, and lapStrake stays unset.
 */
#include "cli/nest_options.h"

#include <cctype>

#include "app/error.h"
#include "cli/box_fields.h"
#include "cli/number_scanner.h"

namespace bravik::cli {

namespace {

// Puts the setting's name first so call sites read as name and text.
double Number(const std::string& name, const std::string& text) { return ScanNumber(text, name); }

// Only the end of s is lowercased, so the tail must be given in lowercase. "Hull.DXF" matches
// ".dxf", but a tail of ".DXF" would never match.
bool EndsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    if (s.size() < t.size()) return false;
    std::string end = s.substr(s.size() - t.size());
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == t;
}

}  // namespace

NestOptions ParseNestOptions(const std::vector<std::string>& args) {
    NestOptions o;
    std::vector<std::string> settings;
    for (const std::string& a : args) {
        // Any word with "=" counts as a setting, so a path containing "=" is never taken as a
        // path.
        if (a.find('=') != std::string::npos)
            settings.push_back(a);
        else if (o.request.dxfPath.empty())
            o.request.dxfPath = a;
        else if (o.request.svgPath.empty())
            o.request.svgPath = a;
        else
            throw BravikError("nest takes one DXF and one SVG path, not \"" + a + "\"");
    }
    // A missing DXF path or a wrong extension gives the full usage line.
    if (o.request.dxfPath.empty() || !EndsWith(o.request.dxfPath, ".dxf"))
        throw BravikError(
            "usage: nest PATH.dxf [PATH.svg] [sheet=2440x1220] [gap=6] [joint=scarf|butt] "
            "[scarf-ratio=8] [decks=none|sheer|all] [cut=plain|lap]");
    if (!o.request.svgPath.empty() && !EndsWith(o.request.svgPath, ".svg"))
        throw BravikError("the picture of nest is an SVG file: \"" + o.request.svgPath + "\"");

    StockSettings& stock = o.request.stock;
    for (const auto& [name, value] : KeyValues(settings)) {
        if (name == "sheet") {
            // The value is split at the first x or X. "2440x1220" gives length 2440 and width
            // 1220, and each part is scanned as a number under the name sheet.
            const auto x = value.find_first_of("xX");
            if (x == std::string::npos) throw BravikError("sheet takes LENGTHxWIDTH in mm, such as 2440x1220");
            stock.sheetLength = Number("sheet", value.substr(0, x));
            stock.sheetWidth = Number("sheet", value.substr(x + 1));
        } else if (name == "gap") {
            stock.gap = Number("gap", value);
        } else if (name == "joint") {
            if (value != "scarf" && value != "butt") throw BravikError("joint takes scarf or butt");
            stock.joint = value == "scarf" ? JointKind::Scarf : JointKind::Butt;
        } else if (name == "scarf-ratio") {
            stock.scarfRatio = Number("scarf-ratio", value);
        } else if (name == "decks") {
            if (value == "none")
                o.request.parts.decks = DeckChoice::None;
            else if (value == "sheer")
                o.request.parts.decks = DeckChoice::Sheer;
            else if (value == "all")
                o.request.parts.decks = DeckChoice::All;
            else
                throw BravikError("decks takes none, sheer or all");
        } else if (name == "cut") {
            if (value != "plain" && value != "lap") throw BravikError("cut takes plain or lap");
            // lapStrake is set only when cut= is given: true for lap, false for plain.
            o.lapStrake = value == "lap";
        } else {
            throw BravikError("nest has no setting \"" + name + "\"");
        }
    }
    // Runs after every setting is read, so it checks the combined stock rather than each value
    // alone.
    ValidateStock(stock);
    return o;
}

}  // namespace bravik::cli

/*
 * Holds a table of bending radii by sheet thickness and answers how tight a sheet may curve along
 * or across its face grain. The default table has one row: at 1 mm, 100 mm along the grain and 150
 * mm across it. Scaled in proportion to thickness, that row gives 100 and 150 thicknesses. Parse
 * replaces it with rows read from text, and Read wraps Parse with a file and a size limit. Bad
 * input is refused with a BravikError that names the line, and in Read the file too. AllowedRadius
 * interpolates between rows and scales in proportion beyond either end.
 */
#include "accuracy/bend_allowance.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/error.h"

namespace bravik {

namespace {

// Read asks for one byte more than this, so a file that is too large shows up without reading all
// of it.
constexpr std::size_t kMaxTableBytes = 64 * 1024;

// Spaces, tabs, commas and carriage returns all separate words, and a run of them counts as one.
// "3, 300 ,450\r" gives three words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == ',' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != ',' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// from_chars must use the whole word, so "12mm" is refused. Infinity, NaN, zero and negative
// values are refused too.
double PositiveNumber(std::string_view word, int lineNumber) {
    double v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v) || v <= 0)
        throw BravikError("bend table line " + std::to_string(lineNumber) + ": \"" + std::string(word) +
                          "\" is not a positive number of millimetres");
    return v;
}

}  // namespace

BendAllowance::BendAllowance() : rows_{{1.0, 100.0, 150.0}} {}

BendAllowance BendAllowance::Parse(std::string_view text) {
    BendAllowance table;
    // The built-in row is dropped, so a parsed table holds only its own rows.
    table.rows_.clear();
    table.builtIn_ = false;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still read, and a trailing newline does not make an
        // extra empty line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // "#" starts a comment that runs to the end of the line. Blank and comment-only lines are
        // skipped, but they still count, so error messages give the line of the text.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto words = Words(line);
        if (words.empty()) continue;
        if (words.size() != 3)
            throw BravikError("bend table line " + std::to_string(lineNumber) +
                              ": expected thickness, along-grain and across-grain radius in mm");
        const BendAllowanceRow row{PositiveNumber(words[0], lineNumber), PositiveNumber(words[1], lineNumber),
                                   PositiveNumber(words[2], lineNumber)};
        // Thickness must rise strictly, so a repeated thickness is refused. AllowedRadius divides
        // by the difference between neighbouring rows.
        if (!table.rows_.empty() && row.thicknessMm <= table.rows_.back().thicknessMm)
            throw BravikError("bend table line " + std::to_string(lineNumber) +
                              ": thicknesses must increase from row to row");
        table.rows_.push_back(row);
    }
    if (table.rows_.empty()) throw BravikError("the bend table has no rows");
    return table;
}

BendAllowance BendAllowance::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BravikError("cannot read the bend table \"" + path + "\"", path);
    std::string text(kMaxTableBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // gcount gives how many bytes were actually read, up to kMaxTableBytes + 1.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxTableBytes) throw BravikError("the bend table \"" + path + "\" is larger than 64 KiB", path);
    try {
        return Parse(text);
    } catch (const BravikError& e) {
        // Parse errors are thrown again with the file path in front of the message.
        throw BravikError(path + ": " + e.what(), path);
    }
}

double BendAllowance::AllowedRadius(double thickness, BendDirection direction) const {
    // A thickness that is zero, negative or NaN gives 0.
    if (!(thickness > 0)) return 0;
    const double t = thickness * 1000;
    auto radius = [&](const BendAllowanceRow& r) {
        return direction == BendDirection::AlongGrain ? r.alongGrainMm : r.acrossGrainMm;
    };
    const BendAllowanceRow& first = rows_.front();
    const BendAllowanceRow& last = rows_.back();
    double mm;
    if (t <= first.thicknessMm) {
        // With the default row, 9 mm is past the last row, so the across-grain radius is 150 × 9 /
        // 1 = 1350 mm, returned as 1.350. The along-grain radius is 900 mm. A thickness below the
        // first row scales in the same way.
        mm = radius(first) * t / first.thicknessMm;
    } else if (t >= last.thicknessMm) {
        mm = radius(last) * t / last.thicknessMm;
    } else {
        // t lies strictly between the first and last thickness, so the loop stops before the end.
        // For rows (6, 600, 900) and (9, 1000, 1400), 7.5 mm gives 600 + 400 × 1.5 / 3 = 800 mm
        // along the grain.
        std::size_t i = 1;
        while (rows_[i].thicknessMm < t) ++i;
        const BendAllowanceRow& a = rows_[i - 1];
        const BendAllowanceRow& b = rows_[i];
        mm = radius(a) + (radius(b) - radius(a)) * (t - a.thicknessMm) / (b.thicknessMm - a.thicknessMm);
    }
    return mm / 1000;
}

std::string BendAllowance::Description() const {
    // Only a table that was not parsed reads as the rule of thumb.
    if (builtIn_) return "rule of thumb: 100 thicknesses along the face grain, 150 across it";
    std::ostringstream out;
    out << "bend table of " << rows_.size() << (rows_.size() == 1 ? " row" : " rows");
    return out.str();
}

}  // namespace bravik

// bravik-cli's accuracy command: how well each developed panel fits the hull
// and how tightly it bends, as text, CSV and a coloured picture.

#include <iostream>

#include "accuracy/accuracy_report.h"
#include "accuracy/deviation_picture.h"
#include "app/error.h"
#include "cli/number_scanner.h"
#include "cli/session.h"

namespace bravik::cli {

namespace {

constexpr const char* kAccuracyUsage =
    "usage: accuracy [PATH.csv] [picture=PATH.svg] [bend-table=PATH] [fair-mm=V] [fair-permille=V] "
    "[not-developable-mm=V] [not-developable-permille=V]";

// A threshold: positive and finite.
double Threshold(const std::string& text, const std::string& name) {
    const double v = ScanNumber(text, name);
    if (!(v > 0) || v > 1e6) throw BravikError("accuracy: " + name + " must be a positive number up to 1e6");
    return v;
}

}  // namespace

void Session::Accuracy(const std::vector<std::string>& args) {
    std::string csv, picture;
    // The new settings start from a copy of the stored ones, so a limit this command leaves out
    // keeps the value an earlier accuracy command gave it. Any error before the store below leaves
    // the stored settings as they were.
    AccuracySettings settings = accuracy_;
    for (const std::string& a : args) {
        // Arguments are read left to right, so a repeated option takes its last value. The value
        // runs from the first '=' to the end, so "picture=a=b.svg" names "a=b.svg".
        const std::size_t eq = a.find('=');
        if (eq == std::string::npos) {
            // Only one bare argument is taken, as the CSV path. A second one gives the usage text.
            if (!csv.empty()) throw BravikError(kAccuracyUsage);
            csv = a;
            continue;
        }
        const std::string name = a.substr(0, eq), value = a.substr(eq + 1);
        if (name == "picture")
            picture = value;
        else if (name == "bend-table")
            settings.allowance = BendAllowance::Read(value);
        else if (name == "fair-mm")
            settings.thresholds.fairMm = Threshold(value, name);
        else if (name == "fair-permille")
            settings.thresholds.fairPerMille = Threshold(value, name);
        else if (name == "not-developable-mm")
            settings.thresholds.notDevelopableMm = Threshold(value, name);
        else if (name == "not-developable-permille")
            settings.thresholds.notDevelopablePerMille = Threshold(value, name);
        else
            throw BravikError("accuracy: unknown option \"" + a + "\"; " + kAccuracyUsage);
    }
    // The limits are checked together once every option is read, because one option may change a
    // fair limit and another the matching not-developable limit.
    if (!ThresholdsUsable(settings.thresholds))
        throw BravikError("accuracy: the not-developable limits must not be below the fair ones");
    accuracy_ = settings;  // kept for later accuracy and dump commands

    // The report is measured with the stored settings, which now hold this command's limits and
    // bend table.
    const DevelopmentAccuracy report = MeasureDevelopmentAccuracy(app_.design, screens_.board.definitionStage,
                                                                  accuracy_.allowance, accuracy_.thresholds);
    out_ << AccuracyReportText(report);
    if (!csv.empty()) {
        // The CSV is built fully in memory and written to its path only by Commit.
        TextFileWriter file;
        WriteAccuracyCsv(report, file);
        file.Commit(csv);
        out_ << "accuracy: " << csv << '\n';
    }
    if (!picture.empty()) {
        SaveDeviationPicture(report, picture);
        out_ << "accuracy: " << picture << '\n';
    }
}

}  // namespace bravik::cli

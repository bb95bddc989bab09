// bravik-cli: scripted design, batch export, drawings and a data dump.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/error.h"
#include "cli/help_text.h"
#include "cli/script_words.h"
#include "cli/session.h"
#include "print/qt/calibration_settings.h"
#include "print/qt/offscreen_application.h"
#include "print/qt/qt_printer.h"

namespace {

using bravik::cli::ScriptLine;

// Adds the commands of one text (a script or one -e argument); blank lines
// and comments are dropped. Throws BravikError naming the line.
void AddLines(std::deque<ScriptLine>& lines, std::istream& in, const std::string& source, bool numbered) {
    // number counts every physical line, blank or comment ones too, so the location names the real
    // script line, such as "hull.txt:7". For -e text the numbered flag is false and the location
    // is just "-e 2".
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        const std::string where = numbered ? source + ":" + std::to_string(number) : source;
        std::vector<std::string> words;
        try {
            // A split error is rethrown with the location in front, so the single failure message
            // names its source.
            words = bravik::cli::SplitWords(text);
        } catch (const bravik::BravikError& e) {
            throw bravik::BravikError(where + ": " + e.what());
        }
        // Blank and comment-only lines split into no words and are dropped here, but they were
        // already counted.
        if (!words.empty()) lines.push_back({where, std::move(words)});
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::deque<ScriptLine> lines;
    bool keepGoing = false;
    std::string script;
    int commandNumber = 0;
    try {
        // Arguments are read in order. -e commands are queued at once, while the script is only
        // read after the loop, so every -e command runs before the script whatever their
        // positions.
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            // Help returns right away, even after -e commands were queued or when a bad argument
            // follows it.
            if (arg == "-h" || arg == "--help") {
                std::cout << bravik::cli::kHelpText;
                return 0;
            } else if (arg == "--keep-going") {
                keepGoing = true;
            } else if (arg == "-e") {
                if (i + 1 >= argc) throw bravik::BravikError("-e needs a command");
                std::istringstream in(argv[++i]);
                AddLines(lines, in, "-e " + std::to_string(++commandNumber), false);
            } else if (!script.empty() || (arg.size() > 1 && arg[0] == '-')) {
                throw bravik::BravikError("unexpected argument \"" + arg + "\" (see bravik-cli --help)");
            } else {
                script = arg;
            }
        }
        if (script == "-") {
            AddLines(lines, std::cin, "stdin", true);
        } else if (!script.empty()) {
            std::ifstream in(script);
            if (!in) throw bravik::BravikError("cannot read the script \"" + script + "\"");
            AddLines(lines, in, script, true);
        }
    } catch (const std::exception& e) {
        std::cerr << "bravik-cli: " << e.what() << '\n';
        return 1;
    }
    bravik::cli::Session session(std::cout, std::cerr, keepGoing);
    // Each print request builds its own PDF printer. Any paper other than a3 or letter falls back
    // to A4. The GUI application is ensured before any Qt object is made, and the stored
    // calibration is loaded on every print.
    session.SetPrinterFactory([](const bravik::cli::PrintRequest& r) -> std::unique_ptr<bravik::Printer> {
        bravik::EnsureGuiApplication();
        const auto paper = r.paper == "a3"       ? bravik::PaperSize::A3
                           : r.paper == "letter" ? bravik::PaperSize::Letter
                                                 : bravik::PaperSize::A4;
        auto printer = std::make_unique<bravik::PdfPrinter>(
            r.path, paper, r.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        const auto c = bravik::LoadPrinterCalibration();  // every print, the calibration page too
        printer->SetCalibration(c.x, c.y);
        return printer;
    });
    // A load and a save function for the printer calibration, each ensuring the GUI application
    // before touching the stored settings.
    session.SetCalibrationStore({[] {
                                     bravik::EnsureGuiApplication();
                                     return bravik::LoadPrinterCalibration();
                                 },
                                 [](const bravik::PrinterCalibration& c) {
                                     bravik::EnsureGuiApplication();
                                     bravik::SavePrinterCalibration(c);
                                 }});
    // The exit code is whatever Session::Run returns for the queued lines.
    return session.Run(std::move(lines));
}
